// The bot at the deep fryer and the oven, through the same touches as a
// person: the switch or button when its hint pulses, each raw piece dragged
// from the plate into the basket or onto the tray, and now and then a shake.
#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/pot/BackViewComponent.h"
#include "cooking/pot/FriedTuckNet.h"
#include "cooking/pot/FriedViewComponent.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "engine/scene/GameObject.h"

namespace lp::app {
namespace {

bool DragOnto(Autoplay& bot, GameObject* from, GameObject* to) {
  auto a = Autoplay::CenterOf(from);
  auto b = Autoplay::CenterOf(to);
  if (!a || !b) return false;
  bot.Drag(*a, *b, 0.4f);
  return true;
}

bool Pulsing(const TweenPtr& hint) { return hint && hint->IsPlaying(); }

bool FriedSkill(Autoplay& bot, GameObject& view) {
  auto* fryer = view.GetComponent<FriedViewComponent>();
  if (!fryer || !fryer->StepRunning()) return false;
  if (fryer->switchHint.Pulsing() && fryer->btn_Switch && bot.Touchable(fryer->btn_Switch))
    return bot.TapObject(fryer->btn_Switch);
  for (DropPlateFoodItem* piece : fryer->dropPlateFoodItems)
    if (piece && piece->canDrop && piece->gameObject()->activeInHierarchy() && DragOnto(bot, piece->gameObject(), fryer->rect_TuckNet))
      return true;
  FriedTuckNet* basket = fryer->friedTuckNet;
  if (basket && !fryer->pause && fryer->bar.CanShake() && !basket->Shaking() && bot.rng()() % 3 == 0) {
    if (auto c = Autoplay::CenterOf(fryer->rect_TuckNet)) {
      bot.Swipe(*c + Vec2{0, 50}, *c + Vec2{0, -50}, 0.2f);
      return true;
    }
  }
  bot.Wait(0.25f);
  return true;
}

bool BackSkill(Autoplay& bot, GameObject& view) {
  auto* oven = view.GetComponent<BackViewComponent>();
  if (!oven || !oven->StepRunning()) return false;
  DropPlateFoodItem* food = oven->dropPlateFoodItem;
  if (food && food->canDrop && food->gameObject()->activeInHierarchy() && DragOnto(bot, food->gameObject(), oven->trans_Tray))
    return true;
  if (Pulsing(oven->btn_TipsTween) && oven->btn_Unlock && bot.Touchable(oven->btn_Unlock))
    return bot.TapObject(oven->btn_Unlock);
  bot.Wait(0.25f);
  return true;
}

}  // namespace

void RegisterFryerOvenBotSkills() {
  Autoplay::RegisterSkill("UIFried_Panel", FriedSkill);
  Autoplay::RegisterSkill("UIBack_Panel", BackSkill);
}

}  // namespace lp::app
