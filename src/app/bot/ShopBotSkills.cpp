#include "app/bot/BotSkills.h"
#include "app/Autoplay.h"

namespace lp::app {

void RegisterShopBotSkills() {}

}  // namespace lp::app
