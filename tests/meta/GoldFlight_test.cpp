/*
 * Checks how a payment turns into flying coins: SetData credits the bag, then the group goes
 * through an optional entry, a label rise and an optional star effect, launches its coins one by
 * one and reports once at the end. SetUp takes the group from ItemPool and hooks a handler that
 * collects the reported indexes in `ends`. The last SetData argument is the index reported, which
 * tells one run from another. The timing tests look just before and just after an expected moment,
 * counting from SetData.
 */
#include <gtest/gtest.h>

#include "cooking/toolkit/ToolkitFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "meta/Gold.h"
#include "meta/GoldControlComponent.h"
#include "player/UserBagcomponent.h"
#include "shell/ItemPool.h"
#include "shell/UIType.h"

namespace lp {
namespace {

class GoldFlightTest : public test::ToolkitFixture {
 protected:
  void SetUp() override {
    ToolkitFixture::SetUp();
    counter = AddImage("txt_Gold", panel, {-600, 300}, {120, 50});
    seat = AddImage("GoldPos", panel, {300, -100}, {20, 20});
    bag = UserBagcomponent::Instan;
    // A fatal failure in SetUp keeps the test body from running, so the tests can use `bag` and
    // `group` without checking them again.
    ASSERT_NE(bag, nullptr);
    GameObject* o = ItemPool::GetNewItem(UIItemType::GoldGroup);
    ASSERT_NE(o, nullptr);
    group = o->GetComponent<GoldControlComponent>();
    ASSERT_NE(group, nullptr);
    group->OnTweenFinshEvent = [this](int index) { ends.push_back(index); };
  }

  GameObject *counter = nullptr, *seat = nullptr;
  UserBagcomponent* bag = nullptr;
  GoldControlComponent* group = nullptr;
  std::vector<int> ends;
};

TEST_F(GoldFlightTest, GoldIsCreditedAtOnceBeforeAnyCoinMoves) {
  int before = bag->Gold();
  group->SetData(18, panel, seat->position(), counter, true, true, 2);
  EXPECT_EQ(bag->Gold(), before + 18);
  // 18 gold still makes 20 coins, so the number of coins does not follow the amount.
  EXPECT_EQ(group->goldObjList.size(), 20u);
  EXPECT_EQ(group->CoinsWaiting(), 20);
  EXPECT_NEAR(Vec2::Distance(group->gameObject()->position().xy(), seat->position().xy()), 0, 1e-4);
  Seconds(10);
  EXPECT_EQ(bag->Gold(), before + 18);  // credited once, not per coin
  EXPECT_EQ(ends, std::vector<int>{2});
}

// Entry slots 0.4 s, label rise 2 s, star effect 2 s, then one coin every 0.05 s.
TEST_F(GoldFlightTest, PaymentAtASeatRunsSlotsLabelStarThenLaunches) {
  group->SetData(10, panel, seat->position(), counter, true, true, 1);
  Seconds(0.35f);
  EXPECT_EQ(group->enterTweenIndex, 4);
  Seconds(0.1f);
  EXPECT_EQ(group->enterTweenIndex, 5);
  EXPECT_EQ(group->txt_GoldNum->text, "+10");
  // The stages add up to 0.4 + 2 + 2 = 4.4 s, so the checks at 4.35 and 4.45 s bracket the start
  // of the launches.
  Seconds(3.9f);  // 4.35 s
  EXPECT_FALSE(group->startMove);
  EXPECT_EQ(group->CoinsWaiting(), 20);
  Seconds(0.1f);  // 4.45 s
  EXPECT_TRUE(group->startMove);
  Seconds(0.5f);  // 10 more launches
  EXPECT_NEAR(group->CoinsWaiting(), 10, 1);
  // Twenty launches 0.05 s apart take 1 s and end at about 5.4 s; this check falls at 5.5 s.
  Seconds(0.55f);
  EXPECT_EQ(group->CoinsWaiting(), 0);
  EXPECT_FALSE(group->startMove);
  EXPECT_TRUE(ends.empty());  // the last coins are still in the air
  Seconds(3);
  EXPECT_EQ(ends, std::vector<int>{1});
  EXPECT_TRUE(ItemPool::IsFree(group->gameObject()));
}

TEST_F(GoldFlightTest, RewardWithoutEntryOrEffectLaunchesAfterTheLabelRise) {
  // With both flags false the 0.4 s entry and the 2 s star effect drop out, so launching begins
  // after 2 s instead of 4.4 s.
  group->SetData(50, panel, seat->position(), counter, false, false, 0);
  Seconds(2.0f);
  EXPECT_EQ(group->CoinsWaiting(), 20);
  Seconds(0.05f);  // the first coin leaves 0.05 s after the rise
  EXPECT_EQ(group->CoinsWaiting(), 20);
  Seconds(0.05f);
  EXPECT_EQ(group->CoinsWaiting(), 19);
}

TEST_F(GoldFlightTest, CoinFliesAtSevenWorldUnitsPerSecond) {
  GameObject* coinObject = ItemPool::GetNewItem(UIItemType::Gold);
  ASSERT_NE(coinObject, nullptr);
  coinObject->SetParent(panel, false);
  coinObject->SetActive(true);
  coinObject->SetPosition({-7, 0, 0});
  auto* coin = coinObject->GetComponent<Gold>();
  ASSERT_NE(coin, nullptr);
  int arrived = 0;
  // The way from -7 to 7 is 14 units, and 14 / 7 gives the 2 s timer. The checks at 1.9 and 2.05 s
  // bracket the arrival.
  coin->Move({7, 0, 0}, [&] { ++arrived; });
  EXPECT_FLOAT_EQ(coin->timer, 2.0f);
  Seconds(1.9f);
  EXPECT_EQ(arrived, 0);
  Seconds(0.15f);
  EXPECT_EQ(arrived, 1);
  EXPECT_TRUE(ItemPool::IsFree(coinObject));
}

TEST_F(GoldFlightTest, GroupGivenBackWhileCoinsFlyDoesNotReportAgain) {
  group->SetData(5, panel, seat->position(), counter, false, false, 0);
  // Label rise, twenty launches and a small margin: 2 + 1 + 0.1 = 3.1 s.
  Seconds(2.0f + 20 * 0.05f + 0.1f);  // every coin launched
  ASSERT_EQ(group->CoinsWaiting(), 0);
  Seconds(2.5f);
  ASSERT_EQ(ends.size(), 1u);
  Seconds(3);
  EXPECT_EQ(ends.size(), 1u);
  // Taken again and reused, the group reports for its new use only.
  group->SetData(5, panel, seat->position(), counter, false, false, 7);
  Seconds(6);
  EXPECT_EQ(ends, (std::vector<int>{0, 7}));
}

}  // namespace
}  // namespace lp
