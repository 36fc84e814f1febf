/*
 * Turns what a station offers into at most one drag or tap per call, so a skill must run again to
 * handle the next ingredient. OfferedBy gathers the offer from a view, or a skill fills in just
 * the fields it has. AddOfferedIngredient then tries relish, egg and draggable food in that order.
 * False means no touch was made, leaving the calling skill free to try its own next move.
 */
#include "app/bot/IngredientBot.h"

#include <cmath>

#include "app/Autoplay.h"
#include "cooking/StepViewBase.h"
#include "cooking/toolkit/Animation_Egg.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/DropRelishDishItem.h"
#include "cooking/toolkit/FoodType_Four.h"
#include "cooking/toolkit/FoodType_Seven.h"
#include "cooking/toolkit/FoodType_Three.h"
#include "cooking/toolkit/RelishDishHolder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace lp::app {
namespace {

constexpr float kShakeDrag = 5.0f;
constexpr float kEggTapGap = 0.9f;

// From `from` across the vessel to a little past its centre on the far side.
Vec2 AcrossFrom(Vec2 from, Vec2 vessel, float reach) {
  Vec2 d = vessel - from;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Under one unit apart there is no usable direction and the division could blow up, so the
  // vessel itself is the end point. Otherwise, from (0,0) to a vessel at (300,400) with reach 60,
  // len is 500 and the drag ends at (336,448).
  return len < 1 ? vessel : vessel + d * (reach / len);
}

bool PlayRelishDish(Autoplay& bot, Vec2 target, RelishDishHolder* relish) {
  if (!relish || !relish->gameObject()->activeInHierarchy()) return false;
  for (DropRelishDishItem* dish : relish->dishes()) {
    if (!dish->CanDrop || !dish->gameObject()->activeInHierarchy() || !bot.Touchable(dish->gameObject())) continue;
    Vec2 from = *PointOf(dish->gameObject());
    if (dish->isKeli) bot.Drag(from, AcrossFrom(from, target, 60), kShakeDrag);  // shaken over the food
    else bot.Drag(from, target, 0.6f);
    bot.Wait(0.5f);
    return true;
  }
  return false;
}

// One tap per call; later calls tap again while clickCount is below kTapsNeeded. The locked
// pointer keeps the egg alive until the function returns.
bool TapEgg(Autoplay& bot, const std::weak_ptr<GameObject>& eggObject) {
  auto egg = eggObject.lock();
  if (!egg || !egg->activeInHierarchy()) return false;
  auto* item = egg->GetComponent<Animation_Egg>();
  if (!item || item->clickCount >= Animation_Egg::kTapsNeeded || !bot.Touchable(egg.get())) return false;
  bot.TapObject(egg.get());
  bot.Wait(kEggTapGap);
  return true;
}

// The first source whose drop flag is set wins, without a touch test. If the caller then finds it
// unreachable, later sources are not tried in that call.
GameObject* DraggableSource(const OfferedIngredients& o) {
  if (o.plate && o.plate->canDrop) return o.plate->gameObject();
  if (o.bowl && o.bowl->candrop) return o.bowl->gameObject();
  if (o.hotBowl && o.hotBowl->canDrop) return o.hotBowl->gameObject();
  if (o.tray && o.tray->dropFoodNeedCreateItem && o.tray->dropFoodNeedCreateItem->Candrop)
    return o.tray->dropFoodNeedCreateItem->gameObject();
  return nullptr;
}

}  // namespace

std::optional<Vec2> PointOf(const GameObject* o) { return o ? Autoplay::CenterOf(o) : std::nullopt; }

OfferedIngredients OfferedBy(const StepViewBase& view) {
  OfferedIngredients o;
  o.plate = view.Offered<DropPlateFoodItem>();
  o.bowl = view.Offered<FoodType_Three>();
  o.tray = view.Offered<FoodType_Four>();
  o.hotBowl = view.Offered<FoodType_Seven>();
  o.relish = view.Offered<RelishDishHolder>();
  if (auto* egg = view.Offered<Animation_Egg>()) o.egg = egg->gameObject()->weak();
  return o;
}

bool AddOfferedIngredient(Autoplay& bot, Vec2 target, const OfferedIngredients& offered) {
  if (PlayRelishDish(bot, target, offered.relish)) return true;
  if (TapEgg(bot, offered.egg)) return true;
  GameObject* source = DraggableSource(offered);
  if (!source || !bot.Touchable(source)) return false;
  bot.Drag(*PointOf(source), target, 0.6f);
  bot.Wait(0.4f);
  return true;
}

bool TapLiveButton(Autoplay& bot, Button* button, bool live) {
  if (!button || !live || !bot.Touchable(button->gameObject())) return false;
  bot.TapObject(button->gameObject());
  bot.Wait(0.5f);
  return true;
}

}  // namespace lp::app
