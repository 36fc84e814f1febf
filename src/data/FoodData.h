#pragma once
// One dish of the menu (table T_Menu). Dish ids are 1 to 20.
#include <cstdint>
#include <string>

namespace lp {

struct FoodData {
  int32_t Id = 0;
  std::string CN_MenuName;
  std::string En_MenuName;
  std::string Icon;      // sprite in the dish atlas "Texture/Food_Texture"
  std::string Step;      // cooking kinds in order, "1,2,10"; each kind at most once
  int32_t Distinguish = 0;  // carried, not used
  std::string StepId;    // StepData ids of the dish, in cooking order, ","-separated
  std::string StepEnd;   // StepEndData ids, one per entry of Step, same order
  int32_t Price = 0;     // gold to unlock
  int32_t SellPrice = 0; // gold a customer pays
  int32_t State = 0;     // carried, not used
  int32_t Level = 0;     // carried, not used
};

}  // namespace lp
