// A player who rated the game in an earlier session comes back with nine
// dishes cooked and plays a quarter of an hour through the bot: the counter
// never asks for a rating again, however many dishes are cooked.
#include <gtest/gtest.h>

#include <memory>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "player/UserBagcomponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"

namespace lp {
namespace {

class RatedPlay : public test::GameFixture {};

TEST_F(RatedPlay, ARatedPlayerIsNotAskedToRateInFifteenMinutes) {
  UserBagcomponent::Instan->SetUserHasAppraise(true);
  UserBagcomponent::Instan->SetCookFoodCount(9);
  game.reset();  // the next session starts from the saved store
  app::Options o = MakeOptions();
  o.dataDir = dataDir;
  game = std::make_unique<app::GameApp>(o);
  ASSERT_TRUE(game->Start());
  ASSERT_TRUE(UserBagcomponent::UserHasAppraise());
  ASSERT_EQ(UserBagcomponent::CookCount(), 9);

  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 3);
  int askedAt = -1;
  for (int frame = 0; frame < 60 * 900 && askedAt < 0; ++frame) {
    bot.Tick(1 / 60.0f);
    game->StepFrame();
    if (UIComponent::Instan->IsShown(UIType::Tips_AppraiseView)) askedAt = UserBagcomponent::CookCount();
  }
  EXPECT_EQ(askedAt, -1) << "asked to rate at cook count " << askedAt;
  EXPECT_GE(UserBagcomponent::CookCount(), 12) << "the bot cooked past the first count the rotation looks at";
}

}  // namespace
}  // namespace lp
