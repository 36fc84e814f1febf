#pragma once
// The blender (kind BlenderStirring 6, "Step&UIBlenderStirring_Panel&Mediu").
// The dish's ingredients go into the blender one by one (dragged from the
// plate, or poured from a bowl); each adds its share to the bar. Then the
// player presses the blender's button; the blender blends and pours its food
// into the bowl (see BlenderComponent); at 100 a star plays and the step ends.
#include <string>
#include <vector>

#include "cooking/StepViewBase.h"
#include "data/StepData.h"
#include "data/StepEndData.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace lp {

class BlenderComponent;
class Button;
class DropPlateFoodItem;
class Slider;

class BlenderStirringViewComponent : public StepViewBase {
 public:
  GameObject* trans_Green = nullptr;
  GameObject* trans_RelishTweenStay = nullptr;
  GameObject* trans_RelishDishInitPos = nullptr;
  Slider* slider_Progess = nullptr;
  Button* btn_Back = nullptr;
  Vec3 vec_RelistTargetPos, vec_PlateTargetPos;
  int indexFoodItem = 0;
  int bowlPushFoodCount = 0;
  DropPlateFoodItem* dropPlateFoodItem = nullptr;
  BlenderComponent* blenderComponent = nullptr;
  StepEndData stepEndData;
  std::vector<StepData> foodItemDatas;
  std::vector<StepData> relishItemDatas;  // kept, not played here
  TweenPtr valueTween;

  static constexpr float kEnterDelay = 2.0f;
  static constexpr int kFullBar = 100;
  static constexpr int kPortions = 5;
  static constexpr float kMangoSeconds = 5;

  const std::string& StepViewKey() const override;
  void InitViewInfo() override;
  void OnClose() override;

  void SetData(const std::vector<StepData>& stepDatas, const StepEndData& end);
  void OnEnter();
  void StepMove();
  void OnChangeBlenderItemSpriteByFoodItem(const StepData& stepData, Vec3 position);
  void OnPushFoodItemInBowlProgessChange(int value);
  void ChangeValueTween();
  void OnFinsh();

  int BarValue() const;

 protected:
  void OnStepViewData(const StepViewArgs& args) override;

 private:
  void AddToBar(int amount);
  void SetBar(int value);
  void PourDone(const StepData& record);
  void NextFoodItem();
  void FillIngredientStage();
  Vec3 BlenderWorld() const;
  bool finishing_ = false;
};

}  // namespace lp
