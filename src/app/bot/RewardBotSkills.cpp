#include "app/bot/BotSkills.h"
#include "app/Autoplay.h"

namespace lp::app {

void RegisterRewardBotSkills() {}

}  // namespace lp::app
