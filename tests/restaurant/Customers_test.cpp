#include <gtest/gtest.h>

#include "CounterFixture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "restaurant/PersonPool.h"
#include "shell/GameConst.h"

namespace lp {
namespace {

class CustomersTest : public test::CounterFixture {};

TEST_F(CustomersTest, CustomersComeSevenSecondsAfterTheLastSatDownAndTheFirstTwoOrderTheTutorialDishes) {
  OpenCounter();
  PersonClient* first = SeatedCustomer(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->CurrentFoodData->Id, 1);
  EXPECT_EQ(first->currentIndex, 0);
  EXPECT_TRUE(first->isMan);  // Customer1: one of the two male models
  EXPECT_EQ(first->Animation()->AnimationName(), "stand_zuozi");
  Shot("counter_one.png");
  // The spawner's clock restarts when the bubble opens: nobody new for 7 s.
  auto& onScreen = Spawner()->currentShowPersonlist;
  Seconds(6.9f);
  EXPECT_EQ(onScreen.size(), 1u);
  Seconds(0.2f);
  ASSERT_EQ(onScreen.size(), 2u);
  PersonClient* second = onScreen[1];
  EXPECT_TRUE(second->enter);
  EXPECT_EQ(second->CurrentFoodData->Id, 2);
  EXPECT_EQ(second->currentIndex, 1);
  EXPECT_FALSE(second->HitAreaOn());  // walking: plates cannot be dropped on it
  EXPECT_EQ(second->Animation()->AnimationName(), "walk");
  EXPECT_FALSE(second->Animation()->flipX());
}

// Three customers sent at once, for the screenshot of a full counter.
TEST_F(CustomersTest, AFullCounterSeatsThreeCustomersOnTheirOwnSeats) {
  Bag()->AddFoodInBag(1);
  Bag()->AddFoodInBag(3);
  OpenCounter();
  Frames(1);
  Spawner()->OnCreatePersonClient();
  Spawner()->OnCreatePersonClient();
  for (size_t n = 0; n < 3; ++n) ASSERT_NE(SeatedCustomer(n), nullptr) << n;
  Seconds(6);  // colours on the bars
  Shot("counter_three.png");
  auto& list = Spawner()->currentShowPersonlist;
  for (int seat = 0; seat < 3; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_EQ(list[seat]->currentIndex, seat);
    // The walk ends on arriving within 0.35 world units of the seat's end point.
    Vec2 end = Spawner()->endPoTransfroms[seat]->position().xy();
    EXPECT_LE(Vec2::Distance(list[seat]->gameObject()->position().xy(), end), 0.36f);
  }
}

TEST_F(CustomersTest, WaitingBarTurnsYellowThenRedAndTheCustomerLeavesUnhappyAfterTwentySeconds) {
  OpenCounter();
  PersonClient* c = SeatedCustomer(0);
  ASSERT_NE(c, nullptr);
  struct Sample { float at; Color colour; bool unhappy; const char* animation; };
  const Sample samples[] = {
      {4.5f, PersonClient::color_Green, false, "stand_zuozi"},
      {7.0f, PersonClient::color_Yellow, false, "stand_zuozi"},
      {10.5f, PersonClient::color_Red, true, "stand_bukaixin"},
      {19.5f, PersonClient::color_Red, true, "stand_bukaixin"},
  };
  for (const Sample& s : samples) {
    RunUntil([&] { return c->WaitTime >= s.at; }, 25);
    SCOPED_TRACE(s.at);
    EXPECT_EQ(c->WaitBar()->color, s.colour);
    EXPECT_NEAR(c->WaitBar()->fillAmount, c->WaitTime / 20, 0.01f);
    EXPECT_EQ(c->persionUnhappy, s.unhappy);
    EXPECT_EQ(c->Animation()->AnimationName(), s.animation);
    EXPECT_TRUE(c->HitAreaOn());
  }
  ASSERT_TRUE(RunUntil([&] { return !c->wait; }, 1));
  EXPECT_EQ(c->Animation()->AnimationName(), "bukaixin_xiayizi");
  EXPECT_FALSE(c->HitAreaOn());
  ASSERT_TRUE(RunUntil([&] { return c->level; }, 1));
  EXPECT_EQ(c->Animation()->AnimationName(), "walk_bukaixin");
  EXPECT_TRUE(c->Animation()->flipX());
  // Back at the start it goes back to the pool: hidden, no order.
  ASSERT_TRUE(RunUntil([&] { return !c->gameObject()->activeSelf(); }, 30));
  EXPECT_EQ(c->CurrentFoodData, nullptr);
}

TEST_F(CustomersTest, AWrongDishIsRefusedAndStaysOnItsPlateWhileTheWaitGoesOn) {
  Bag()->AddFoodInBag(2);
  OpenCounter();
  PersonClient* c = SeatedCustomer(0);  // orders dish 1
  ASSERT_NE(c, nullptr);
  float before = c->WaitTime;
  DragPlateTo(0, c);
  Frames(2);
  EXPECT_EQ(c->Animation()->AnimationName(), "jujue");
  EXPECT_TRUE(c->wait);
  EXPECT_FALSE(c->isEatting);
  EXPECT_GT(c->WaitTime, before);
  EXPECT_EQ(Bag()->UserFoodIdBag().at(0), 2);
  EXPECT_FALSE(Counter()->Plate(0)->IsNull());
  ASSERT_TRUE(RunUntil([&] { return c->Animation()->AnimationName() == "stand_zuozi"; }, 1.5f));
}

TEST_F(CustomersTest, TheOrderedDishIsEatenWithItsSoundLoopThenPaidAndTheCustomerLeavesHappy) {
  Bag()->AddFoodInBag(1);
  OpenCounter();
  PersonClient* c = SeatedCustomer(0);
  ASSERT_NE(c, nullptr);
  DragPlateTo(0, c);
  Frames(2);
  EXPECT_TRUE(c->isEatting);
  EXPECT_FALSE(c->HitAreaOn());
  EXPECT_EQ(c->Animation()->AnimationName(), "eat");
  EXPECT_EQ(Bag()->UserFoodIdBag().at(0), 0);
  EXPECT_TRUE(Counter()->Plate(0)->IsNull());
  ASSERT_TRUE(RunUntil([&] { return c->isEatingFinsh; }, 3.5f));
  EXPECT_EQ(c->Animation()->AnimationName(), "kaixin_xiayizi");
  ASSERT_TRUE(RunUntil([&] { return c->level; }, 1));
  EXPECT_EQ(c->Animation()->AnimationName(), "walk");
}

TEST_F(CustomersTest, TheFirstOrderLightsTheTutorialBubbleAndHoldsTheCustomers) {
  OpenCounter();
  Game::ShowGuide = true;  // as the host's "Y" would
  PersonClient* c = SeatedCustomer(0);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(GameConst::GuideStart);
  EXPECT_EQ(GameConst::CurrentGuideStepId, 1);
  EXPECT_TRUE(UIComponent::Instan->IsShown(UIType::Guide));
  EXPECT_TRUE(c->pause);                               // held while the hint is up...
  EXPECT_EQ(c->Animation()->timeScale(), 1);           // ...without freezing the rig
}

TEST_F(CustomersTest, LeavingTheCounterFreezesTheCustomersAndComingBackResumesThem) {
  OpenCounter();
  PersonClient* c = SeatedCustomer(0);
  ASSERT_NE(c, nullptr);
  UIComponent::Instan->Close(UIType::MainView, false);
  Seconds(2);
  float frozen = c->WaitTime;
  Seconds(1);
  EXPECT_EQ(c->WaitTime, frozen);
  EXPECT_TRUE(c->pause);
  EXPECT_EQ(c->Animation()->timeScale(), 0);
  OpenCounter();
  Seconds(1);
  EXPECT_FALSE(c->pause);
  EXPECT_GT(c->WaitTime, frozen);
  EXPECT_EQ(c->Animation()->timeScale(), 1);
}

}  // namespace
}  // namespace lp
