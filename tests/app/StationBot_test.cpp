// The bot at the grater, the peeling board, the deep fryer and the oven: each
// opened for a dish's kind as the sequencer opens it, then played by the bot
// alone through the real touch path until the view hands back.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "data/CookFoodStepType.h"
#include "engine/runtime/Engine.h"
#include "shell/UIType.h"
#include "support/StepViewFixture.h"

namespace lp::test {
namespace {

struct StationCase {
  const char* what;
  const char* key;
  int dish;
  CookFoodStepType kind;
  float minSeconds;  // the mini-game cannot be over sooner (its start delay, the bar's time)
  float seconds;     // the bot is done well within this
};

void PrintTo(const StationCase& c, std::ostream* os) { *os << c.what; }

class StationBot : public StepViewFixture, public ::testing::WithParamInterface<StationCase> {};

TEST_P(StationBot, TheBotPlaysTheStationUntilItHandsBack) {
  const StationCase& c = GetParam();
  StepViewBase* view = OpenStepView<StepViewBase>(c.key, ArgsOf(c.dish, static_cast<int>(c.kind)));
  ASSERT_TRUE(view->StepRunning());
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 3);
  int frame = 0;
  for (; frame < static_cast<int>(c.seconds * 60) && view->StepRunning(); ++frame) {
    bot.Tick(1 / 60.0f);
    game->StepFrame();
  }
  EXPECT_FALSE(view->StepRunning()) << "after " << frame / 60 << " s: " << bot.Summary();
  // Finished, not left: the sequencer's view is back and the counter is not.
  EXPECT_FALSE(ui().IsShown(c.key));
  EXPECT_TRUE(ui().IsShown(UIType::StepMoveView)) << "after " << frame / 60.0f << " s";
  EXPECT_FALSE(ui().IsShown(UIType::MainView));
  EXPECT_GE(frame, static_cast<int>(c.minSeconds * 60)) << "finished too soon to have been played";
}

INSTANTIATE_TEST_SUITE_P(
    Stations, StationBot,
    ::testing::Values(
        StationCase{"grater_ice_block", "Step&ChopVegetables_Panel&Mediu", 14, CookFoodStepType::Grater, 3, 60},
        StationCase{"grater_cheese", "Step&ChopVegetables_Panel&Mediu", 16, CookFoodStepType::Grater, 3, 60},
        StationCase{"peel_potato", "Step&ChopVegetables_Panel&Mediu", 3, CookFoodStepType::Peel, 3, 60},
        StationCase{"peel_shrimp", "Step&ChopVegetables_Panel&Mediu", 16, CookFoodStepType::Peel, 3, 60},
        StationCase{"fryer_candy_dumplings", "Step&UIFried_Panel&Mediu", 17, CookFoodStepType::Fried, 22, 60},
        StationCase{"oven_flower_egg", "Step&UIBack_Panel&Mediu", 15, CookFoodStepType::Bake, 12, 40},
        StationCase{"oven_toast_egg_one_piece_a_plate", "Step&UIBack_Panel&Mediu", 4, CookFoodStepType::Bake, 12, 40},
        StationCase{"oven_cookies", "Step&UIBack_Panel&Mediu", 19, CookFoodStepType::Bake, 12, 40}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace lp::test
