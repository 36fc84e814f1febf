// The bag's pot bookkeeping: filling up to the level's limit, the overflow,
// emptying into the next level, and damaged values that must not wrap.
#include <climits>

#include <gtest/gtest.h>

#include "player/UserBagcomponent.h"
#include "support/GameFixture.h"

namespace lp {
namespace {

struct PotCase {
  const char* name;
  int level, gold, overflow;  // before
  int add;                    // a payment (>= 0 or not), or -1000 to empty the pot instead
  int wantGold, wantOverflow;
};

class SavingPotBagTest : public test::GameFixture, public ::testing::WithParamInterface<PotCase> {};

constexpr int kEmpty = -1000;

TEST_P(SavingPotBagTest, FillsToTheLimitAndKeepsTheRestAsOverflow) {
  const PotCase c = GetParam();
  UserBagcomponent& bag = *UserBagcomponent::Instan;
  bag.SetSavePotLevel(c.level);
  bag.SetSavingPotGoldNum(c.gold);
  bag.SetSavingPotOverflowGoldNum(c.overflow);
  if (c.add == kEmpty) bag.ReceiveSavingPotGold();
  else bag.AddSavingPotGold(c.add, false);
  EXPECT_EQ(bag.SavingPotGoldNum(), c.wantGold);
  EXPECT_EQ(bag.SavingPotOverflowGoldNum(), c.wantOverflow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavingPotBagTest,
    ::testing::Values(PotCase{"EmptyLevel1Takes25", 1, 0, 0, 25, 10, 15},
                      PotCase{"ExactlyFull", 1, 4, 0, 6, 10, 0},
                      PotCase{"FullPotOverflowsAll", 2, 30, 5, 7, 30, 12},
                      PotCase{"Level3Limit100", 3, 60, 0, 50, 100, 10},
                      PotCase{"GonePotTakesNothing", 4, 0, 0, 50, 0, 0},
                      PotCase{"NegativeIgnored", 1, 5, 2, -3, 5, 2},
                      PotCase{"DamagedOverflowDoesNotWrap", 3, 100, INT_MAX - 1, 50, 100, INT_MAX},
                      PotCase{"EmptyingLevel2With45Overflow", 2, 30, 45, kEmpty, 30, 15},
                      PotCase{"EmptyingLevel3With50Overflow", 3, 30, 50, kEmpty, 50, 0},
                      PotCase{"EmptyingAGonePotLeavesNothing", 4, 100, 20, kEmpty, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lp
