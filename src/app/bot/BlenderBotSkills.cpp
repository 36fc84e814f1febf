// The bot at the blender, played through touches as a person plays it: drag
// each ingredient (the plate's food or a pouring bowl) into the jug, then press
// the blender's button once it pulses, and watch it pour into the bowl.
#include <optional>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "app/bot/IngredientBot.h"
#include "cooking/stove/BlenderComponent.h"
#include "cooking/stove/BlenderStirringViewComponent.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace lp::app {
namespace {

bool BlenderSkill(Autoplay& bot, GameObject& view) {
  auto* blender = view.GetComponent<BlenderStirringViewComponent>();
  if (!blender || !blender->blenderComponent || !blender->StepRunning()) return false;
  BlenderComponent* machine = blender->blenderComponent;
  std::optional<Vec2> jugAt = machine->trans_ImgBlender ? Autoplay::CenterOf(machine->trans_ImgBlender) : std::nullopt;
  if (!jugAt) return false;
  if (AddOfferedIngredient(bot, *jugAt + Vec2{0, 60}, OfferedBy(*blender))) return true;
  if (TapLiveButton(bot, machine->btn_UnLock, machine->canClick && !machine->stirStart)) return true;
  bot.Wait(0.25f);
  return true;
}

}  // namespace

void RegisterBlenderBotSkills() { Autoplay::RegisterSkill("UIBlenderStirring_Panel", BlenderSkill); }

}  // namespace lp::app
