/*
 * Carries a bowl through one pour: slide in, drag, tilt at the stay point, effect, turn back,
 * slide home, close. After the drop, each stage is started by the completion of the one before,
 * and these callbacks compare their captured round with round_, so a bowl closed or reused midway
 * drops the rest of the chain. canDrop opens dragging once the bowl has arrived, and pouring_
 * shuts it again from the drop on. With no pour effect to wait for, a good drop reaches
 * Event_Level after 0.8 + 0.75 + 0.8 = 2.35 s.
 */
#include "cooking/toolkit/FoodType_Seven.h"

#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/RelishSupport.h"
#include "cooking/toolkit/StepRecordPlayer.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "shell/EffectComponent.h"
#include "shell/GameConst.h"
#include "shell/ItemPool.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {

void FoodType_Seven::InitItemInfo() {
  GameObject* self = gameObject();
  image_Self = self->GetComponent<Image>();
  if (GameObject* food = self->Find("Food_Img")) img_FoodItem = food->GetComponent<Image>();
  trans_EffectPos = self->Find("Effect_Pos");
  // Without the child, the effect pours from the bowl itself; trans_Effect_Mid gets no such
  // fallback, so its users check for null.
  if (!trans_EffectPos) trans_EffectPos = self;
  trans_Effect_Mid = self->Find("Effect_Pos_Mid");
}

void FoodType_Seven::SetData(const StepData& stepData, GameObject* parent, const std::string& targetTag,
                             Vec3 initPos, Vec3 targetPos, Vec3 tweenStayPos, Vec3 fingerTargetPos) {
  EnsureInit();
  NewRound();
  canDrop = false;
  pouring_ = false;
  currentStepData = stepData;
  tag_Target = targetTag;
  pos_Init = initPos;
  pos_Target = targetPos;
  pos_TweenStay = tweenStayPos;
  pos_FingerTarget = fingerTargetPos;
  GameObject* self = gameObject();
  PlaceItem(self, parent, initPos);
  if (img_FoodItem) {
    img_FoodItem->SetSprite(ToolkitSprites::ChopFoodItem(stepData.StepFoodId));
    img_FoodItem->SetNativeSize();
    img_FoodItem->gameObject()->SetActive(true);
  }
  self->SetActive(true);
  const bool hotOil = stepData.StepFoodId == GameConst::ReYouId;
  // Set on every use, so that a bowl that held hot oil before does not keep the child active for
  // another food.
  if (trans_Effect_Mid) trans_Effect_Mid->SetActive(hotOil);
  // The bubbles get no end callback: the pointer is kept, and Finish or OnClose gives them back.
  if (hotOil && trans_Effect_Mid && EffectComponent::Instan)
    effect_Reyou = EffectComponent::Instan->ShowEffect(EffectType::Effect_ReYou, trans_Effect_Mid, kBubbleLifetime,
                                                       nullptr, 1, EffectComponent::kFrontZ, true);
  DOLocalMove(self, targetPos, kEnterSeconds)->OnComplete([this, round = round_] {
    if (round != round_) return;
    // A bowl closed in mid-drag went back to the pool with raycastTarget off, so it is switched on
    // again here.
    if (image_Self) image_Self->raycastTarget = true;
    canDrop = true;
    ShowFinger();
  });
}

void FoodType_Seven::ShowFinger() {
  FingerComponent::ShowDropHint(fingerComponent, gameObject(), gameObject()->position(), pos_FingerTarget,
                                kFingerDelay);
}

void FoodType_Seven::OnBeginDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop || pouring_) return;
  DropItemBase::OnBeginDrag(eventData);
  // The bowl is under the pointer during the drag; with hits off it does not cover the target in
  // the test at the end.
  if (image_Self) image_Self->raycastTarget = false;
  SoundSystem::PlaySound(SoundId::Pickup);
  FingerComponent::HideHint(fingerComponent);
}

void FoodType_Seven::OnDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop || pouring_) return;
  DropItemBase::OnDrag(eventData);
}

