#pragma once
// The step sequencer, view "View&UIStepMove_Panel&Top": shows the dish card
// (name and picture) and the row of cooking-kind icons, opens the step view of
// each kind in turn (see StepViewProtocol.h), advances the icon row between
// kinds, and at the end puts the dish into the bag and returns to the counter.
//
// Timeline of one dish (seconds of scene time):
//   SetNeedCookFoodData   overlay closes after 1, MoveStep after 3.5
//   MoveStep              overlay up, step view of the current kind opened
//   StepMoveNext          (from the finished step view) overlay up, closes after 2; MoveNext after 2
//   MoveNext              fill toward the next icon (2), next icon lights up (~2.2), MoveStep
//                         or, after the last kind, OnFinsh
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/FoodData.h"
#include "data/StepData.h"
#include "data/StepEndData.h"
#include "restaurant/StepMoveItem.h"
#include "shell/UIBaseComponent.h"

namespace lp {

class Image;
class Text;

class StepMoveComponent : public UIBaseComponent {
 public:
  // Index into stepList of the kind being played; 0 when a dish starts.
  static int32_t CuurenStepMoveIndex() { return cuurenStepMoveIndex_; }

  void InitViewInfo() override;
  // Starts a dish; a null dish raises GameError. Called by the menu right
  // after it shows this view.
  void SetNeedCookFoodData(const FoodData* foodData);
  // Called by a step view when its kind is finished (while this view is shown again).
  void StepMoveNext();
  // The inner steps, run by timed invocation ("MoveStep", "MoveNext", "OnFinsh").
  void MoveStep();
  void MoveNext();
  void OnFinsh();

  // Center2 (the row of seven) shown instead of Center1 (the row of five).
  bool StepItemThanFive() const;
  void SetStepItemThanFive(bool value);

  // Per-dish state (read by tests and the step views' diagnostics).
  const FoodData& CurrentCookFoodData() const { return currentCookFoodData_; }
  const std::vector<int32_t>& stepList() const { return stepList_; }
  const std::vector<StepData>& needStepList() const { return needStepList_; }
  // Kinds in the order of their first step; within a kind, StepId order.
  const std::vector<std::pair<int32_t, std::vector<StepData>>>& currentFoodNeedStepDic() const {
    return currentFoodNeedStepDic_;
  }
  const std::map<int32_t, StepEndData>& stepEndDataDic() const { return stepEndDataDic_; }
  const std::vector<StepMoveItem*>& stepMoveItems1() const { return stepMoveItems1_; }
  const std::vector<StepMoveItem*>& stepMoveItems2() const { return stepMoveItems2_; }
  // The row in use for the current dish.
  const std::vector<StepMoveItem*>& ActiveRow() const;

  static constexpr float kCardSeconds = 3.5f;
  static constexpr float kBetweenStepsSeconds = 2.0f;
  static constexpr float kMusicVolume = 0.15f;
  static constexpr int kStartSound = 29;

 private:
  void ResetDish();
  void ParseDish(const FoodData& foodData);
  void GroupStepsByKind();
  void LayoutIconRow();
  void OpenStepView(int32_t kind);
  StepMoveItem* IconOfKind(int32_t kind) const;
  void PopCard();
  void CentreRow(GameObject* center, const std::vector<StepMoveItem*>& row, int kinds);
  void After(float seconds, std::function<void()> step);

  static inline int32_t cuurenStepMoveIndex_ = 0;
  FoodData currentCookFoodData_;
  bool hasDish_ = false;
  uint32_t dishSerial_ = 0;  // grows with every dish; late timers of an older dish are dropped
  std::vector<int32_t> stepList_;
  std::vector<StepData> needStepList_;
  std::vector<std::pair<int32_t, std::vector<StepData>>> currentFoodNeedStepDic_;
  std::vector<int32_t> keys_;
  std::map<int32_t, StepEndData> stepEndDataDic_;
  std::vector<StepData> tempStepDatas_;
  std::vector<StepMoveItem*> stepMoveItems1_;
  std::vector<StepMoveItem*> stepMoveItems2_;
  GameObject* center1_ = nullptr;
  GameObject* center2_ = nullptr;
  bool rowHomeKnown_ = false;
  Vec3 rowHome1_, rowHome2_;
  Image* img_Food = nullptr;
  Text* txt_CookFoodName = nullptr;
};

}  // namespace lp
