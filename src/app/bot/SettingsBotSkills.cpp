// The bot in the settings popup: it leaves the sound as it is and closes.
#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "engine/scene/GameObject.h"
#include "meta/settings/Tips_SettingComponent.h"

namespace lp::app {

void RegisterSettingsBotSkills() {
  Autoplay::RegisterSkill("UITips_Setting_Panel", [](Autoplay& bot, GameObject& view) {
    auto* settings = view.GetComponent<Tips_SettingComponent>();
    if (!settings || !settings->canClick) {
      bot.Wait(0.2f);
      return true;
    }
    if (!bot.TapObject(view.Find("Img_Bg/Btn_Close"))) bot.Wait(0.2f);  // still popping open
    return true;
  });
}

}  // namespace lp::app
