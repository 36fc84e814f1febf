/*
 * Runs the board's fold cycle. SetData lays a new wrapper, and ChangeFoodItemSprite passes each
 * filling to ChoppingDropItem, which calls back either to ask for the next one or to report that
 * it is full. Only the full report sets canClick, so the button folds a wrapper once and ignores
 * earlier taps. The fold ends in a closure that empties the board and raises Event_Finsh, run
 * after the star effect or at once when there is no effect component.
 */
#include "cooking/prep/ChoppingArea.h"

#include "cooking/StepViewBase.h"
#include "cooking/prep/ChoppingDropItem.h"
#include "cooking/toolkit/FingerComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"

namespace lp {

void ChoppingArea::Awake() {
  GameObject* self = gameObject();
  rect_ChoppingArea = self;
  obj_Tips = self->Find("Img_Tips");
  trans_Effect = self->Find("EffectPos");
  if (!trans_Effect) trans_Effect = self;
  if (GameObject* wrapper = self->Find("Img_ChoppingFoodItem")) ChoppingDropItems = wrapper->GetComponent<ChoppingDropItem>();
  btn_CreateFinshEnd = self->GetComponent<Button>();
  if (!btn_CreateFinshEnd) btn_CreateFinshEnd = self->AddComponent<Button>();
  btn_CreateFinshEnd->AddListener([this] { OnBtnClick(); });
  if (!obj_Tips || !ChoppingDropItems) Log::LogErr("包馅的案板缺少子物体");
  SetShowTips(false);
}

void ChoppingArea::SetShowTips(bool show) {
  if (obj_Tips) obj_Tips->SetActive(show);
}

void ChoppingArea::SetShowFingerTips(bool show) {
  if (!show) {
    if (fingerComponent) fingerComponent->HidleTips();
    return;
  }
  if (!fingerComponent) fingerComponent = FingerComponent::TakeFromPool();
  if (fingerComponent) fingerComponent->ShowClickTips(gameObject(), gameObject()->position(), 0);
}

void ChoppingArea::SetData(const StepData& record, const StepEndData* end, int stuffingtCount) {
  SetShowTips(false);
  hasEnd = end != nullptr;
  // Kept as a copy because Event_Finsh gets a pointer to it long after the caller's end record may
  // be gone.
  stepEndData = end ? *end : StepEndData{};
  if (ChoppingDropItems) ChoppingDropItems->ChangeFoodSprite(record, end, stuffingtCount);
}

void ChoppingArea::ChangeFoodItemSprite(const StepData& record, Action complete) {
  // Must be cleared before the wrapper is told: on the last filling OnWrapperFull can run inside
  // that call and set it to true again.
  canClick = false;
  stepData = record;
  if (!ChoppingDropItems) return;
  ChoppingDropItems->ChangeFoodItemSprite(record, std::move(complete), [this] { OnWrapperFull(); });
}

void ChoppingArea::OnWrapperFull() {
  SetShowFingerTips(true);
  canClick = true;
}

void ChoppingArea::OnBtnClick() {
  if (!canClick) return;
  // Cleared before the fold starts, so a second tap during the star cannot fold and report the
  // same piece twice.
  canClick = false;
  SetShowFingerTips(false);
  OnPackTween(nullptr);
}

void ChoppingArea::OnPackTween(Action complete) {
  SoundSystem::PlaySound(kFoldSound);
  if (ChoppingDropItems) ChoppingDropItems->SetBiaopiToEnd();
  auto folded = StepViewBase::GuardOf(gameObject(), [this, complete] {
    if (ChoppingDropItems) {
      // The wrapper is emptied and hidden before the callbacks, so a listener that lays the next
      // wrapper through SetData does not have it hidden again.
      ChoppingDropItems->pushStuffingtCount = 0;
      ChoppingDropItems->SetShow(false);
    }
    if (complete) complete();
    if (Event_Finsh) Event_Finsh(stepData, hasEnd ? &stepEndData : nullptr);
  });
  if (!EffectComponent::Instan) {
    folded();
    return;
  }
  // The star of the last piece has gone back to the pool by now; shown again
  // from the list it would skip its completion, so the list forgets it.
  std::erase_if(effectList, [](GameObject* e) { return !e || ItemPool::IsFree(e); });
  EffectComponent::Instan->ShowEffect_ByList(&effectList, EffectType::Effect_Star, trans_Effect, 1, kStarSeconds,
                                             std::move(folded));
}

void ChoppingArea::OnClose() {
  // The tap is closed first, then the finger hint is given up and its pointer dropped, so the next
  // SetShowFingerTips(true) takes a fresh one from the pool.
  canClick = false;
  SetShowTips(false);
  if (fingerComponent) fingerComponent->OnClose();
  fingerComponent = nullptr;
  if (ChoppingDropItems) ChoppingDropItems->OnClose();
  if (EffectComponent::Instan) EffectComponent::Instan->InputPool(&effectList);
}

}  // namespace lp
