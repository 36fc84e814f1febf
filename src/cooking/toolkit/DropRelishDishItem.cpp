/*
 * Takes a dish through one use: SetData loads the step, dragging notes whether the target was
 * crossed, and shaking or pouring ends in Leave, which hides the dish and raises event_Level. A
 * granular seasoning finishes during OnDrag through FinishShaking, a liquid after release through
 * Pour, and a miss goes to Return. The owner has to set CanDrop, since nothing here turns it on;
 * both finishing paths turn it off.
 */
#include "cooking/toolkit/DropRelishDishItem.h"

#include <fmt/format.h>

#include "cooking/toolkit/RelishSupport.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "shell/EffectComponent.h"
#include "shell/GameConst.h"
#include "shell/Log.h"
#include "shell/SoundId.h"

namespace lp {

void DropRelishDishItem::InitItemInfo() {
  rect_Self = gameObject();
  img_Self = gameObject()->GetComponent<Image>();
  initPos = gameObject()->localPosition();
  trans_Effect = gameObject()->Find("Effect");
  if (!trans_Effect) trans_Effect = gameObject();
  initLayerIndex = gameObject()->GetSiblingIndex();
}

void DropRelishDishItem::SetData(const StepData& stepdata, GameObject* tweenstaytrans, const std::string& targettag,
                                 Action startDropBegan, StepAction effectStartPlay, StepAction effectPlayFinsh,
                                 StepAction levelcomplete) {
  EnsureInit();
  ++round_;
  InDrop = downTimerStart = keliRelishIsRotate = isCollision = false;
  gameObject()->SetSiblingIndex(initLayerIndex);
  gameObject()->SetLocalPosition(initPos);
  currentStepData = stepdata;
  tweenStayTrans = tweenstaytrans;
  collisionTargetTag = targettag;
  event_StarDrop = std::move(startDropBegan);
  event_EffectStart = std::move(effectStartPlay);
  event_EffectPlayFinsh = std::move(effectPlayFinsh);
  event_Level = std::move(levelcomplete);
  if (img_Self) {
    img_Self->SetSprite(ToolkitSprites::ChopFoodItem(stepdata.StepFoodId));
    img_Self->SetNativeSize();
  }
  isKeli = IsGranular(stepdata.StepFoodId);
  PlaceEffectAnchor(trans_Effect, gameObject()->size(), isKeli || stepdata.StepFoodId == GameConst::ShalajiangId);
  if (img_Self) img_Self->raycastTarget = true;
}

void DropRelishDishItem::OnBeginDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!CanDrop) return;
  DropItemBase::OnBeginDrag(eventData);
  if (img_Self) img_Self->raycastTarget = false;
  InDrop = true;
  gameObject()->SetAsLastSibling();
  Raise(Evetn_HidleFingerTips);
  Raise(event_StarDrop);
}

void DropRelishDishItem::OnDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!CanDrop) return;
  DropItemBase::OnDrag(eventData);
  GameObject* hit = ElementUnderPointer(eventData);
  // Latched for the rest of the drag: crossing the target once is enough, even if the dish is then
  // shaken or released elsewhere.
  if (hit && hit->CompareTag(collisionTargetTag)) isCollision = true;
  if (isKeli && isCollision) ShakeOverTarget();
}

// Called for each drag event once the target was crossed. The first call starts the tilt, and time
// counts only after the tilt is complete. With frames of 0.25 s, eight counted events reach the
// limit of 2; a release after six keeps 1.5, so the next drag needs two more after tilting again.
void DropRelishDishItem::ShakeOverTarget() {
  if (!keliRelishIsRotate) {
    keliRelishIsRotate = true;
    tween_RotateByKeli = DOLocalRotate(gameObject(), eu_KeliRelishtarget, kTiltSeconds);
    tween_RotateByKeli->OnComplete([this] {
      downTimerStart = true;
      ShowEffect(nullptr);
      RelishSound::Play(kShakeSound);
    });
  }
  if (!downTimerStart) return;
  timer += FrameSeconds();
  if (timer >= static_cast<float>(limitTimer)) FinishShaking();
}

void DropRelishDishItem::FinishShaking() {
  timer = 0;
  downTimerStart = false;
  // With CanDrop off, the release that follows returns early from OnEndDrag, so sibling order,
  // sound and effect are settled here. The image takes hits again at the next SetData.
  CanDrop = false;
  if (tween_RotateByKeli) tween_RotateByKeli->Kill();
  tween_RotateByKeli = nullptr;
  gameObject()->SetSiblingIndex(initLayerIndex);
  GiveBackEffect();
  RelishSound::Stop();
  DOLocalRotate(gameObject(), {0, 0, 0}, kTiltSeconds)->OnComplete([this] { Leave(); });
}

