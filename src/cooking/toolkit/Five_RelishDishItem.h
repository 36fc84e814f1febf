#pragma once
// The tray of up to five relish dishes ("UI/Relish/RelishDish_Five") that the
// stir-fry and the cooking pot use: every record of a group is on the tray at
// once; after the last dish is used the tray slides out and reports
// Event_StepFinsh. Records beyond the fifth are not shown.
#include "cooking/toolkit/RelishDishHolder.h"

namespace lp {

class Five_RelishDishItem : public RelishDishHolder {
 public:
  static constexpr int kDishCount = 5;
  static constexpr float kMoveSeconds = 0.8f;

  Five_RelishDishItem() : RelishDishHolder(kDishCount, kMoveSeconds, false) {}

  std::vector<DropRelishDishItem*>& relistItems = dishes_;
  std::vector<StepData>& currentStepDatas = records_;
  int& finshCount = used_;
  Vec3& pos_InitPos = posInit_;
  StepAction& Event_EffectStart = effectStart_;
  Action& Event_StepFinsh = finished_;

 protected:
  void OnItemLevel() override;
};

}  // namespace lp
