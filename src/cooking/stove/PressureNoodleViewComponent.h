#pragma once
// The noodle press (kind PressureNoodle 11, "Step&UIPressureNoodle_Panel&Mediu").
// A plate slides in with the dough; the player drags it into the press's
// barrel and presses the press's button (see NoodlePress): noodles come out in
// one press, any other paste in portions, four unless the record's Num asks
// for another count (so the press makes what the next station lays out). Only
// the dish's first record of this kind is played.
#include <string>
#include <vector>

#include "cooking/StepViewBase.h"
#include "data/StepData.h"
#include "engine/core/Math.h"

namespace lp {

class DropPlateFoodItem;
class NoodlePress;

class PressureNoodleViewComponent : public StepViewBase {
 public:
  static constexpr float kEnterDelay = 2.0f;
  static constexpr int kPortionsPerDough = 4;
  static constexpr int kMostPortions = 5;  // the dough is used up by then (and a tray lays out five)

  GameObject* trans_RedBg = nullptr;            // "Red_Bg"
  int limitCount = kPortionsPerDough;
  Vec3 pos_PlateTarget;                         // "Red_Bg/Pos_PlateTarget"
  DropPlateFoodItem* dropPlateFoodItem = nullptr;  // "NoodlePlate/Img_Food"
  NoodlePress* noodlePress = nullptr;           // "Red_Bg/NoodlePress"
  std::vector<StepData> stepDatas;

  const std::string& StepViewKey() const override;
  void InitViewInfo() override;
  void OnClose() override;

  void SetData(const std::vector<StepData>& records);
  void OnEnter();
  void StepMove();
  void OnPushPasteToNoodlePress(const StepData& stepData, Vec3 position);
  // How many portions a paste makes: the record's Num when it gives one (at most
  // kMostPortions), else kPortionsPerDough.
  static int PortionsOf(const StepData& record);

 protected:
  void OnStepViewData(const StepViewArgs& args) override;
};

}  // namespace lp
