/*
 * Lets the autoplay bot use the shop and the free-food popup until it leaves them, then checks
 * what it gained. BotUntil alternates one bot tick with one game frame, so the bot acts on views
 * that keep moving.
 */
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "meta/shop/ShopFixture.h"

namespace lp {
namespace {

// The bot's shop skills, driving the real views through touches.
class ShopBotTest : public test::ShopFixture {
 protected:
  bool ChineseLine() const override { return true; }
  void SetUp() override {
    ShopFixture::SetUp();
    Host().videoSeconds = 0.2f;
    app::RegisterBotSkills();  // the message popup's skill as well
    bot = std::make_unique<app::Autoplay>(game->engine(), 7);
  }
  // Lets the bot play until `done` or `limit` seconds.
  bool BotUntil(const std::function<bool()>& done, float limit) {
    // The limit is counted in frames, so 40 seconds allow 2400 ticks. The condition is asked
    // before each tick and once more after the last.
    for (int i = 0, n = static_cast<int>(limit * 60); i < n; ++i) {
      if (done()) return true;
      bot->Tick(1 / 60.0f);
      Frames(1);
    }
    return done();
  }
  std::unique_ptr<app::Autoplay> bot;
};

TEST_F(ShopBotTest, ClaimsTodayWatchesTheVideosOnOfferAndLeaves) {
  Bag()->FreeFoodInfo(9)->Count = 6;  // ready to claim
  OpenShop();
  const int gold = Bag()->Gold();
  ASSERT_TRUE(BotUntil([this] { return !ui().IsShown(UIType::ShoppingView); }, 40));
  EXPECT_EQ(Bag()->UserLastSignDay(), 1);
  EXPECT_TRUE(Bag()->UserIsUnLockFoodId(9)) << "the ready card was claimed";
  // One video each: the three-minute rest that follows is longer than the 40 seconds given to the
  // bot.
  for (int dish : {5, 10, 16}) EXPECT_EQ(Bag()->FreeFoodInfo(dish)->Count, 1) << dish;
  EXPECT_GE(Bag()->Gold(), gold + 15);
  EXPECT_TRUE(ui().IsShown(UIType::MainView));
}

TEST_F(ShopBotTest, LeavesThePopupWhenNoVideoComes) {
  Host().videoReady = false;
  OpenCounter();
  ui().ShowByKey(UIType::UITips_FreeFoodView);
  Popup()->SetData(true);
  ASSERT_TRUE(BotUntil([this] { return !ui().IsShown(UIType::UITips_FreeFoodView); }, 40));
  EXPECT_FALSE(PopupShown()) << "each 'no video' message was answered";
  for (int dish : {5, 9, 10, 16}) EXPECT_EQ(Bag()->FreeFoodInfo(dish)->Count, 0);
}

}  // namespace
}  // namespace lp
