#include "app/bot/BotSkills.h"
#include "app/Autoplay.h"

namespace lp::app {

void RegisterInfoBotSkills() {}

}  // namespace lp::app
