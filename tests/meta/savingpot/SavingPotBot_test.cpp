// The bot's skills for the saving pot pages, through the real input path: it
// empties a full pot, reads on past the explanation and always gets out.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "support/PopupFixture.h"

namespace lp {
namespace {

class SavingPotBotTest : public test::PopupFixture {
 protected:
  // Lets the bot play until `done` holds or `limit` seconds pass.
  bool BotUntil(const std::function<bool()>& done, float limit) {
    app::RegisterBotSkills();  // the message popup too
    app::Autoplay bot(game->engine(), 3);
    for (int i = 0, n = static_cast<int>(limit * 60); i < n && !done(); ++i) {
      bot.Tick(1 / 60.0f);
      game->StepFrame();
    }
    return done();
  }
};

TEST_F(SavingPotBotTest, TheBotEmptiesAFullPotAndThenLeaves) {
  bag().SetUserHadOpenSavingPotView(true);
  bag().SetSavingPotGoldNum(10);
  ui().ShowByKey(UIType::Tips_SavingPotView);
  EXPECT_TRUE(BotUntil([this] { return !Shown(UIType::Tips_SavingPotView); }, 20));
  EXPECT_EQ(bag().SavePotLevel(), 2);
}

TEST_F(SavingPotBotTest, TheBotReadsOnPastTheExplanationAndClosesAPotThatIsNotFull) {
  ui().ShowByKey(UIType::UITips_SavingPotExplainView);
  EXPECT_TRUE(BotUntil([this] { return Shown(UIType::Tips_SavingPotView); }, 5));
  EXPECT_TRUE(BotUntil([this] { return !Shown(UIType::Tips_SavingPotView); }, 5));
  EXPECT_EQ(bag().SavePotLevel(), 1);
}

TEST_F(SavingPotBotTest, WithoutAVideoTheBotTriesOnceAndLeaves) {
  hostSettings().videoReady = false;
  bag().SetSavePotLevel(2);
  bag().SetSavingPotGoldNum(30);
  ui().ShowByKey(UIType::Tips_SavingPotView);
  EXPECT_TRUE(BotUntil([this] { return !Shown(UIType::Tips_SavingPotView) && !MessageShown(); }, 10));
  EXPECT_EQ(bag().SavePotLevel(), 2);
}

}  // namespace
}  // namespace lp
