#pragma once
// The peeling board (child "Peel" of the chopping view, kind 14). For each step
// record the food slides onto the board; the player drags a piece of peel off
// it onto the pile four times. With four pieces a star plays over the pile,
// the plate slides in and the player drags the pile onto it. The shrimp slides
// away and back between its drops. After the last record the view finishes.
//
// Per item: food in (0.7 s) -> four drops -> star (2 s) -> plate in -> pile to
// the plate -> plate leaves while the food's holder slides out -> next.
#include <vector>

#include "cooking/prep/PrepBoard.h"

namespace lp {

class DropFoodNeedCreateItem;
class GraterFoodChildComponent;
class GameObject;

class PeelingComponent : public PrepBoard {
 public:
  static constexpr int kPeelPieces = 4;
  static constexpr int kPickSound = 5;
  static constexpr int kShrimpId = 10013;
  // Where the peel falls on the pile (local to it); pieces stay upright.
  static constexpr float kPieceMinX = -25, kPieceMaxX = 25, kPieceMinY = -22, kPieceMaxY = 40;

  GameObject* trans_PeelFood = nullptr;  // "Img_Peel": the food's holder
  Vec3 pos_PeelFoodInit, pos_PeelFoodTarget, pos_Plate;
  int index_CurStep = 0, peelCount = kPeelPieces, currentCount = 0;
  std::vector<StepData> currentStepDatas;
  GraterFoodChildComponent* graterFoodChildComponent = nullptr;  // "Img_PeelFoodChild"
  DropFoodNeedCreateItem* dropFoodNeedCreateItem = nullptr;       // "Img_Peel/FoodItem"
  StepData CurrentStepData;

  void Awake() override;
  void SetData(const std::vector<StepData>& stepDatas, Vec3 fingertargetPos) override;
  void OnEnter();
  void StepMove();
  void OnPeelFoodCollision(const StepData& stepData, Vec3 pos);
  void OnPeelSignStepFinsh(const StepData& stepData);
  void OnFoodChildPushPlate();
  void OnClose() override;

 private:
  Vec3 PileWorld() const;
  void SlideFood(bool isEnter, Vec3 target, Action complete);
};

}  // namespace lp
