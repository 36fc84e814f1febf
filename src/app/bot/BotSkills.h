#pragma once
// The bot's skills, one registration per group of views (see Autoplay.h).
namespace lp::app {

void RegisterBotSkills();          // every group below
void RegisterRestaurantBotSkills(); // home, counter, menu, dish card
void RegisterPrepBotSkills();      // chopping board
void RegisterGrillBotSkills();     // skewers and the grill
void RegisterPotBotSkills();       // cooking pot
void RegisterFreezerBotSkills();   // freezer
void RegisterBlenderBotSkills();   // blender
void RegisterNoodleBotSkills();    // noodle press
void RegisterShellBotSkills();     // message popup, loading overlay, tutorial
void RegisterShopBotSkills();      // shop, sign-in, free food
void RegisterRewardBotSkills();    // receive gold, turntable
void RegisterSavingPotBotSkills(); // saving pot and its explanation
void RegisterSettingsBotSkills();  // settings
void RegisterInfoBotSkills();      // about, rating, notice, share
void RegisterStoveBotSkills();     // stir-fry, manual stirring
void RegisterFryerOvenBotSkills(); // deep fryer, oven
void RegisterPacketStuffingBotSkills(); // wrapping board and tray

}  // namespace lp::app
