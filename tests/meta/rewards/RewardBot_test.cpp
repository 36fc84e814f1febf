// The bot's skills for the two reward popups: it takes what is offered and
// always leaves the popup again.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "meta/rewards/RewardsFixture.h"
#include "meta/rewards/Tips_ReceiveGoldComponent.h"
#include "meta/rewards/Tips_TurntableComponent.h"

namespace lp {
namespace {

class RewardBotTest : public test::RewardsFixture {
 protected:
  std::string Line() const override { return "chinese"; }
  // Lets the bot play until the view is gone; true when it left in time.
  bool BotLeaves(const std::string& key, float limit) {
    // The skills are registered before the bot is created and starts to play.
    app::RegisterRewardBotSkills();
    app::RegisterBotSkills();  // the message popup
    app::Autoplay bot(game->engine(), 5);
    // The limit is in seconds and the bot plays 60 frames for each, so 20 s allow 1200 frames. In
    // each one the bot acts first and the game then steps.
    for (int i = 0, n = static_cast<int>(limit * 60); i < n; ++i) {
      if (!Shown(key)) return true;
      bot.Tick(1 / 60.0f);
      game->StepFrame();
    }
    // Looks once more after the loop, because the last frame may have been the one that closed the
    // view.
    return !Shown(key);
  }
};

// With a video ready the bot has to gain exactly 15 gold; without one it gains nothing but must
// still find its way out of the popup within 20 s.
TEST_F(RewardBotTest, TakesTheGoldWhenAVideoIsOfferedAndClosesOtherwise) {
  struct Case { bool ready; int gain; };
  for (Case c : {Case{true, 15}, Case{false, 0}}) {
    SCOPED_TRACE(c.ready);
    TearDown();
    SetUp();
    hostSettings().videoReady = c.ready;
    const int gold = bag().Gold();
    ASSERT_TRUE(RunUntil([this] { return Shown(Counter()->gameObject()->Find("Right/Btn_Video")); }, 2));
    ASSERT_TRUE(TapPath("UIMain_Panel/Right/Btn_Video"));
    ASSERT_TRUE(RunUntil([this] { return Shown(UIType::Tips_ReceiveGoldView); }, 1));
    ASSERT_TRUE(BotLeaves(UIType::Tips_ReceiveGoldView, 20));
    EXPECT_EQ(bag().Gold(), gold + c.gain);
  }
}

// Only the first case, with a video ready and no rest, may end in a spin. In the other two the bot
// has to leave with stamp and gold unchanged.
TEST_F(RewardBotTest, SpinsWhenReadyWaitsWhileSpinningAndClosesWhenResting) {
  struct Case { bool ready; bool resting; };
  for (Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "video " << c.ready << " resting " << c.resting);
    TearDown();
    SetUp();
    // A fixed seed makes the wheel's draw repeatable. The source is static and would outlive this
    // game, so each round clears it at its end.
    Tips_TurntableComponent::SeedSource = [] { return 1; };
    hostSettings().videoReady = c.ready;
    // A spin 10 s ago puts the wheel in its rest. It is set before the stamp is read, so the
    // comparison below sees only a new spin.
    if (c.resting) bag().SetUserLastTurntableTimer(Now() - 10);
    const int64_t stamp = bag().UserLastTurntableTimer();
    const int gold = bag().Gold();
    ASSERT_TRUE(TapPath("UIMain_Panel/Left/Turntable_Btn"));
    ASSERT_TRUE(RunUntil([this] { return Shown(UIType::UITips_TurntableView); }, 1));
    auto* wheel = ui().GetView<Tips_TurntableComponent>(UIType::UITips_TurntableView);
    ASSERT_TRUE(BotLeaves(UIType::UITips_TurntableView, 40));
    const bool spun = c.ready && !c.resting;
    EXPECT_EQ(bag().UserLastTurntableTimer() != stamp, spun) << "a spin ends in a rest";
    // The expected gain is read from the item the wheel drew, so the test does not depend on which
    // prize the seed gives.
    EXPECT_EQ(bag().Gold(), gold + (spun ? wheel->randomItem.ReviveGoldNum : 0));
    Tips_TurntableComponent::SeedSource = nullptr;
  }
}

}  // namespace
}  // namespace lp
