// The bot at the pot: light the fire, lift the lid when it breathes, add each
// ingredient, stir with the spoon until it has stirred long enough, switch the
// fire off once the food is done and lift the lid a last time.
#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "app/bot/IngredientBot.h"
#include "cooking/pot/CookPotItem.h"
#include "cooking/pot/CookViewComponent.h"
#include "cooking/toolkit/DropStirTool.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace lp::app {
namespace {

constexpr float kStirDrag = 2.5f;

bool CookSkill(Autoplay& bot, GameObject& view) {
  auto* cook = view.GetComponent<CookViewComponent>();
  if (!cook || !cook->cookPotItem || !cook->btn_Switch || !cook->StepRunning()) return false;
  CookPotItem* pot = cook->cookPotItem;
  auto potAt = PointOf(pot->gameObject());
  if (!potAt) return false;
  // The fire: lit once the switch asks for it, switched off once the food is done.
  if (cook->switchHint.Pulsing() && (cook->finsh || !cook->ShowFire())) {
    bot.TapObject(cook->btn_Switch->gameObject());
    bot.Wait(0.6f);
    return true;
  }
  if (pot->potCoverCanOpen && pot->btn_PotCover && Autoplay::Settled(pot->btn_PotCover->gameObject())) {
    bot.TapObject(pot->btn_PotCover->gameObject());
    bot.Wait(0.9f);
    return true;
  }
  // Into the water, above the pot's front wall.
  const Vec2 water = *potAt + Vec2{0, 90};
  if (AddOfferedIngredient(bot, water, OfferedBy(*cook))) return true;
  DropStirTool* spoon = cook->dropStirTool;
  if (spoon && spoon->CanDrop && Autoplay::Settled(spoon->gameObject()) && bot.Touchable(spoon->gameObject())) {
    bot.Drag(*PointOf(spoon->gameObject()), water + Vec2{-180, 0}, kStirDrag);
    return true;
  }
  bot.Wait(0.25f);
  return true;
}

}  // namespace

void RegisterPotBotSkills() { Autoplay::RegisterSkill("UICook_Panel", CookSkill); }

}  // namespace lp::app
