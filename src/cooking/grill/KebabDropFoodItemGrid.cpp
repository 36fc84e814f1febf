/*
 * Links the food plates to the kebab view: their drag events are passed on to it, and the finger
 * hint is aimed from here. SetData fills the plates and the list of kinds still to thread; a
 * collision takes its kind off that list, and ShowFingerTips points from the plate whose kind is
 * at the front. The view must set Pos_FingetTarget before it asks for the hint.
 */
#include "cooking/grill/KebabDropFoodItemGrid.h"

#include <algorithm>

#include <fmt/format.h>

#include "cooking/grill/KebabViewComponent.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "cooking/toolkit/FingerComponent.h"
#include "engine/scene/GameObject.h"

namespace lp {

void KebabDropFoodItemGrid::Awake() {
  for (int i = 0; i < kPlateCount; ++i) {
    GameObject* plate = Child(fmt::format("Btn_Plate{}/plateItem", i + 1));
    if (!plate) continue;
    dropPlateFoodItems[i] = plate->GetOrAddComponent<DropFoodNeedCreateItem>();
    HookPlate(dropPlateFoodItems[i]);
  }
}

// Looked up on first use and then cached; it can be null, which is why the callers test it.
KebabViewComponent* KebabDropFoodItemGrid::View() {
  if (!kebabViewComponent) kebabViewComponent = gameObject()->GetComponentInParent<KebabViewComponent>();
  return kebabViewComponent;
}

void KebabDropFoodItemGrid::HookPlate(DropFoodNeedCreateItem* plate) {
  plate->Event_OnDropStart = [this](const StepData& step) {
    if (auto* view = View()) view->OnFoodItemDropStart(step);
  };
  plate->Event_OnCollision = [this](const StepData& step, Vec3 at) {
    // Takes off one entry only: from 7, 9, 7 a piece of kind 7 leaves 9, 7. This comes before the
    // view is told, since the view may ask for the hint again and the hint reads this list.
    auto it = std::find(FingerTipsFoodIdList.begin(), FingerTipsFoodIdList.end(), step.StepFoodId);
    if (it != FingerTipsFoodIdList.end()) FingerTipsFoodIdList.erase(it);
    if (auto* view = View()) view->ChangePewoodItemSprite(step, at);
  };
  plate->Event_OnDropEnd = [this] {
    if (auto* view = View()) view->OnFoodItemDropEnd();
  };
}

void KebabDropFoodItemGrid::SetData(const std::vector<StepData>& stepDatas, const std::string& targetTag) {
  FingerTipsFoodIdList.clear();
  for (int i = 0; i < kPlateCount; ++i) {
    DropFoodNeedCreateItem* plate = dropPlateFoodItems[i];
    if (!plate) continue;
    // Two records fill plates 1 and 2 and hide 3 and 4; records past the fourth are not used.
    if (i < static_cast<int>(stepDatas.size())) {
      plate->gameObject()->SetActive(true);
      plate->SetData(stepDatas[i], targetTag, true);
      FingerTipsFoodIdList.push_back(stepDatas[i].StepFoodId);
    } else {
      // An empty plate: nothing to pull out, no target.
      plate->OnClose();
      plate->CurrentStepData = StepData{};
      plate->tag_Target.clear();
      plate->gameObject()->SetActive(false);
    }
  }
}

void KebabDropFoodItemGrid::ShowFingerTips(bool show) {
  if (!show) {
    if (fingerComponent) fingerComponent->HidleTips();
    return;
  }
  if (!fingerComponent) fingerComponent = FingerComponent::TakeFromPool();
  currentFingerTarget = nullptr;
  // Only the front kind is looked for, and its plate must have Candrop set; otherwise the hint is
  // hidden even if other kinds remain.
  if (!FingerTipsFoodIdList.empty())
    for (DropFoodNeedCreateItem* plate : dropPlateFoodItems)
      if (plate && plate->Candrop && plate->CurrentStepData.StepFoodId == FingerTipsFoodIdList.front()) {
        currentFingerTarget = plate;
        break;
      }
  if (!currentFingerTarget || !fingerComponent || !View()) {
    if (fingerComponent) fingerComponent->HidleTips();
    return;
  }
  fingerComponent->ShowDropTips(gameObject(), currentFingerTarget->gameObject()->position(), View()->Pos_FingetTarget,
                                0);
}

void KebabDropFoodItemGrid::OnClose() {
  for (DropFoodNeedCreateItem* plate : dropPlateFoodItems)
    if (plate) plate->OnClose();
  if (fingerComponent) {
    fingerComponent->HidleTips();
    fingerComponent->OnClose();
  }
  // Forgotten here, so the next ShowFingerTips takes one from the pool again.
  fingerComponent = nullptr;
  currentFingerTarget = nullptr;
}

}  // namespace lp
