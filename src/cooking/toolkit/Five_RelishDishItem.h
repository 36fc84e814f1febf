#pragma once
// The tray of up to five relish dishes ("UI/Relish/RelishDish_Five") that the
// stir-fry and the cooking pot use: every record of a group is on the tray at
// once; after the last dish is used the tray slides out and reports
// Event_StepFinsh. Records beyond the fifth are not shown.
#include "cooking/toolkit/RelishDishHolder.h"

namespace lp {

class Five_RelishDishItem : public RelishDishHolder {
 public:
  Five_RelishDishItem() : RelishDishHolder(kDishCount) {}

  static constexpr int kDishCount = 5;
  static constexpr float kMoveSeconds = 0.8f;

  std::vector<DropRelishDishItem*>& relistItems = dishes_;
  std::vector<StepData>& currentStepDatas = records_;
  int finshCount = 0;
  Vec3& pos_InitPos = posInit_;
  StepAction Event_EffectStart;
  Action Event_StepFinsh;

  void SetData(const std::vector<StepData>& stepdatas, Vec3 targetpos, Vec3 fingertargetPos,
               const std::string& targettag, GameObject* tweenstaytrans, GameObject* initTransfrom,
               GameObject* parent);

 protected:
  void OnItemLevel() override;
  StepAction EffectStartEvent() const override { return Event_EffectStart; }
};

}  // namespace lp
