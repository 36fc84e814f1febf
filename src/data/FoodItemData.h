#pragma once
// One food item: an ingredient, intermediate or finished product (table
// T_Food). Ids are five digits; 2xxxx are liquids, 3xxxx granular seasonings.
#include <cstdint>
#include <string>

namespace lp {

struct FoodItemData {
  int32_t Id = 0;
  std::string FoodName;  // carried, not used
  std::string Icon;      // sprite in "Texture/ChopFoodItem_Texture"
  std::string Icon_EN;   // used instead of Icon in English when not empty
  std::string effect;    // particle effect under "Effect/"; empty = none

  // The sprite name to show in the given language.
  const std::string& IconFor(bool english) const {
    return english && !Icon_EN.empty() ? Icon_EN : Icon;
  }
};

}  // namespace lp
