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
  Three_RelishDishItem() : RelishDishHolder(kDishCount) {}

  static constexpr int kDishCount = 3;
  static constexpr float kMoveSeconds = 0.5f;

  std::vector<DropRelishDishItem*>& relisDishItems = dishes_;
  std::vector<StepData>& stepDatas = records_;
  int stepIndex = 0;
  Vec3& pos_Init = posInit_;
  StepAction Event_ShowEffect;
  Action Event_Finsh;

  void SetData(const std::vector<StepData>& stepdatas, Vec3 targetpos, Vec3 fingertargetPos,
               const std::string& targettag, GameObject* tweenstaytrans, GameObject* initTransfrom,
               GameObject* parent);

 protected:
  void OnItemLevel() override;
  StepAction EffectStartEvent() const override { return Event_ShowEffect; }
};

}  // namespace lp
