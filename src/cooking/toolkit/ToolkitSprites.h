#pragma once
// Sprite lookups the toolkit needs: the chopped-food picture of a food item
// (its Icon, or Icon_EN in English when that is set) and a dish picture.
// Unknown ids and names answer nullptr.
#include <cstdint>
#include <string>

namespace lp {

struct Sprite;

struct ToolkitSprites {
  static const Sprite* ChopFoodItem(int32_t foodItemId);
  static const Sprite* Dish(const std::string& iconName);
};

}  // namespace lp
