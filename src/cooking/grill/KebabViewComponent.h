#pragma once
// The kebab step (kind 4), key "Step&UIkebab_Panel&Mediu": the player threads
// five skewers of five pieces each. Up to four plates ("KebabFoodSelect") hold
// the piece kinds of the dish's kebab records; a piece dragged onto the
// skewer's highlight slides along it into the next free place. A full skewer
// moves onto the tray ("Fill_Plate/Pos1".."Pos5") and the next comes in; after
// the fifth the star plays and the step ends. Every close hands the skewers'
// pictures to the bag, so the grill shows exactly what was threaded.
#include <array>
#include <vector>

#include "cooking/StepViewBase.h"
#include "data/StepData.h"
#include "engine/core/Math.h"

namespace lp {

class KebabDropFoodItemGrid;
class PegwoodItem;

class KebabViewComponent : public StepViewBase {
 public:
  static constexpr int pegwoodCount = 5;
  static constexpr float kEnterDelay = 2.0f;      // from SetData to the first skewer
  static constexpr float kToTraySeconds = 1.2f;
  static constexpr float kTrayScale = 0.7f;
  static constexpr float kStarSeconds = 2.0f;
  static constexpr int kThreadSound = 31;

  GameObject* trans_Blue = nullptr;                // "Blue_Bg"
  GameObject* trans_FillPlate = nullptr;           // "Blue_Bg/Fill_Plate"
  std::array<GameObject*, pegwoodCount> fillPewoodTrans{};
  GameObject* trans_Effect = nullptr;              // "Blue_Bg/Fill_Plate/Effect"
  GameObject* trans_PegwoodInitPos = nullptr;      // "Blue_Bg/PegwoodInitPos"
  GameObject* trans_PegwoodTargetPos = nullptr;    // "Blue_Bg/PegwoodTargetPos"
  KebabDropFoodItemGrid* kebabDropFoodItemGrid = nullptr;
  Button* btn_Back = nullptr;
  int pewoodIndex = 0;
  Vec3 Pos_FingetTarget;
  std::vector<StepData> currentStepDatas;
  std::vector<PegwoodItem*> pegwoodItems;

  const std::string& StepViewKey() const override;
  void InitViewInfo() override;
  void OnClose() override;

  void SetData(const std::vector<StepData>& stepDatas);
  void OnEnter();
  void OnFoodItemDropStart(const StepData& step);
  void OnFoodItemDropEnd();
  void ChangePewoodItemSprite(const StepData& step, Vec3 at);
  void PegwoodNext();
  void OnFinsh();

  // The skewer being filled (nullptr before entry or after the fifth).
  PegwoodItem* CurrentPegwood() const;
  // True while a skewer stands in front ready for pieces.
  bool Threading() const { return threading_; }

 protected:
  void OnStepViewData(const StepViewArgs& args) override { SetData(args.steps); }

 private:
  void EnterCurrentPegwood();
  void RefreshFingerTarget();
  void ReturnPegwoods();
  bool threading_ = false;
};

}  // namespace lp
