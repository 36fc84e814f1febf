#pragma once
// The shop's free-food section ("FreeFood" in the strip, Chinese line only):
// the four video-earned dish cards under "Info". A claim that pays gold flies
// it into the shop.
#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace lp {

class FreeFoodItem;
class GameObject;
class ShoppingViewComponent;

class Shopping_FreeFoodComponent : public Component {
 public:
  // Card object name -> dish id, in the order the cards stand.
  static const std::map<std::string, int>& CardFoodIds();

  GameObject* trans_Info = nullptr;                 // "Info"
  std::map<int, FreeFoodItem*> freeFoodItemdic;     // dish id -> card
  ShoppingViewComponent* shoppingViewComponent = nullptr;

  void Awake() override;
  void SetData(int64_t now);
  FreeFoodItem* Item(int foodId) const;

 private:
  void FindChildren();
  bool found_ = false;
};

// Finds the four named cards under `parent` (adding their component once).
std::map<int, FreeFoodItem*> FindFreeFoodCards(GameObject* parent);

}  // namespace lp
