// A returning player's counter, played by the bot through the real input path:
// the customers order from what the plates hold, and the bot sells it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "player/UserBagcomponent.h"
#include "restaurant/MainViewComponnent.h"
#include "restaurant/PersonClient.h"
#include "restaurant/PersonClientControl.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"

namespace lp {
namespace {

constexpr int kFries = 3;

class CounterPlay : public test::GameFixture {
 protected:
  // Leaves the first run with the tutorial done and three plates of fries in
  // the store, then starts the game again on that data folder.
  void SetUp() override {
    GameFixture::SetUp();
    for (int i = 0; i < 3; ++i) UserBagcomponent::Instan->AddFoodInBag(kFries);
    game->engine().prefs().SetInt("Guide", 4);
    ASSERT_TRUE(game->engine().prefs().Save());
    game.reset();
    app::Options o = MakeOptions();
    o.dataDir = dataDir;
    game = std::make_unique<app::GameApp>(o);
    ASSERT_TRUE(game->Start());
  }

  int FriesOnPlates() const {
    int n = 0;
    for (auto [slot, dish] : UserBagcomponent::Instan->UserFoodIdBag()) n += dish == kFries ? 1 : 0;
    return n;
  }

  // Each frame: a new customer's order (and whether fries were on a plate
  // then), and each customer who has eaten and paid.
  void Watch() {
    auto* main = UIComponent::Instan->GetView<MainViewComponnent>(UIType::MainView);
    if (!main || !main->PersonClientControl) return;
    auto& present = main->PersonClientControl->currentShowPersonlist;
    // Customers come from a pool: one that left and comes back is a new customer.
    auto gone = [&](PersonClient* c) { return std::find(present.begin(), present.end(), c) == present.end(); };
    seen.erase(std::remove_if(seen.begin(), seen.end(), gone), seen.end());
    paid.erase(std::remove_if(paid.begin(), paid.end(), gone), paid.end());
    for (PersonClient* c : present) {
      if (!c || !c->CurrentFoodData) continue;
      if (std::find(seen.begin(), seen.end(), c) == seen.end()) {
        seen.push_back(c);
        if (FriesOnPlates() > 0) ordersWhileFriesOut.push_back(c->CurrentFoodData->Id);
      }
      if (c->isEatingFinsh && std::find(paid.begin(), paid.end(), c) == paid.end()) {
        paid.push_back(c);
        if (c->CurrentFoodData->Id == kFries) ++friesSold;
      }
    }
  }
  std::vector<PersonClient*> seen, paid;
  std::vector<int> ordersWhileFriesOut;
  int friesSold = 0;
};

TEST_F(CounterPlay, WithThreePlatesOfFriesCustomersOrderFriesAndTheBotSellsAllThree) {
  ASSERT_EQ(FriesOnPlates(), 3);
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 5);
  for (int frame = 0; frame < 60 * 180 && friesSold < 3; ++frame) {
    bot.Tick(1 / 60.0f);
    game->StepFrame();
    Watch();
  }
  EXPECT_EQ(friesSold, 3) << "orders while fries were out: " << ::testing::PrintToString(ordersWhileFriesOut);
  ASSERT_GE(ordersWhileFriesOut.size(), 3u);
  for (int order : ordersWhileFriesOut) EXPECT_EQ(order, kFries);
  EXPECT_EQ(FriesOnPlates(), 0);
}

}  // namespace
}  // namespace lp
