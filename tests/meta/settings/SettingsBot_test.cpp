// The bot's skill for the settings popup: it closes it and leaves the sound alone.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "support/PopupFixture.h"

namespace lp {
namespace {

class SettingsBotTest : public test::PopupFixture {};

TEST_F(SettingsBotTest, TheBotClosesTheSettings) {
  app::RegisterSettingsBotSkills();
  app::Autoplay bot(game->engine(), 5);
  ui().ShowByKey(UIType::UITips_SettingView);
  for (int i = 0; i < 5 * 60 && Shown(UIType::UITips_SettingView); ++i) {
    bot.Tick(1 / 60.0f);
    game->StepFrame();
  }
  EXPECT_FALSE(Shown(UIType::UITips_SettingView));
  EXPECT_TRUE(UserBagcomponent::Open_Voice());
}

}  // namespace
}  // namespace lp
