#pragma once
// The tray of three relish dishes ("UI/Relish/RelishDish_Three") that manual
// stirring and the barbecue use. A group of more than three records is served
// three at a time: once all three dishes of a load are used the tray slides
// out, comes back with the next records and goes on; after the last record it
// slides out and reports Event_Finsh.
#include "cooking/toolkit/RelishDishHolder.h"

namespace lp {

class Three_RelishDishItem : public RelishDishHolder {
 public:
  static constexpr int kDishCount = 3;
  static constexpr float kMoveSeconds = 0.5f;

  Three_RelishDishItem() : RelishDishHolder(kDishCount, kMoveSeconds, true) {}

  std::vector<DropRelishDishItem*>& relisDishItems = dishes_;
  std::vector<StepData>& stepDatas = records_;
  int& stepIndex = used_;
  Vec3& pos_Init = posInit_;
  StepAction& Event_ShowEffect = effectStart_;
  Action& Event_Finsh = finished_;

 protected:
  void OnItemLevel() override;
};

}  // namespace lp