void DropRelishDishItem::OnEndDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!CanDrop) return;
  DropItemBase::OnEndDrag(eventData);
  gameObject()->SetSiblingIndex(initLayerIndex);
  if (isKeli) {
    RelishSound::Stop();
    keliRelishIsRotate = false;
    // An early release has to stop the tilt, or its completion would start the effect and sound on
    // a dish going home.
    if (tween_RotateByKeli) tween_RotateByKeli->Kill();
    tween_RotateByKeli = nullptr;
    downTimerStart = false;
    if (timer < static_cast<float>(limitTimer)) {
      // Only hidden, not given back: ShowEffect turns the same object on again at the next shake.
      if (effect) effect->SetActive(false);
      if (isCollision)
        DOLocalRotate(gameObject(), {0, 0, 0}, kShakeReturnSeconds)->OnComplete([this] { Return(); });
      else
        Return();
    }
  } else if (isCollision) {
    CanDrop = false;
    Pour();
  } else {
    Return();
  }
  InDrop = false;
  isCollision = false;
  if (img_Self) img_Self->raycastTarget = true;
}

// The end of the effect is what sends the dish to Leave. ShowEffect also raises its callback when
// no effect can be shown, so the dish does not stay hanging over the target.
void DropRelishDishItem::Pour() {
  if (tweenStayTrans) gameObject()->SetPosition(tweenStayTrans->position());
  DOLocalRotate(gameObject(), eu_YitiRelishTarget, kTiltSeconds)->OnComplete([this] {
    RelishSound::Play(currentStepData.StepFoodId == GameConst::ShalajiangId ? kDressingSound : SoundId::PourLiquid);
    ShowEffect([this, round = round_] {
      if (round != round_) return;  // closed while pouring
      RelishSound::Stop();
      effect = nullptr;  // the effect manager has taken it back
      Raise(event_EffectPlayFinsh, currentStepData);
      Leave();
    });
  });
}

void DropRelishDishItem::ShowEffect(Action complete) {
  Raise(Evetn_HidleFingerTips);
  // The callback is not raised for a resumed seasoning, because the shaking time decides when it
  // ends.
  if (effect && isKeli) {
    effect->SetActive(true);
    return;
  }
  const std::string name = RelishEffectName(currentStepData.StepFoodId, &FoodItemData);
  if (name.empty()) {
    Log::LogErr(fmt::format("没有找到特效....{}", currentStepData.StepFoodId));
    Raise(complete);
    return;
  }
  auto* effects = EffectComponent::Instan;
  if (!effects) {
    Raise(complete);
    return;
  }
  effect = effects->ShowEffect("Effect/" + name, trans_Effect, kEffectLifetime, std::move(complete), 1,
                               EffectComponent::kFrontZ, true);
}

// After a finished pour `effect` is already null, so nothing is handed in; clearing it here
// likewise keeps one object from going back twice.
void DropRelishDishItem::GiveBackEffect() {
  if (effect && EffectComponent::Instan) EffectComponent::Instan->InputPool(effect);
  effect = nullptr;
}

void DropRelishDishItem::Return() {
  DOLocalMove(gameObject(), initPos, kReturnSeconds)->OnComplete([this] {
    DOScale(gameObject(), 1.0f, kDragScaleSeconds);
    Raise(Event_ShowFingerTips);
  });
}

// The drag scale is kept during the flight. The dish is hidden and reset before event_Level, so a
// handler can load the next step without these resets undoing it.
void DropRelishDishItem::Leave() {
  gameObject()->SetLocalEulerAngles({0, 0, 0});
  DOLocalMoveY(gameObject(), static_cast<float>(kDesignScreenHeight), kLeaveSeconds)->OnComplete([this] {
    gameObject()->SetActive(false);
    gameObject()->SetLocalPosition(initPos);
    gameObject()->SetLocalScale(Vec3::One());
    Raise(event_Level, currentStepData);
  });
}

void DropRelishDishItem::OnClsoe() {
  EnsureInit();
  // Tweens go first, so their completions cannot move or hide the dish after the reset. The end of
  // the effect is dropped by the new round instead.
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  tween_RotateByKeli = nullptr;
  gameObject()->SetLocalPosition(initPos);
  gameObject()->SetLocalEulerAngles({0, 0, 0});
  gameObject()->SetLocalScale(Vec3::One());
  ++round_;
  GiveBackEffect();
  timer = 0;
  CanDrop = InDrop = false;
  downTimerStart = keliRelishIsRotate = isCollision = false;
}

}  // namespace lp
