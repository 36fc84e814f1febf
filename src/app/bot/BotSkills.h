#pragma once
// The bot's skills, one registration per group of views (see Autoplay.h).
namespace lp::app {

void RegisterBotSkills();          // home, counter, menu, cooking stations, shell popups
void RegisterShopBotSkills();      // shop, sign-in, free food
void RegisterRewardBotSkills();    // receive gold, turntable
void RegisterSavingPotBotSkills(); // saving pot and its explanation
void RegisterSettingsBotSkills();  // settings
void RegisterInfoBotSkills();      // about, rating, notice, share

}  // namespace lp::app
