/*
 * Tips one food into the target: the item slides in, is dragged, jumps to the stay point on a hit,
 * tilts, plays its pour effect, turns upright, rises away and closes. candrop alone admits drags;
 * it is set when the slide in ends and cleared by a hit, by SetData and by OnClose. Pour and Leave
 * are chains of completion callbacks that stop as soon as the captured round no longer matches
 * round_.
 */
#include "cooking/toolkit/FoodType_Three.h"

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

void FoodType_Three::InitItemInfo() {
  trans_Effect = gameObject()->Find("EffectPos");
  if (!trans_Effect) trans_Effect = gameObject();
  img_Self = gameObject()->GetComponent<Image>();
  rect_Self = gameObject();
}

// The type is written lp::StepData because the member StepData hides the type's name inside the
// class.
void FoodType_Three::SetData(const lp::StepData& stepdata, GameObject* trans_Parent, const std::string& targetTag,
                             Vec3 initPos, Vec3 targetpos, Vec3 posTweenStayPos, Vec3 fingertargetpos) {
  EnsureInit();
  NewRound();
  candrop = false;
  StepData = stepdata;
  tag_Target = targetTag;
  pos_Init = initPos;
  pos_Target = targetpos;
  pos_TweenStay = posTweenStayPos;
  pos_FingerTarget = fingertargetpos;
  GameObject* self = gameObject();
  PlaceItem(self, trans_Parent, initPos);
  if (img_Self) {
    img_Self->SetSprite(ToolkitSprites::ChopFoodItem(stepdata.StepFoodId));
    img_Self->SetNativeSize();
    // Also undoes a drag cut short by OnClose, which leaves hits off; drags stay refused until
    // candrop is set.
    img_Self->raycastTarget = true;
  }
  // Comes after SetNativeSize, as the anchor is placed from the size that the sprite has just
  // given the item.
  PlaceEffectAnchor(trans_Effect, self->size(), stepdata.StepFoodId == GameConst::ShalajiangId);
  self->SetActive(true);
  DOLocalMove(self, targetpos, kEnterSeconds)->OnComplete([this, round = round_] {
    if (round != round_) return;
    ShowFinger();
    candrop = true;
  });
}

void FoodType_Three::ShowFinger() {
  FingerComponent::ShowDropHint(fingerComponent, gameObject(), gameObject()->position(), pos_FingerTarget,
                                kFingerDelay);
}

void FoodType_Three::OnBeginDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!candrop) return;
  DropItemBase::OnBeginDrag(eventData);
  // Off during the drag, so the item under the pointer does not cover the target when the drop is
  // tested; switched on again only after that test.
  if (img_Self) img_Self->raycastTarget = false;
  FingerComponent::HideHint(fingerComponent);
  Raise(Event_OnDropStrat);
}

void FoodType_Three::OnEndDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!candrop) return;
  DropItemBase::OnEndDrag(eventData);
  if (TargetUnderPointer(eventData, tag_Target)) {
    // Cleared at the hit, so the item cannot be dragged away or poured a second time while it
    // tilts.
    candrop = false;
    FingerComponent::HideHint(fingerComponent);
    Pour();
  } else {
    ReturnHome(gameObject(), pos_Target, kReturnSeconds, [this] { ShowFinger(); });
  }
  if (img_Self) img_Self->raycastTarget = true;
  // Raised for a hit and a miss alike; on a hit the tilt has only just begun, so this comes before
  // Event_EffectStart.
  Raise(Event_OnDropEnd);
}

void FoodType_Three::Pour() {
  gameObject()->SetLocalPosition(pos_TweenStay);
  DOLocalRotate(gameObject(), eu_Target, kTiltSeconds)->OnComplete([this, round = round_] {
    if (round != round_) return;
    Raise(Event_EffectStart, StepData);
    SoundSystem::PlaySound(SoundId::PourLiquid);
    const std::string name = RelishEffectName(StepData.StepFoodId, &foodItemData);
    // One closure serves both ways out: the effect calls it when it ends, and with no effect it is
    // called directly, so Event_EffectEnd and Leave follow either way.
    auto finished = [this, round] {
      if (round != round_) return;
      effect = nullptr;
      Raise(Event_EffectEnd, StepData);
      Leave();
    };
    if (name.empty() || !EffectComponent::Instan) {
      finished();
      return;
    }
    effect = EffectComponent::Instan->ShowEffect("Effect/" + name, trans_Effect, kEffectLifetime, finished, 1,
                                                 EffectComponent::kFrontZ, true);
  });
}

void FoodType_Three::Leave() {
  DOLocalRotate(gameObject(), {0, 0, 0}, kTiltSeconds)->OnComplete([this, round = round_] {
    if (round != round_) return;
    DOLocalMoveY(gameObject(), static_cast<float>(kDesignScreenHeight + 50), kRiseSeconds)
        ->OnComplete([this, round] {
          if (round != round_) return;
          // The handler runs before the item is closed, so the pool cannot give this same item to
          // a step started from it.
          Raise(Event_Level, StepData);
          OnClose();
        });
  });
}

void FoodType_Three::OnClose() {
  EnsureInit();
  // Has to precede the kill and the return of the effect: late callbacks then see a stale round
  // and raise no events for a closed item.
  NewRound();
  candrop = false;
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  FingerComponent::Release(fingerComponent);
  if (effect && EffectComponent::Instan) EffectComponent::Instan->InputPool(effect);
  effect = nullptr;
  ItemPool::InputPool(gameObject());
}

// Tipped into the target: the stage's pour reactions, `done` once the bowl has flown off.
void FoodType_Three::RegisterPlayer() {
  StepRecordPlayer::Register(FoodType::Three, [](const std::vector<lp::StepData>& records, const StepPlayStage& stage,
                                                 StepRecordPlayer::Done done) -> StepRecordPlayer::Closer {
    auto* bowl = TakePooled<FoodType_Three>(UIItemType::FoodType_Three);
    if (!bowl) {
      done();
      return nullptr;
    }
    // The stage has no reaction for these two, so handlers left from an earlier use of the pooled
    // item are cleared.
    bowl->Event_OnDropStrat = nullptr;
    bowl->Event_OnDropEnd = nullptr;
    bowl->Event_EffectStart = stage.onPourStart;
    bowl->Event_EffectEnd = stage.onPourEnd;
    bowl->Event_Level = [done](const lp::StepData&) { done(); };
    bowl->SetData(records.front(), stage.parent, stage.targetTag, stage.start, stage.target, stage.stay,
                  stage.fingerTarget);
    return StepRecordPlayer::OfferPooled(stage, bowl);
  });
}

}  // namespace lp
