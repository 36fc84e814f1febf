#pragma once
// The manual stirring (kind ManualStirring 3, "Step&UIManualStirring_Panel&Mediu").
// The dish's ingredients go into a bowl one by one (dragged from the plate,
// poured from the three-dish relish tray, scooped from a tray or cracked as an
// egg); then the spoon slides in and the player stirs the bowl by dragging it
// over the bowl for 5 s in all, in as many drags as needed. The pieces turn
// (or the beaten egg grows), the bar fills and a stirring sound repeats; when
// the time is up the spoon leaves, a star plays and the step ends.
#include <memory>
#include <string>
#include <vector>

#include "cooking/stove/MixingBowl.h"
#include "data/StepData.h"
#include "data/StepEndData.h"
#include "engine/tween/Tween.h"
#include "cooking/StepViewBase.h"

namespace lp {

class Button;
class DropPlateFoodItem;
class DropStirTool;
class Image;
class Slider;

class ManualStirViewComponent : public StepViewBase {
 public:
  static constexpr float kEnterDelay = 3.0f;

  GameObject* trans_Green = nullptr;
  GameObject* trans_Bowl = nullptr;
  GameObject* trans_RelishTweenStay = nullptr;
  GameObject* trans_RelishInitPos = nullptr;
  GameObject* trans_Animation_ItemPos = nullptr;
  GameObject* img_Plate = nullptr;
  Image* img_Tips = nullptr;  // the spinning stir hint
  Button* btn_Back = nullptr;
  Slider* strilProgess = nullptr;
  MixingBowl* bowl = nullptr;  // on "Bowl_Img"
  Vec3 plateTargetPos, relishTargetPos, pos_StirInit, pos_StirTarget;
  Vec3 eu_TipsTarget{0, 0, -360};

  bool isFinsh = false;
  float soundTimer = 0;
  float strilLimitTimer = 5;  // seconds of stirring
  float currentStrilTimer = 0;
  int stepIndex = 0;
  TweenPtr tween_Tips;

  DropStirTool* dropStirTool = nullptr;            // "StirTool_Img"
  DropPlateFoodItem* dropPlateFoodItem = nullptr;  // "Plate_Img/PlateFood_Img"
  std::vector<StepData> StirStepDataList;
  std::vector<StepData> relishStpDataList;
  bool hasEnd = false;
  StepEndData stepEndData;

  static constexpr float kSoundEvery = 1.2f;
  static constexpr int kEggStirSound = 9;
  static constexpr int kStirSound = 20;
  static constexpr float kTipsTurnPerSecond = 500;
  static constexpr float kPourEffectLife = 1.5f;
  static constexpr float kStarLife = 2.5f;

  const std::string& StepViewKey() const override;
  void InitViewInfo() override;
  void OnClose() override;

  void SetData(const std::vector<StepData>& stepDatas, const StepEndData* end);
  void OnEnter();
  void StepMove();
  void ChangeBowlSpriteByFoodItem(const StepData& stepData, Vec3 position);
  void OnRelishEffectStart(const StepData& stepData);
  void OnRelishEffectFinsh(const StepData& stepData);
  void OnStirTipsTweenEnter();
  void OnTipsTween();
  void OnTipsTweenClose();
  void StirFinsh();
  void OnFinsh();
  bool tipsShow() const;

 protected:
  void OnStepViewData(const StepViewArgs& args) override;

 private:
  void FillIngredientStage();
  void StartStirring();
  void PlayRelishRun();
  void OnRelishDone();
  void Next();
  bool finishing_ = false;
};

}  // namespace lp
