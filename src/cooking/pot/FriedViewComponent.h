#pragma once
// The deep fryer, the step view of the kind Fried (9), key
// "Step&UIFried_Panel&Mediu". The player lights the fryer with the switch; the
// bar fills by 5 a second. At the plate's point the basket lifts out and a
// plate of five raw pieces slides in; the player drops them into the basket one
// by one and it sinks back. From 40 on the basket may be shaken by swiping over
// it. At 100 the pieces are fried; the player switches off, the basket lifts,
// a star bursts and the step ends.
//
// Waiting for heat -> frying -> loading the basket (paused) -> frying, with
// shakes -> fried (switch hint) -> switch off -> basket up -> star -> done.
#include <array>
#include <vector>

#include "cooking/pot/FryingBar.h"
#include "cooking/StepViewBase.h"
#include "cooking/toolkit/FireSwitchHint.h"
#include "engine/tween/Tween.h"

namespace lp {

class Button;
class DropPlateFoodItem;
class FriedTuckNet;
class GameObject;
class Image;
class Slider;

class FriedViewComponent : public StepViewBase {
 public:
  static constexpr int kPieces = 5;
  static constexpr int kFryLoopSound = 12;
  static constexpr float kPlateSeconds = 0.5f;
  static constexpr float kKnobSeconds = 0.5f;
  static constexpr float kEnterDelay = 2.0f;
  static constexpr float kOilEffectSize = 3;
  static inline const Vec3 eu_SwitchOpen{0, 0, 86.4f};

  GameObject* btn_Plate = nullptr;
  std::array<DropPlateFoodItem*, kPieces> dropPlateFoodItems{};
  GameObject* btn_Back = nullptr;
  GameObject* btn_Switch = nullptr;
  Image* img_SwitchIcon = nullptr;
  GameObject* trans_PlateTarget = nullptr;
  Vec3 vec_PlateTargetPos, vec_PlateInitPos, vec_TuckNetTargetPos;
  FriedTuckNet* friedTuckNet = nullptr;
  GameObject* rect_TuckNet = nullptr;
  GameObject* img_Tips = nullptr;
  Vec3 vec_TipsInitPos, vec_TipsTargetPos;
  Slider* slider_Progess = nullptr;
  bool pause = true, finsh = false, isOpenFire = false;
  int pushFoodItemCount = 0;
  FryingBar bar;
  TweenPtr tween_Tips;
  FireSwitchHint switchHint;  // the tap hint and pulse on the switch; its finger also shows the drag hint

  const std::string& StepViewKey() const override;
  void InitViewInfo() override;
  void OnClose() override;
  void Update(float dt) override;

  void SetData(const std::vector<StepData>& stepDatas, bool hasEnd, const StepEndData& stepEndData);
  void OnEnter();
  void OnSwitchClick();
  void SetShowFingerDropTips(bool show);
  int Progress() const { return bar.value; }

 protected:
  void OnStepViewData(const StepViewArgs& args) override { SetData(args.steps, args.hasEnd, args.end); }

 private:
  void OnSwitchTips();
  void CloseSwitchTips();
  void OnTipsTween();
  void CloseTipsTween();
  void OnPlateEnter();
  void OnPlateLevel();
  void OnPushFoodItemToTuckNet(const StepData& stepData, Vec3 pos);
  void TurnKnob(Vec3 euler);
  void ApplyBar(const FryingBar::Reached& reached);
  void SetBar(int value);
  bool switchedOff_ = false;  // the switch was turned off after frying
};

}  // namespace lp
