#include "app/bot/BotSkills.h"
#include "app/Autoplay.h"

namespace lp::app {

void RegisterSavingPotBotSkills() {}

}  // namespace lp::app
