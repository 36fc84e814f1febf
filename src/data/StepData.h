#pragma once
// One item or action within a cooking kind of a dish (table T_Step). The food
// ids name rows of T_Food; what FoodType, Num, BiaoPi and Opportunity mean
// depends on the kind's mini-game (see docs/content.md).
#include <cstdint>
#include <string>

namespace lp {

struct StepData {
  int32_t Id = 0;
  int32_t MenuId = 0;        // carried, not used
  std::string StepName;      // label for log lines
  int32_t StepOrder = 0;     // the CookFoodStepType this step belongs to
  std::string NameFood1, NameFood2, NameFood3;  // carried, not used
  int32_t StepFoodId = 0;    // the food item handled
  int32_t FoodOrder = 0;     // carried, not used
  int32_t FoodType = 0;      // 1 plate food, 2 relish dish, 3..7 special food items
  int32_t CreatePic = 0;     // food item whose sprite shows the item when created
  int32_t AfterPic = 0;      // food item whose sprite shows the item once processed
  int32_t Num = 0;           // a count (pieces, portions, drops)
  int32_t BiaoPi = 0;        // food item standing for the whole (wrapper, dough, pan)
  int32_t Opportunity = 0;   // a progress value (0..100) read by some mini-games
};

// Steps that no table row describes (made on the fly by the mini-games).
struct CreateStepData {
  static StepData Create(int32_t stepFoodId, int32_t createPic, int32_t afterPic) {
    StepData s;
    s.StepFoodId = stepFoodId;
    s.CreatePic = createPic;
    s.AfterPic = afterPic;
    return s;
  }
};

}  // namespace lp
