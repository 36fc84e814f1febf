#pragma once
// The oven, the step view of the kind Bake (7), key "Step&UIBack_Panel&Mediu".
// The oven stands open; a plate brings the food, which the player drags onto
// the tray (the toast egg one piece per drop, its plate coming back for each).
// The door closes, the player presses the oven's button, the bar fills in ten
// seconds (the food looks baked at 80), and a second press opens the door:
// smoke and a star, and the step ends.
//
// Door open, plate in -> food placed -> 1.5 s -> door closed, start hint ->
// baking (10 s) -> done, start hint -> door open, smoke and star -> done.
#include <vector>

#include "cooking/pot/BakeBar.h"
#include "cooking/toolkit/StepRecordPlayer.h"
#include "engine/tween/Sequence.h"
#include "cooking/StepViewBase.h"
#include "shell/EffectComponent.h"

namespace lp {

class DropPlateFoodItem;
class FingerComponent;
class GameObject;
class Image;
class Slider;

class BackViewComponent : public StepViewBase {
 public:
  static constexpr int kStartSound = 2;
  static constexpr int kHumLoopSound = 4;
  static constexpr int kDoneSound = 37;
  static constexpr int kPlaceSound = 23;
  static constexpr int kToastEggId = 10219;
  static constexpr float kEnterDelay = 2.0f;
  static constexpr float kCloseDoorDelay = 1.5f;
  static constexpr float kFingerDelay = 3.0f;

  GameObject* trans_Oven = nullptr;
  GameObject* btn_Back = nullptr;
  Slider* slider_Progess = nullptr;
  DropPlateFoodItem* dropPlateFoodItem = nullptr;
  StepRecordPlayer records;  // brings the plate with the food (FoodType 1)
  Vec3 vec_PlateTarget;
  GameObject* trans_Tray = nullptr;
  GameObject* trans_EffectPos = nullptr;
  GameObject* trans_DoorOpen = nullptr;
  GameObject* trans_DoorClose = nullptr;
  GameObject* trans_Unlock = nullptr;
  GameObject* btn_Unlock = nullptr;
  GameObject* img_Glow = nullptr;  // the warm light behind the glass while baking
  GameObject* trans_TrayShowNum = nullptr;
  std::vector<Image*> foodItemList;
  int foodItemNum = 0, pushNum = 0;
  BakeBar bar;
  bool isCooking = false, finsh = false;
  SequencePtr btn_TipsTween;
  std::vector<StepData> stepDatas;
  bool hasEnd = false;
  StepEndData stepEndData;
  EffectComponent::EffectDic effectDic;
  FingerComponent* fingerComponent = nullptr;

  const std::string& StepViewKey() const override;
  void InitViewInfo() override;
  void OnClose() override;
  void Update(float dt) override;

  void SetData(const std::vector<StepData>& records, bool hasEndRecord, const StepEndData& endData);
  void OnEnter();
  void OnCloseDoor();
  void OnUnlockClick();
  bool IsOpenDoor() const;
  void SetOpenDoor(bool open);
  void SetShowFingerTips(bool show);
  int Progress() const { return bar.value; }

 protected:
  void OnStepViewData(const StepViewArgs& args) override { SetData(args.steps, args.hasEnd, args.end); }
  // The hum stops at once, before the leave question.
  void OnBackPressed() override;

 private:
  void StepMove();
  void ChooseLayout(int num);
  void BringPlate();
  void OnPushTrayFootItem(const StepData& stepData, Vec3 pos);
  void AllPlaced();
  void OnStartTips();
  void CloseStartTips();
  void ShowBaked();
  void OnFinsh();
  void HideLayouts();
};

}  // namespace lp
