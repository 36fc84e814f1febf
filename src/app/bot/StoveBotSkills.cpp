// The bot at the stove: the stir-fry and the manual stirring, played through
// touches as a person plays them (light the fire, drag each ingredient in,
// shake or pour the relish dishes, tap the egg twice, stir until the bar is
// full, switch off).
#include <memory>
#include <cmath>
#include <optional>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/stove/ManualStirViewComponent.h"
#include "cooking/stove/StirFryViewComponent.h"
#include "cooking/toolkit/Animation_Egg.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/DropRelishDishItem.h"
#include "cooking/toolkit/DropStirTool.h"
#include "cooking/toolkit/FoodType_Four.h"
#include "cooking/toolkit/FoodType_Seven.h"
#include "cooking/toolkit/FoodType_Three.h"
#include "cooking/toolkit/Five_RelishDishItem.h"
#include "cooking/toolkit/Three_RelishDishItem.h"
#include "cooking/toolkit/ShovelComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace lp::app {
namespace {

// Seconds of one stirring drag, and of dragging a seasoning back and forth over the food.
constexpr float kStirDrag = 2.0f;
constexpr float kShakeDrag = 5.0f;
constexpr float kEggTapGap = 0.9f;

std::optional<Vec2> Point(const GameObject* o) { return o ? Autoplay::CenterOf(o) : std::nullopt; }

// From `from` across the vessel to a little past its centre on the far side.
Vec2 AcrossFrom(Vec2 from, Vec2 vessel, float reach) {
  Vec2 d = vessel - from;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  return len < 1 ? vessel : vessel + d * (reach / len);
}

// Drags whichever ingredient waits for the player onto `target`; true when it acted.
bool AddIngredient(Autoplay& bot, Vec2 target, DropPlateFoodItem* plate, FoodType_Three* bowl,
                   FoodType_Four* tray, FoodType_Seven* hotBowl, RelishDishHolder* relish,
                   const std::weak_ptr<GameObject>& eggObject) {
  if (relish && relish->gameObject()->activeInHierarchy())
    for (DropRelishDishItem* dish : relish->dishes())
      if (dish->CanDrop && dish->gameObject()->activeInHierarchy() && bot.Touchable(dish->gameObject())) {
        Vec2 from = *Point(dish->gameObject());
        if (dish->isKeli) bot.Drag(from, AcrossFrom(from, target, 60), kShakeDrag);  // shaken over the food
        else bot.Drag(from, target, 0.6f);
        bot.Wait(0.5f);
        return true;
      }
  if (auto egg = eggObject.lock(); egg && egg->activeInHierarchy()) {
    auto* item = egg->GetComponent<Animation_Egg>();
    if (item && item->clickCount < Animation_Egg::kTapsNeeded && bot.Touchable(egg.get())) {
      bot.TapObject(egg.get());
      bot.Wait(kEggTapGap);
      return true;
    }
  }
  GameObject* source = nullptr;
  if (plate && plate->canDrop) source = plate->gameObject();
  else if (bowl && bowl->candrop) source = bowl->gameObject();
  else if (hotBowl && hotBowl->canDrop) source = hotBowl->gameObject();
  else if (tray && tray->dropFoodNeedCreateItem && tray->dropFoodNeedCreateItem->Candrop)
    source = tray->dropFoodNeedCreateItem->gameObject();
  if (!source || !bot.Touchable(source)) return false;
  bot.Drag(*Point(source), target, 0.6f);
  bot.Wait(0.4f);
  return true;
}

bool StirFrySkill(Autoplay& bot, GameObject& view) {
  auto* fry = view.GetComponent<StirFryViewComponent>();
  if (!fry || !fry->wok || !fry->StepRunning()) return false;
  WokBoard* wok = fry->wok;
  auto wokAt = Point(wok->gameObject());
  auto switchAt = Point(wok->btn_Switch);
  if (!wokAt || !switchAt) return false;
  // The fire: lit to start and whenever it went out, switched off once the food is done.
  const bool hinting = wok->switchHint.Pulsing();
  if (hinting && (fry->cookFinsh || !wok->isOpenFire())) {
    bot.TapObject(wok->btn_Switch);
    bot.Wait(0.6f);
    return true;
  }
  Vec2 target = *wokAt + Vec2{-40, 10};
  if (AddIngredient(bot, target, fry->dropPlateFoodItem, fry->foodType_Three, fry->foodType_Four,
                    fry->foodType_Seven, fry->five_RelishDishItem, fry->egg))
    return true;
  ShovelComponent* spatula = fry->shovelComponent;
  if (spatula && spatula->canDrop && Autoplay::Settled(spatula->gameObject()) && bot.Touchable(spatula->gameObject())) {
    Vec2 from = *Point(spatula->gameObject());
    bot.Drag(from, *wokAt + Vec2{-150, -30}, kStirDrag);
    return true;
  }
  bot.Wait(0.25f);
  return true;
}

bool ManualStirSkill(Autoplay& bot, GameObject& view) {
  auto* stir = view.GetComponent<ManualStirViewComponent>();
  if (!stir || !stir->trans_Bowl || !stir->StepRunning()) return false;
  auto bowlAt = Point(stir->trans_Bowl);
  if (!bowlAt) return false;
  Vec2 target = *bowlAt + Vec2{0, -30};
  if (AddIngredient(bot, target, stir->dropPlateFoodItem, stir->foodType_Three, stir->foodType_Four, nullptr,
                    stir->three_RelishDishItem, stir->egg))
    return true;
  DropStirTool* tool = stir->dropStirTool;
  if (tool && tool->CanDrop && Autoplay::Settled(tool->gameObject()) && bot.Touchable(tool->gameObject())) {
    Vec2 from = *Point(tool->gameObject());
    bot.Drag(from, *bowlAt + Vec2{-170, -20}, kStirDrag);
    return true;
  }
  bot.Wait(0.25f);
  return true;
}

}  // namespace

void RegisterStoveBotSkills() {
  Autoplay::RegisterSkill("UIStirFry_Panel", StirFrySkill);
  Autoplay::RegisterSkill("UIManualStirring_Panel", ManualStirSkill);
}

}  // namespace lp::app
