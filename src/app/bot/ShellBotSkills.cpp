// The bot over the shell's views and the tutorial: confirm the message popup,
// wait out the loading overlay, press the control the tutorial lights.
#include <string>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "shell/Tips_PopupComponent.h"
#include "tutorial/GuideComponent.h"

namespace lp::app {
namespace {

// The message popup: confirm once it takes clicks.
bool PopupSkill(Autoplay& bot, GameObject& view) {
  auto* popup = view.GetComponent<Tips_PopupComponent>();
  if (!popup || !popup->canClick) {
    bot.Wait(0.2f);
    return true;
  }
  const char* layout = popup->ShowAds() ? "Had_Ads" : "Bg";
  for (const char* b : {"Btn_Confirm_Mid", "Btn_Confirm_Left"}) {
    GameObject* o = view.Find(std::string(layout) + "/" + b);
    if (o && o->activeInHierarchy()) return bot.TapObject(o);
  }
  return false;
}

// The tutorial: press the lit control.
bool GuideSkill(Autoplay& bot, GameObject& view) {
  auto* guide = view.GetComponent<GuideComponent>();
  if (!guide || !guide->followImg) return false;
  return bot.TapObject(guide->followImg->gameObject());
}

}  // namespace

void RegisterShellBotSkills() {
  Autoplay::RegisterSkill("UITips_Popup_Panel", PopupSkill);
  Autoplay::RegisterSkill("UIGuide_Panel", GuideSkill);
  Autoplay::RegisterSkill("UILoading_Panel", [](Autoplay& bot, GameObject&) {
    bot.Wait(0.2f);
    return true;
  });
}

}  // namespace lp::app
