// What the autoplay bot knows of the info popups: it shares the counter's
// picture once and closes the share popup, gives the rating five stars, closes
// the about popup and waits out the start-up notice.
#include <cmath>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "meta/info/Tips_AppraiseComponent.h"
#include "meta/info/Tips_ShareComponent.h"
#include "player/UserBagcomponent.h"

namespace lp::app {
namespace {

bool WaitABit(Autoplay& bot) {
  bot.Wait(0.3f);
  return true;
}

// Taps the first of the buttons a finger can reach; waits when none can be.
bool TapFirst(Autoplay& bot, GameObject& view, std::initializer_list<const char*> paths) {
  for (const char* path : paths)
    if (GameObject* b = view.Find(path); bot.Touchable(b)) return bot.TapObject(b);
  return WaitABit(bot);
}

bool ShareSkill(Autoplay& bot, GameObject& view) {
  auto* popup = view.GetComponent<Tips_ShareComponent>();
  if (!popup || !popup->CanClick() || !Autoplay::Settled(view.Find("Bg"))) return WaitABit(bot);
  bool shared = UserBagcomponent::Instan && !UserBagcomponent::Instan->UserCanShare();
  if (!shared) return TapFirst(bot, view, {"Bg/Btn_Share_EN", "Bg/Btn_Share_CN", "Btn_Close"});
  return TapFirst(bot, view, {"Btn_Close"});
}

bool AppraiseSkill(Autoplay& bot, GameObject& view) {
  auto* popup = view.GetComponent<Tips_AppraiseComponent>();
  if (!popup || !popup->CanClick() || !Autoplay::Settled(view.Find("Img_Mask/Bg"))) return WaitABit(bot);
  // Five stars; once rated (or while the host's rating runs long), close.
  if (!UserBagcomponent::UserHasAppraise() && !popup->WaitingForHost())
    return TapFirst(bot, view, {"Img_Mask/Bg/Btn_Five", "Img_Mask/Bg/Btn_Close"});
  return TapFirst(bot, view, {"Img_Mask/Bg/Btn_Close"});
}

bool AboutSkill(Autoplay& bot, GameObject& view) {
  if (!Autoplay::Settled(view.Find("Img_Bg"))) return WaitABit(bot);
  return TapFirst(bot, view, {"Img_Bg/Btn_Close"});
}

}  // namespace

void RegisterInfoBotSkills() {
  Autoplay::RegisterSkill("UITips_Share_Panel", ShareSkill);
  Autoplay::RegisterSkill("UITips_Appraise_Panel", AppraiseSkill);
  Autoplay::RegisterSkill("UITips_AboutUs_Panel", AboutSkill);
  // The notice closes itself after 2.5 s.
  Autoplay::RegisterSkill("UITips_Copyright_Panel", [](Autoplay& bot, GameObject&) {
    bot.Wait(0.5f);
    return true;
  });
}

}  // namespace lp::app
