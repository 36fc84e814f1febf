#pragma once
// The food items of one dish that are cut in rows only (table
// T_ChopRowFoodItem), keyed by the dish id FoodId.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lp {

struct ChopRowFoodItemData {
  int32_t Id = 0;  // carried
  int32_t FoodId = 0;  // the dish id
  std::string FoodItemIdString;  // "10020" or "10072,10031"

  // Parsed from FoodItemIdString on first use and kept: split at "," when the
  // string holds a comma, else the one id. Parts that are not integers are
  // logged and left out.
  const std::vector<int32_t>& FoodItemIds() const;
  bool Contains(int32_t foodItemId) const;

 private:
  mutable std::optional<std::vector<int32_t>> foodItemIds_;
};

}  // namespace lp
