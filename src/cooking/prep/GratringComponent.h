#pragma once
// The grating board (child "Grater" of the chopping view, kind 13). For each
// step record: the grater slides in, the food comes to rest beside it, and the
// player rubs the food over the grater; every fourth stretch drops a shred on
// the pile. At 12 shreds the food and the grater leave, a star plays over the
// pile, the plate slides in and the player drags the pile onto it. After the
// last record the food and grater go back and the view finishes.
//
// Per item: grater in (0.65 s) -> food in (0.45 s) -> 48 stretches -> food out
// (0.3 s) -> grater out (0.65 s) -> star (2 s) -> pile to the plate -> next.
#include <vector>

#include "cooking/prep/PrepBoard.h"
#include "engine/tween/Sequence.h"

namespace lp {

class GraterDropFood;
class GraterFoodChildComponent;
class GameObject;

class GratringComponent : public PrepBoard {
 public:
  static constexpr int limitCount = 12;  // shreds per food item
  static constexpr float kGraterSeconds = 0.65f;
  static constexpr float kTipsSeconds = 1.0f;
  static constexpr int kShredSound = 6;
  // Where the shreds fall on the pile (local to it), and how they turn.
  static constexpr float kPieceMinX = -16, kPieceMaxX = 40, kPieceMinY = -47, kPieceMaxY = 26;
  static constexpr float kPieceMinZ = -22, kPieceMaxZ = 11;

  GameObject* trans_Tips = nullptr;                   // "Img_Tips": the rubbing hint
  GameObject* trans_Grater = nullptr;                 // "Img_Grater"
  GameObject* trans_GraterTarget = nullptr;           // "Pos_GraterTarget"
  GameObject* trans_GraterDropFoodTarget = nullptr;   // "Pos_GraterDropFoodTarget"
  GraterFoodChildComponent* graterFoodChildComponent = nullptr;  // "Img_GraterFoodChild"
  GraterDropFood* graterDropFood = nullptr;           // "Img_GraterDropFood"
  Vec3 pos_GraterInit, pos_GraterTarget, pos_GraterDropFoodTarget, pos_TipsInit, pos_TipsTarget;
  Vec3 pos_FingerInit;   // world point of the pile
  int index_CurStep = 0;
  SequencePtr tips_Tween;
  std::vector<StepData> currentStepDatas;
  Vec3 pos_PlatePos;     // world point of the plate's target
  StepData CurentData;

  void Awake() override;
  void SetData(const std::vector<StepData>& stepDatas, Vec3 fingertargetPos) override;
  void OnEnter();
  void StepMove();
  void OnGraterSignChild(const StepData& stepData);
  void OnSignStepEnd(const StepData& stepData);
  void OnGrarerFoodChildDropEnd();
  void OnGraterEnterTween(Action callback);
  void OnGraterLevelTween(Action callback);
  void OnTipsTween();
  void OnCloseTipsTween();
  void SetShowTips(bool show) { show ? OnTipsTween() : OnCloseTipsTween(); }
  void OnClose() override;
};

}  // namespace lp
