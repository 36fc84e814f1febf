#pragma once
// The stir-fry (kind StirFry 2, "Step&UIStirFry_Panel&Mediu"). A wok sits on a
// stove with an on/off switch. The player lights the fire; the dish's
// ingredients then arrive in groups, each at its `Opportunity` on the 0-100
// bar: sauces and oil from the five-dish relish tray, solid food from the
// plate (or poured, scooped or cracked by the food type items) into the wok,
// where it lies as loose pieces. Between groups the bar gains 5 a second: by
// itself while the fire burns, or, with pieces in the wok, only while the
// player stirs them with the spatula. At 100 the food takes its finished look
// and switching the fire off ends the step.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cooking/stove/WokBoard.h"
#include "data/FoodData.h"
#include "data/StepData.h"
#include "data/StepEndData.h"
#include "cooking/StepViewBase.h"

namespace lp {

class Button;
class DropPlateFoodItem;
class GameObject;
class ShovelComponent;
class Slider;

class StirFryViewComponent : public StepViewBase {
 public:
  static constexpr int ShuizhurouId = 18;
  static constexpr int ShengzhuroupianId = 10226;
  static constexpr int JianjiaoId = 9;
  static constexpr int ShengJianJiaoId = 10196;
  static constexpr int ChaofanId = 5;
  // Seconds from opening to the switch hint.
  static constexpr float kEnterDelay = 2.0f;

  GameObject* trans_Green = nullptr;
  GameObject* trans_PlateInitPos = nullptr;
  GameObject* trans_PlateTargetPos = nullptr;
  GameObject* trans_FiveRelishDishInitPos = nullptr;
  GameObject* trans_RelishDishTargetPos = nullptr;
  GameObject* trans_RelishStay = nullptr;
  GameObject* trans_Animation_ItemPos = nullptr;
  Button* btn_Back = nullptr;
  Button* btn_Switch = nullptr;
  Slider* slider_Progess = nullptr;
  WokBoard* wok = nullptr;  // the wok, its fire, oil, pieces and pictures ("Green_Bg/Pot_Img")

  bool cookFinsh = false;
  bool progessPause = true;   // automatic progress stopped
  bool isFristEnter = true;   // the first group has not started yet
  bool canCloseFire = false;  // the fire may be switched off
  int stepIndex = 0;          // next record of the current group's food list
  float timer = 0, shovelTimer = 0;

  FoodData currentFoodData;
  bool hasEndData = false;
  StepEndData currentStepEndData;

  DropPlateFoodItem* dropPlateFoodItem = nullptr;  // "Plate_Img/FoodItem"
  ShovelComponent* shovelComponent = nullptr;      // "Pot_Img/Shovel"

  std::map<int, std::vector<StepData>> stepDataDic;  // records by Opportunity, table order
  std::vector<StepData> relishDataList, foodItemDataList;

  const std::string& StepViewKey() const override;
  void InitViewInfo() override;
  void OnClose() override;
  void Update(float dt) override;

  void SetData(const std::vector<StepData>& stepDatas, const FoodData& foodData, const StepEndData* stepEndData);
  void OnEnter();
  void StepMove(int key);
  void JustStepData();
  void OnRelishEffectStart(const StepData& stepData);
  void OnRelishEffectEnd(const StepData& stepData);
  void ChangePotFoodImg(const StepData& stepData, Vec3 position);
  void OnSwitchBtnClick();
  void OnShovel();
  void OnSliderValueChange(float value);
  void OnFinsh();

 protected:
  void OnStepViewData(const StepViewArgs& args) override;

 private:
  void GroupEnd();
  void FillIngredientStage();
  void NextFoodRecord();
  void AddProgress();
  void ShowFinishedLook();
  bool finishing_ = false;
};

}  // namespace lp
