#pragma once
// The step view of the kinds Chop (1), Grater (13) and Peel (14), key
// "Step&ChopVegetables_Panel&Mediu". It holds three boards side by side and
// shows exactly one: the chopping board ("Chop"), the grater ("Grater") or the
// peeling board ("Peel"), chosen by the kind it is opened for. It also owns the
// serving plate ("Btn_Plate") that all three use: each finished food item is
// dragged onto it, the plate shows the processed item and slides away.
//
// Stands on StepViewBase: opened with the dish's records of its kind, the
// overlay closes 2 s after SetData, the board starts DelayTimer later and the
// view finishes with OnFinsh once the board's list is done; the step panel's
// back button asks before abandoning the dish.
#include <functional>
#include <string>
#include <vector>

#include "data/FoodData.h"
#include "data/StepData.h"
#include "engine/core/Math.h"
#include "cooking/StepViewBase.h"

namespace lp {

class Button;
class ChopPlate;
class ChoppingComponent;
class GameObject;
class PrepBoard;

class ChopVegetablesComponent : public StepViewBase {
 public:
  using Action = std::function<void()>;

  // The kind the view was last opened for (1, 13 or 14); decides which board OnClose closes.
  static inline int CurrentViewType = 0;
  // Seconds between opening and the first food item, on every board.
  static constexpr float DelayTimer = 2.0f;

  GameObject* trans_Blue_Bg = nullptr;          // "Blue_Bg"
  GameObject* trans_PlateTargetPos = nullptr;   // "Blue_Bg/Btn_PlateTargetPos"
  Button* btn_Back = nullptr;                   // "Blue_Bg/Btn_Back"
  ChopPlate* chopPlate = nullptr;               // "Blue_Bg/Btn_Plate"
  ChoppingComponent* choppingComponent = nullptr;  // "Blue_Bg/Chop"
  PrepBoard* gratringComponent = nullptr;       // on "Blue_Bg/Grater", when there is one
  PrepBoard* peelingComponent = nullptr;        // on "Blue_Bg/Peel", when there is one
  Vec3 vec_PlateTargetPos;                      // local position of Btn_PlateTargetPos

  const std::string& StepViewKey() const override;
  void InitViewInfo() override;
  void OnClose() override;

  // Shows the board of stepTypeId and starts it with the records; a null list
  // is a GameError. Other kinds show no board.
  void SetData(int stepTypeId, const FoodData& foodData, const std::vector<StepData>* stepDatas);
  void SetData(int stepTypeId, const FoodData& foodData, const std::vector<StepData>& stepDatas) {
    SetData(stepTypeId, foodData, &stepDatas);
  }
  void OnPlateEnter(Action complete);
  void OnPlateLevel(const StepData& stepData, Action complete);
  void OnFinsh();

  GameObject* ChopBoard() const { return chop_; }
  GameObject* GraterBoard() const { return grater_; }
  GameObject* PeelBoard() const { return peel_; }

 protected:
  void OnStepViewData(const StepViewArgs& args) override { SetData(args.kind, args.dish, args.steps); }

 private:
  void ShowOnly(GameObject* board);
  void StartOtherBoard(PrepBoard*& board, GameObject* boardObject, const std::vector<StepData>& steps,
                       Vec3 plateTarget);
  GameObject* chop_ = nullptr;
  GameObject* grater_ = nullptr;
  GameObject* peel_ = nullptr;
};

}  // namespace lp
