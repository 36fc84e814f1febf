#pragma once
// The four food plates of the kebab step ("KebabFoodSelect"): plate i,
// "Btn_Plate{i}/plateItem", offers the piece kind of the step's record i; the
// player pulls a copy from a plate onto the skewer. The finger hint points
// from the first plate whose kind has not been threaded yet; once every kind
// was used it no longer shows.
#include <array>
#include <string>
#include <vector>

#include "data/StepData.h"
#include "engine/scene/Component.h"

namespace lp {

class DropFoodNeedCreateItem;
class FingerComponent;
class KebabViewComponent;

class KebabDropFoodItemGrid : public Component {
 public:
  static constexpr int kPlateCount = 4;

  std::array<DropFoodNeedCreateItem*, kPlateCount> dropPlateFoodItems{};
  std::vector<int> FingerTipsFoodIdList;   // kinds (step food ids) not yet threaded, in plate order
  DropFoodNeedCreateItem* currentFingerTarget = nullptr;
  FingerComponent* fingerComponent = nullptr;
  KebabViewComponent* kebabViewComponent = nullptr;

  void Awake() override;
  // Plate i takes step i with `targetTag` (plates beyond the list stay empty).
  void SetData(const std::vector<StepData>& stepDatas, const std::string& targetTag);
  void ShowFingerTips(bool show);
  void OnClose();

 private:
  void HookPlate(DropFoodNeedCreateItem* plate);
  KebabViewComponent* View();
};

}  // namespace lp
