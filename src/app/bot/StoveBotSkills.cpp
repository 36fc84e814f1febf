// The bot at the stove: the stir-fry and the manual stirring, played through
// touches as a person plays them (light the fire, drag each ingredient in,
// shake or pour the relish dishes, tap the egg twice, stir until the bar is
// full, switch off).
#include <optional>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "app/bot/IngredientBot.h"
#include "cooking/stove/ManualStirViewComponent.h"
#include "cooking/stove/StirFryViewComponent.h"
#include "cooking/toolkit/DropStirTool.h"
#include "cooking/toolkit/ShovelComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace lp::app {
namespace {

// Seconds of one stirring drag.
constexpr float kStirDrag = 2.0f;

bool StirFrySkill(Autoplay& bot, GameObject& view) {
  auto* fry = view.GetComponent<StirFryViewComponent>();
  if (!fry || !fry->wok || !fry->StepRunning()) return false;
  WokBoard* wok = fry->wok;
  auto wokAt = PointOf(wok->gameObject());
  auto switchAt = PointOf(wok->btn_Switch);
  if (!wokAt || !switchAt) return false;
  // The fire: lit to start and whenever it went out, switched off once the food is done.
  const bool hinting = wok->switchHint.Pulsing();
  if (hinting && (fry->cookFinsh || !wok->isOpenFire())) {
    bot.TapObject(wok->btn_Switch);
    bot.Wait(0.6f);
    return true;
  }
  Vec2 target = *wokAt + Vec2{-40, 10};
  if (AddOfferedIngredient(bot, target, OfferedBy(*fry))) return true;
  ShovelComponent* spatula = fry->shovelComponent;
  if (spatula && spatula->canDrop && Autoplay::Settled(spatula->gameObject()) && bot.Touchable(spatula->gameObject())) {
    Vec2 from = *PointOf(spatula->gameObject());
    bot.Drag(from, *wokAt + Vec2{-150, -30}, kStirDrag);
    return true;
  }
  bot.Wait(0.25f);
  return true;
}

bool ManualStirSkill(Autoplay& bot, GameObject& view) {
  auto* stir = view.GetComponent<ManualStirViewComponent>();
  if (!stir || !stir->trans_Bowl || !stir->StepRunning()) return false;
  auto bowlAt = PointOf(stir->trans_Bowl);
  if (!bowlAt) return false;
  Vec2 target = *bowlAt + Vec2{0, -30};
  if (AddOfferedIngredient(bot, target, OfferedBy(*stir))) return true;
  DropStirTool* tool = stir->dropStirTool;
  if (tool && tool->CanDrop && Autoplay::Settled(tool->gameObject()) && bot.Touchable(tool->gameObject())) {
    Vec2 from = *PointOf(tool->gameObject());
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
