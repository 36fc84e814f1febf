#pragma once
// The chopping board (child "Chop" of the chopping view). For each step
// record in turn: the food slides in, 2 to 4 vertical cuts (and, unless the
// item is cut in rows only, 2 to 4 horizontal cuts) are asked for, each made by
// one swipe along its guide; when all are made a star effect plays, the plate
// slides in and the player drags the cut food onto it. The plate leaves and
// the next item comes; after the last one the view finishes.
//
// Per item: entering (0.8 s) -> cutting -> effect (2 s) -> dragging ->
// serving (0.25 s + 0.7 s + 0.5 s) -> next item.
#include <vector>

#include "data/FoodData.h"
#include "data/StepData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class ChopLineTips;
class ChopVegetablesComponent;
class DropChopItem;
class GameObject;
class Image;
struct Sprite;

class ChoppingComponent : public Component {
 public:
  static constexpr int kChopSound = 30;
  static constexpr float kStarSeconds = 2.0f;
  static inline const char* kStarEffect = "Effect/effect_star";

  GameObject* trans_Effect = nullptr;  // "EffectPos"
  Image* img_LineNum = nullptr;        // "Line_Icon/Num_Img"
  Image* img_LineSymbol = nullptr;     // "Line_Icon/Symbol_Img"
  Image* img_Rownum = nullptr;         // "Row_Icon/Num_Img"
  Image* img_RowSymbol = nullptr;      // "Row_Icon/Symbol_Img"
  ChopLineTips* chopLineTips = nullptr;  // on "TipsLine_Img"
  DropChopItem* dropChopItem = nullptr;  // on "Ingredients_Img"
  const Sprite* sp_YellowX = nullptr;  // cuts left in that direction
  const Sprite* sp_GreyX = nullptr;    // none left
  // The line under the board tells what to do now: cut ("txt_Tips_Chop") or
  // drag the cut food onto the plate ("txt_Tips_Serve").
  GameObject* txt_TipsChop = nullptr;
  GameObject* txt_TipsServe = nullptr;

  int lineNum = 0, rowNum = 0;  // horizontal and vertical cuts asked for the current item
  int index_CurStep = 0;        // next step record to start
  FoodData CurrentFoodData;
  std::vector<StepData> currentStepDatas;
  StepData CurentData;          // the record being chopped
  ChopVegetablesComponent* chopVegetablesComponent = nullptr;
  std::vector<GameObject*> effectList;
  Vec3 pos_FingerTarget;        // world point of the plate's target position

  void Awake() override;

  // Starts the board: the first item comes after ChopVegetablesComponent::DelayTimer.
  void SetData(const std::vector<StepData>& stepDatas, const FoodData& foodData, Vec3 fingertargetPos);
  void OnEnter();
  void StepMove();
  void OnFreshLineAndRowNum(int line, int row);
  void OnChop(bool isLine, int lineNum, int rowNum);
  void OnSignFoodChopFinsh();
  void OnDropChopFoodInPlate(const StepData& stepData);
  void OnClose();

  // True when the dish's chop-rows record lists this food item.
  static bool IsRowsOnly(int32_t dishId, int32_t foodItemId);

 private:
  ChopVegetablesComponent* View();
  void ShowServeHint(bool serve);
};

}  // namespace lp
