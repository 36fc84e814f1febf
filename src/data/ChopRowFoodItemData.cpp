/*
 * Parses a row's id string on first request, caches the list and answers membership from it.
 */
#include "data/ChopRowFoodItemData.h"

#include <algorithm>

#include "data/IdList.h"
#include "engine/core/Log.h"

namespace lp {

const std::vector<int32_t>& ChopRowFoodItemData::FoodItemIds() const {
  // While the cache is filled, later changes to FoodItemIdString go unseen and bad parts are not
  // logged again.
  if (!foodItemIds_) {
    std::vector<std::string> bad;
    foodItemIds_ = ParseIdList(FoodItemIdString, &bad);
    for (const auto& part : bad)
      log::Warn("<color=yellow>切菜只切竖刀的食材Id格式错误： FoodId: {}  \"{}\"</color>", FoodId, part);
  }
  return *foodItemIds_;
}

bool ChopRowFoodItemData::Contains(int32_t foodItemId) const {
  const auto& ids = FoodItemIds();
  return std::find(ids.begin(), ids.end(), foodItemId) != ids.end();
}

}  // namespace lp