void FoodType_Seven::OnEndDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop || pouring_) return;
  DropItemBase::OnEndDrag(eventData);
  if (TargetUnderPointer(eventData, tag_Target)) {
    // A pouring bowl takes no further drags (it would pour twice).
    pouring_ = true;
    gameObject()->SetLocalPosition(pos_TweenStay);
    DOLocalRotate(gameObject(), eu_RotateTarget, kTiltSeconds)->OnComplete([this, round = round_] {
      if (round == round_) Pour();
    });
  } else {
    // A miss brings the bowl back to its working place, not to pos_Init, and the hint starts over
    // from there.
    ReturnHome(gameObject(), pos_Target, kReturnSeconds, [this] { ShowFinger(); });
  }
  if (image_Self) image_Self->raycastTarget = true;
}

void FoodType_Seven::Pour() {
  const std::string name = RelishEffectName(currentStepData.StepFoodId, &foodItemData);
  if (currentStepData.StepFoodId == GameConst::ReYouId)
    RelishSound::Play(kHotOilSound);
  else
    SoundSystem::PlaySound(SoundId::PourLiquid);
  // Without an effect there is no callback to wait for, so the pour ends at once and the step
  // still completes.
  if (name.empty() || !EffectComponent::Instan) {
    Finish();
    return;
  }
  effect = EffectComponent::Instan->ShowEffect("Effect/" + name, trans_EffectPos, kEffectLifetime,
                                               [this, round = round_] {
                                                 if (round != round_) return;
                                                 // Forgotten before Finish, so that OnClose does not
                                                 // hand in an effect that has already ended.
                                                 effect = nullptr;
                                                 Finish();
                                               },
                                               1, EffectComponent::kFrontZ, true);
}

void FoodType_Seven::Finish() {
  if (img_FoodItem) img_FoodItem->gameObject()->SetActive(false);
  if (effect_Reyou) {
    RelishSound::Stop();
    ItemPool::InputPool(effect_Reyou);
    effect_Reyou = nullptr;
  }
  Raise(Event_EffectFinsh, currentStepData);
  DOLocalRotate(gameObject(), {0, 0, 0}, kTurnBackSeconds)->OnComplete([this, round = round_] {
    if (round != round_) return;
    DOLocalMove(gameObject(), pos_Init, kHomeSeconds)->OnComplete([this, round] {
      if (round != round_) return;
      // Raised while the bowl is still out of the pool, so a step started by the handler cannot be
      // given this same bowl.
      Raise(Event_Level);
      OnClose();
    });
  });
}

void FoodType_Seven::OnClose() {
  EnsureInit();
  // The round changes before anything is torn down, so a completion set off by the kill or by the
  // returned effect is ignored.
  NewRound();
  canDrop = false;
  pouring_ = false;
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  if (effect && EffectComponent::Instan) EffectComponent::Instan->InputPool(effect);
  effect = nullptr;
  if (effect_Reyou) {
    RelishSound::Stop();
    ItemPool::InputPool(effect_Reyou);
    effect_Reyou = nullptr;
  }
  // A bowl closed in mid-pour may be tilted by up to 30 degrees and would otherwise go back to the
  // pool like that.
  gameObject()->SetLocalEulerAngles({0, 0, 0});
  FingerComponent::Release(fingerComponent);
  ItemPool::InputPool(gameObject());
}

// Poured into the target: onPourEnd when the bowl is empty, `done` once it is home.
void FoodType_Seven::RegisterPlayer() {
  StepRecordPlayer::Register(FoodType::Seven, [](const std::vector<StepData>& records, const StepPlayStage& stage,
                                                 StepRecordPlayer::Done done) -> StepRecordPlayer::Closer {
    auto* bowl = TakePooled<FoodType_Seven>(UIItemType::FoodType_Seven);
    // The step is reported done even without a bowl, so the sequence is not left waiting.
    if (!bowl) {
      done();
      return nullptr;
    }
    bowl->Event_EffectFinsh = stage.onPourEnd;
    bowl->Event_Level = done;
    bowl->SetData(records.front(), stage.parent, stage.targetTag, stage.start, stage.target, stage.stay,
                  stage.fingerTarget);
    return StepRecordPlayer::OfferPooled(stage, bowl);
  });
}

}  // namespace lp
