/*
 * Connects the bag's free-food records to the dish cards of the shop. The cards are looked up by
 * object name once and kept by dish id; each SetData then walks the records and hands every
 * matching card its id, the current time and a callback that flies claimed gold into the shop.
 */
#include "meta/shop/Shopping_FreeFoodComponent.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "meta/shop/FreeFoodItem.h"
#include "meta/shop/ShoppingViewComponent.h"
#include "player/UserBagcomponent.h"
#include "shell/Log.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

const std::map<std::string, int>& Shopping_FreeFoodComponent::CardFoodIds() {
  static const std::map<std::string, int> ids{{"ChaoFan", 5}, {"JiZhen", 10}, {"JianJiao", 9}, {"PiSha", 16}};
  return ids;
}

std::map<int, FreeFoodItem*> FindFreeFoodCards(GameObject* parent) {
  std::map<int, FreeFoodItem*> out;
  if (!parent) return out;
  for (auto& [name, id] : Shopping_FreeFoodComponent::CardFoodIds()) {
    GameObject* card = parent->Find(name);
    // A missing card is logged and left out of the map, so the remaining cards still work.
    if (!card) {
      Log::LogErr(fmt::format("免费菜品界面缺少卡片 {}", name));
      continue;
    }
    auto* item = card->GetComponent<FreeFoodItem>();
    if (!item) item = card->AddComponent<FreeFoodItem>();
    out[id] = item;
  }
  return out;
}

void Shopping_FreeFoodComponent::Awake() { FindChildren(); }

void Shopping_FreeFoodComponent::FindChildren() {
  if (found_) return;
  // Set before the search, so SetData and Awake may come in either order and a failed search is
  // not repeated.
  found_ = true;
  trans_Info = gameObject()->Find("Info");
  if (!trans_Info) Log::LogErr("商城免费菜品缺少 Info");
  freeFoodItemdic = FindFreeFoodCards(trans_Info);
}

FreeFoodItem* Shopping_FreeFoodComponent::Item(int foodId) const {
  auto it = freeFoodItemdic.find(foodId);
  return it == freeFoodItemdic.end() ? nullptr : it->second;
}

void Shopping_FreeFoodComponent::SetData(int64_t now) {
  FindChildren();
  if (!shoppingViewComponent && UIComponent::Instan)
    shoppingViewComponent = UIComponent::Instan->GetView<ShoppingViewComponent>(UIType::ShoppingView);
  UserBagcomponent* bag = UserBagcomponent::Instan;
  if (!bag) return;
  // The records lead here: one without a card is skipped, and a card without a record is not
  // filled.
  for (auto& [id, record] : bag->UserFreeFoodInfoDic()) {
    FreeFoodItem* card = Item(id);
    if (!card) continue;
    ShoppingViewComponent* shop = shoppingViewComponent;
    card->SetData(id, now, [shop](int gold) {
      if (shop) shop->ReciveGoldEffect(gold, {0, 0, 0});
    });
  }
}

}  // namespace lp
