// The bot at the noodle press, played through touches as a person plays it:
// drag the dough from the plate into the press's barrel, then tap the press's
// button each time it pulses, until the plate under the press is full.
#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "app/bot/IngredientBot.h"
#include "cooking/stove/NoodlePress.h"
#include "cooking/stove/PressureNoodleViewComponent.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace lp::app {
namespace {

// The barrel sits above the middle of the press's stand (design px run downward).
constexpr Vec2 kBarrelAboveCentre{0, 60};

bool PressureNoodleSkill(Autoplay& bot, GameObject& view) {
  auto* noodles = view.GetComponent<PressureNoodleViewComponent>();
  if (!noodles || !noodles->StepRunning() || !noodles->noodlePress) return false;
  NoodlePress* press = noodles->noodlePress;
  auto stand = PointOf(press->trans_Body);
  if (!stand) return false;
  OfferedIngredients dough;
  dough.plate = noodles->dropPlateFoodItem;
  if (AddOfferedIngredient(bot, *stand - kBarrelAboveCentre, dough)) return true;
  if (TapLiveButton(bot, press->btn_Unlock, press->CanCreate())) return true;
  bot.Wait(0.25f);
  return true;
}

}  // namespace

void RegisterNoodleBotSkills() { Autoplay::RegisterSkill("UIPressureNoodle_Panel", PressureNoodleSkill); }

}  // namespace lp::app
