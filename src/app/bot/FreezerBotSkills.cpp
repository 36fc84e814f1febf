// The bot at the freezer: swipe the tray up into it, then turn the crank
// clockwise, a quarter turn per stroke, until the needle is at its end.
#include <cmath>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "app/bot/IngredientBot.h"
#include "cooking/pot/FreezerHandle.h"
#include "cooking/pot/FrozenViewComponent.h"
#include "engine/scene/GameObject.h"

namespace lp::app {
namespace {

constexpr float kCrankReach = 110;  // design px from the crank's centre
constexpr float kStrokeSeconds = 0.3f;

// The point at `degrees` (counter-clockwise from the right) around `centre`;
// design pixels run downward.
Vec2 Around(Vec2 centre, float degrees) {
  const float r = degrees * 3.14159265f / 180;
  return centre + Vec2{std::cos(r), -std::sin(r)} * kCrankReach;
}

bool FreezerSkill(Autoplay& bot, GameObject& view) {
  auto* freezer = view.GetComponent<FrozenViewComponent>();
  if (!freezer || !freezer->StepRunning() || freezer->finsh) return false;
  if (freezer->tipsTrayShow() && !freezer->trayMoving && freezer->trans_Tray) {
    auto tray = PointOf(freezer->trans_Tray);
    if (!tray) return false;
    bot.Swipe(*tray, *tray - Vec2{0, 200}, 0.4f);  // up the screen
    bot.Wait(0.3f);
    return true;
  }
  if (freezer->canDropHandle && freezer->trans_Handle) {
    auto crank = PointOf(freezer->trans_Handle);
    if (!crank) return false;
    // Clockwise: from a quarter to the next one down, where the last stroke ended.
    const float from = bot.Recall("freezer stroke", 90);
    bot.Drag(Around(*crank, from), Around(*crank, from - 90), kStrokeSeconds);
    bot.Remember("freezer stroke", std::fmod(from - 90 + 360, 360));
    return true;
  }
  bot.Wait(0.25f);
  return true;
}

}  // namespace

void RegisterFreezerBotSkills() { Autoplay::RegisterSkill("UIFrozen_Panel", FreezerSkill); }

}  // namespace lp::app
