#pragma once
// The cooking pot (kind Cook 10, "Step&UICook_Panel&Mediu"). A pot of water
// stands on a stove with an on/off switch and a 0-100 bar. The player lights
// the fire; the bar then gains 5 a second. The dish's ingredients come in
// groups by the bar value at which they go in (their `Opportunity`): at a
// group's value the bar stops and the lid breathes; the player taps it off,
// adds the group (from the plate, the relish tray or a food type item), stirs
// with the spoon and the lid goes back on. The group at 0 goes in a second
// after the fire is lit, without stirring. At 100 the food takes its finished
// look; the player switches the fire off and lifts the lid once more, and a
// star ends the step.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cooking/StepViewBase.h"
#include "cooking/toolkit/FireSwitchHint.h"
#include "data/FoodData.h"
#include "data/StepData.h"
#include "data/StepEndData.h"
#include "shell/EffectComponent.h"

namespace lp {

class Button;
class CookPotItem;
class DropPlateFoodItem;
class DropStirTool;
class GameObject;
class Image;
class Slider;

class CookViewComponent : public StepViewBase {
 public:
  static constexpr float kEnterDelay = 2.0f;
  static constexpr float kStirSeconds = 3.5f;
  static constexpr int kFireLoopSound = 21;
  static constexpr float kFireLoopVolume = 0.23f;
  // What rises from the boiling pot: white steam off the water (the dark oil
  // smoke belongs to the wok and the fryer).
  static inline const std::string& kBoilEffect = EffectType::Effect_Zhengqi;
  static constexpr int kBarStep = 5;
  static inline const char* kPotTag = "Pot";
  static inline const char* kStirAreaTag = "SpoonArea";

  GameObject* fire = nullptr;  // "BG/effect_huoyan"
  Button* btn_Switch = nullptr;
  Image* img_SwitchIcon = nullptr;
  Slider* slider_Progess = nullptr;
  Vec3 vec_RelishDishTargetPos, vec_PlateTargetPos, vec_SpoonTargetPos, vec_SpoonInitPos;
  GameObject* trans_Blue = nullptr;
  GameObject* trans_RelishTweenStay = nullptr;
  GameObject* trans_RelishInitPos = nullptr;
  GameObject* trans_Egg = nullptr;

  bool finsh = false;
  bool pause = true;
  bool finshOpportunityZero = true;
  int indexFoodItem = 0;
  int currentKey = 0;
  float timer = 0;

  std::map<int, std::vector<StepData>> stepDataDic;
  std::vector<StepData> foodItemStepDatas, relishItemStepDatas;
  CookPotItem* cookPotItem = nullptr;
  DropPlateFoodItem* dropPlateFoodItem = nullptr;
  DropStirTool* dropStirTool = nullptr;
  FireSwitchHint switchHint;

  const std::string& StepViewKey() const override;
  void InitViewInfo() override;
  void OnClose() override;
  void Update(float dt) override;

  void SetData(const std::vector<StepData>& stepDatas, const StepEndData* stepEndData, const FoodData& foodData);
  void OnEnter();
  bool ShowFire() const;
  void SetShowFire(bool on);

  void OnSliderValueChange(float value);
  void StepMove(int key);
  void JugdeStepData();
  void OnRelishEffectFinsh(const StepData& stepData);
  void OnStepFinshComplete();
  void OnStirPotTween();
  void OnStirFinsh();
  void OnSwitchBtnClick();

 protected:
  void OnStepViewData(const StepViewArgs& args) override;

 private:
  void FillIngredientStage();
  void NextFoodRecord();
  void StopStirSound();
  void EndWithStar();
  bool finishing_ = false;
};

}  // namespace lp
