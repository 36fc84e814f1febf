#pragma once
// The barbecue step (kind 5), key "Step&UIBarbecue_Panel&Mediu": the skewers
// threaded in the kebab step grill while a bar fills by itself, 5 a second.
// At the bar values named by the dish's barbecue records (their Opportunity)
// the bar stops: seasoning records bring the three-jar relish tray to shake
// over the skewers, sauce records bring the brush. Swiping across the grill
// turns two skewers over. At 100 the step ends with a star (after a running
// turn has finished).
#include <map>
#include <string>
#include <vector>

#include "cooking/StepViewBase.h"
#include "data/OrderedMap.h"
#include "data/StepData.h"
#include "engine/core/Math.h"

namespace lp {

class GrillComponent;
class Image;
class Slider;

class BarbecueViewComponent : public StepViewBase {
 public:
  static constexpr float kEnterDelay = 3.0f;
  static constexpr int kGrillSound = 22;
  static constexpr float kBrushSeconds = 2.0f;
  // The grilled look after seasoning, and the sauce where the brush went.
  static constexpr Color kSeasonedColor = Color::Rgb255(0xCD, 0x66, 0x1D);
  static constexpr Color kSauceColor = Color::Rgb255(0xEE, 0x79, 0x42);

  GameObject* trans_Blue = nullptr;             // "Blue"
  GameObject* trans_RelishTweenStay = nullptr;  // "Blue/RelishTweenStay"
  GameObject* trans_RelishInitPos = nullptr;    // "Blue/RelishDishInitPos"
  Vec3 vec_RelishDishTargetPos;                 // local position of "Blue/RelishDishTargetPos"
  GrillComponent* grillComponent = nullptr;     // "Blue/Grill"
  GameObject* trans_EffectPos = nullptr;        // "Blue/Grill/EffectPos"
  Button* btn_Back = nullptr;
  Slider* slider_Progess = nullptr;             // "Slider"
  Image* img_Glow = nullptr;                    // "Blue/Grill/Img_Glow": the coals' glow, breathing while it grills
  OrderedMap<int32_t, std::vector<StepData>> stepDataDic;
  int key = -1;
  bool Pause = true;
  bool finsh = false;
  float timer = 0;
  std::map<std::string, GameObject*> effectDic;

  const std::string& StepViewKey() const override;
  void InitViewInfo() override;
  void OnClose() override;
  void Update(float dt) override;

  void SetData(const std::vector<StepData>& steps);
  void OnEnter();
  void OnProgessSliderValueChange(float value);
  void OnPushRelishComplete();
  void OnBrushComplete();
  void BabecueFinsh();

 protected:
  void OnStepViewData(const StepViewArgs& args) override { SetData(args.steps); }

 private:
  void FillIngredientStage();
  void StartGroup(const std::vector<StepData>& group);
  void Resume();
  void Glow(bool breathing);
  bool grilling_ = false;
};

}  // namespace lp
