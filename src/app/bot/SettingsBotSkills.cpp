#include "app/bot/BotSkills.h"
#include "app/Autoplay.h"

namespace lp::app {

void RegisterSettingsBotSkills() {}

}  // namespace lp::app
