// A week of play on the Chinese line by the bot, through the real input path:
// with the clock moved on a day at a time it signs in, spins the turntable,
// empties the saving pot, watches videos toward free dishes and shares a
// screenshot once, whenever the counter offers them.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "platform/DesktopHost.h"
#include "player/SystemTimeHelper.h"
#include "player/UserBagcomponent.h"
#include "shell/UIComponent.h"
#include "support/GameFixture.h"

namespace lp {
namespace {

class RewardsPlay : public test::GameFixture {
 protected:
  app::Options MakeOptions() const override {
    app::Options o = GameFixture::MakeOptions();
    o.line = "chinese";
    return o;
  }
};

TEST_F(RewardsPlay, TheBotTakesEveryRewardTheCounterOffers) {
  game->host().settings().videoSeconds = 0.5f;
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 11);
  const int64_t startOffset = SystemTimeHelper::ClockOffset();
  int freeVideos = 0, freeClaimed = 0;
  std::string days;
  // Seven days of four minutes each; the clock runs with the frames.
  for (int day = 0; day < 7; ++day) {
    for (int frame = 0; frame < 60 * 240; ++frame) {
      SystemTimeHelper::SetClockOffset(startOffset + day * 86400 + frame / 60);
      bot.Tick(1 / 60.0f);
      game->StepFrame();
    }
    // What was on screen at each day's end, for a failure message.
    days += "day " + std::to_string(day + 1) + ": " + testing::PrintToString(UIComponent::Instan->ShownViews()) + "\n";
  }
  SystemTimeHelper::SetClockOffset(startOffset);
  auto* bag = UserBagcomponent::Instan;
  for (const auto& [id, info] : bag->UserFreeFoodInfoDic()) {
    freeVideos += info.Count;
    freeClaimed += info.HadRecive ? 1 : 0;
  }
  EXPECT_EQ(bag->UserLastSignDay(), 7) << "one sign-in a day\n" << days;
  EXPECT_GT(bag->UserLastTurntableTimer(), 0) << "the turntable was spun";
  EXPECT_GE(bag->SavePotLevel(), 2) << "the saving pot was emptied";
  EXPECT_GT(freeVideos, 0) << "videos were watched toward free dishes";
  EXPECT_GT(freeClaimed, 0) << "a free dish was claimed";
  EXPECT_FALSE(bag->UserCanShare()) << "a screenshot was shared";
  EXPECT_GE(UserBagcomponent::CookCount(), 5) << "and the bot kept cooking";
}

}  // namespace
}  // namespace lp
