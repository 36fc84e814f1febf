// The bot at the blender, played through touches as a person plays it: drag
// each ingredient (the plate's food or a pouring bowl) into the jug, then press
// the blender's button once it pulses, and watch it pour into the bowl.
#include <optional>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/stove/BlenderComponent.h"
#include "cooking/stove/BlenderStirringViewComponent.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/FoodType_Seven.h"
#include "cooking/toolkit/FoodType_Three.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace lp::app {
namespace {

constexpr float kDragSeconds = 0.6f;

GameObject* WaitingIngredient(const BlenderStirringViewComponent& blender) {
  if (blender.dropPlateFoodItem && blender.dropPlateFoodItem->canDrop) return blender.dropPlateFoodItem->gameObject();
  if (blender.foodType_Seven && blender.foodType_Seven->canDrop) return blender.foodType_Seven->gameObject();
  if (blender.foodType_Three && blender.foodType_Three->candrop) return blender.foodType_Three->gameObject();
  return nullptr;
}

bool BlenderSkill(Autoplay& bot, GameObject& view) {
  auto* blender = view.GetComponent<BlenderStirringViewComponent>();
  if (!blender || !blender->blenderComponent || !blender->StepRunning()) return false;
  BlenderComponent* machine = blender->blenderComponent;
  std::optional<Vec2> jugAt = machine->trans_ImgBlender ? Autoplay::CenterOf(machine->trans_ImgBlender) : std::nullopt;
  if (!jugAt) return false;
  GameObject* ingredient = WaitingIngredient(*blender);
  if (ingredient && bot.Touchable(ingredient)) {
    bot.Drag(*Autoplay::CenterOf(ingredient), *jugAt + Vec2{0, 60}, kDragSeconds);
    bot.Wait(0.4f);
    return true;
  }
  GameObject* button = machine->btn_UnLock ? machine->btn_UnLock->gameObject() : nullptr;
  if (button && machine->canClick && !machine->stirStart && bot.Touchable(button)) {
    bot.TapObject(button);
    bot.Wait(0.5f);
    return true;
  }
  bot.Wait(0.25f);
  return true;
}

}  // namespace

void RegisterBlenderBotSkills() { Autoplay::RegisterSkill("UIBlenderStirring_Panel", BlenderSkill); }

}  // namespace lp::app
