// What the autoplay bot knows of each view, one file per group of views.
#include "app/bot/BotSkills.h"

namespace lp::app {

void RegisterBotSkills() {
  RegisterRestaurantBotSkills();
  RegisterPrepBotSkills();
  RegisterGrillBotSkills();
  RegisterPotBotSkills();
  RegisterFreezerBotSkills();
  RegisterFryerOvenBotSkills();
  RegisterPacketStuffingBotSkills();
  RegisterBlenderBotSkills();
  RegisterNoodleBotSkills();
  RegisterShellBotSkills();
  RegisterShopBotSkills();
  RegisterRewardBotSkills();
  RegisterSavingPotBotSkills();
  RegisterSettingsBotSkills();
  RegisterInfoBotSkills();
  RegisterStoveBotSkills();
}

}  // namespace lp::app
