#include "cooking/toolkit/ToolkitSprites.h"

#include "data/ReadExcelHelper.h"
#include "engine/resources/Sprites.h"
#include "shell/GameConst.h"
#include "shell/Log.h"

namespace lp {

const Sprite* ToolkitSprites::ChopFoodItem(int32_t foodItemId) {
  const ReadExcelHelper* tables = ReadExcelHelper::Instacne;
  const FoodItemData* item = tables ? tables->GetFoodItemDataById(foodItemId) : nullptr;
  if (!item) {
    Log::LogErr("没有找到食材: " + std::to_string(foodItemId));
    return nullptr;
  }
  return Sprites::Get().Find(item->IconFor(!GameConst::IsChinese()));
}

const Sprite* ToolkitSprites::Dish(const std::string& iconName) { return Sprites::Get().Find(iconName); }

}  // namespace lp
