// A first session from an empty data folder, played by the bot through the real
// input path with the tutorial on: the first two orders, the four guide steps,
// and dish 1 chopped, plated, served, eaten and paid.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "data/ReadExcelHelper.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "player/UserBagcomponent.h"
#include "restaurant/MainViewComponnent.h"
#include "restaurant/PersonClient.h"
#include "restaurant/PersonClientControl.h"
#include "shell/GameConst.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"

namespace lp {
namespace {

class PlayThrough : public test::GameFixture {
 protected:
  // Watches the game each frame for what the first session must show.
  void Watch() {
    if (auto* main = UIComponent::Instan->GetView<MainViewComponnent>(UIType::MainView);
        main && main->PersonClientControl) {
      auto& present = main->PersonClientControl->currentShowPersonlist;
      // Customers come from a pool: one that left and comes back is a new customer.
      seen.erase(std::remove_if(seen.begin(), seen.end(),
                                [&](PersonClient* c) { return std::find(present.begin(), present.end(), c) == present.end(); }),
                 seen.end());
      for (PersonClient* c : present)
        if (c && c->CurrentFoodData && std::find(seen.begin(), seen.end(), c) == seen.end()) {
          seen.push_back(c);
          orders.push_back(c->CurrentFoodData->Id);
          guideAtOrder.push_back(GameConst::CurrentGuideStepId);
        }
    }
    if (guideSteps.empty() || guideSteps.back() != GameConst::CurrentGuideStepId)
      if (GameConst::CurrentGuideStepId > 0) guideSteps.push_back(GameConst::CurrentGuideStepId);
    Prefs& store = game->engine().prefs();
    std::string bag = store.GetString("UserFoodDataBag", "");
    if (!bag.empty() && bag != lastBag) bagHistory.push_back(lastBag = bag);
    int gold = UserBagcomponent::Instan->Gold();
    if (gold != lastGold) {
      goldSteps.push_back(gold - lastGold);
      lastGold = gold;
    }
  }
  std::vector<PersonClient*> seen;
  std::vector<int> orders, guideAtOrder, guideSteps, goldSteps;
  std::vector<std::string> bagHistory;
  std::string lastBag;
  int lastGold = 0;
};

TEST_F(PlayThrough, FirstSessionServesDishOneThroughTheTutorial) {
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 7);
  const int sellPrice = ReadExcelHelper::Instacne->GetFoodDataById(1)->SellPrice;
  int frame = 0;
  auto sold = [&] { return std::find(goldSteps.begin(), goldSteps.end(), sellPrice) != goldSteps.end(); };
  for (; frame < 60 * 240 && (guideSteps.size() < 4 || !sold() || orders.size() < 2); ++frame) {
    bot.Tick(1 / 60.0f);
    game->StepFrame();
    Watch();
  }
  ASSERT_GE(orders.size(), 2u) << "frames " << frame << ", guide steps " << ::testing::PrintToString(guideSteps) << ", gold steps " << ::testing::PrintToString(goldSteps);
  EXPECT_EQ(orders[0], 1);
  // The second customer orders dish 2 while the tutorial runs; a quick player
  // finishes the tutorial (customers wait while other views are open) before
  // the second customer comes, and then it orders freely.
  if (guideAtOrder[1] < 4) EXPECT_EQ(orders[1], 2);
  else EXPECT_NE(orders[1], 0);
  EXPECT_EQ(guideSteps, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(game->engine().prefs().GetInt("Guide", 0), 4);
  // Dish 1 reached a plate (the bag's first slot), then left it when served.
  ASSERT_FALSE(bagHistory.empty());
  EXPECT_NE(bagHistory.front().find('1'), std::string::npos) << bagHistory.front();
  EXPECT_GE(game->engine().prefs().GetInt("CookFoodCount", 0), 1);
  // The first sale pays dish 1's price (the bot may have claimed the day's
  // sign-in gold before it).
  ASSERT_FALSE(goldSteps.empty());
  EXPECT_NE(std::find(goldSteps.begin(), goldSteps.end(), sellPrice), goldSteps.end())
      << ::testing::PrintToString(goldSteps);
  EXPECT_GE(UserBagcomponent::Instan->SavingPotAllGoldNum(), sellPrice);  // the pot got its copy
}

}  // namespace
}  // namespace lp
