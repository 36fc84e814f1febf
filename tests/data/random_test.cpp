// The random helpers: orders, weighted choices, draws without repetition.
// Every test seeds the generator, so the draws repeat from run to run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/DataTestSupport.h"
#include "data/RandomHelper.h"
#include "data/ReadExcelHelper.h"
#include "data/WeightRandomHelper.h"

namespace lp {
namespace {

// Tables of five dishes; dish 4 is the first locked one and costs 100.
class Orders : public ::testing::Test {
 protected:
  // Dishes 1 to 3 are unlocked and 5 is a bonus, which leaves 4 as the one dish that can be next
  // to unlock. The tests on gold rest on this split and on prices[d - 1] giving dish 4 its 100.
  void SetUp() override {
    RandomHelper::Seed(1234);
    root_ = test::TempDir("orders");
    nlohmann::json menu = nlohmann::json::array();
    int prices[] = {0, 10, 20, 100, 200};
    for (int d = 1; d <= 5; ++d)
      menu.push_back({{"Id", d}, {"CN_MenuName", "菜"}, {"En_MenuName", "Dish"}, {"Icon", "Dish"}, {"Step", "1"},
                      {"Distinguish", 0}, {"StepId", ""}, {"StepEnd", ""}, {"Price", prices[d - 1]},
                      {"SellPrice", 1}, {"State", 0}, {"Level", 0}});
    test::WriteTableJson(root_, "T_Menu", menu);
    // The result is dropped, since T_Menu is the one table written to root_.
    tables_.LoadingExcelData(root_);
    state_.unlockedFoodIds = {1, 2, 3};
    state_.bonusFoodIds = {5};
  }
  // As a member it is built before SetUp runs, so it is already in place when the load logs.
  test::LogCapture quiet_;  // the other nine tables are missing on purpose
  std::string root_;
  ReadExcelHelper tables_;
  OrderState state_;
};

TEST_F(Orders, TwoPlatesOfOneDishAlwaysGiveThatDish) {
  // Slots 0 and 2 agree and slot 1 holds 0. The 0 must never come back as an order.
  state_.bagSlots = {3, 0, 3};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomHelper::RandomPersonNeedFoodType(state_, tables_), 3);
  // index and type are static and keep what the last call left there, so they are read before
  // another draw can change them.
  EXPECT_EQ(RandomHelper::index, 0);
  EXPECT_EQ(RandomHelper::type, 3);
}

TEST_F(Orders, PlatesAreChosenByHowManyHoldTheDish) {
  // One slot holds dish 2 and two hold dish 3, so 3 should come up in two of three draws, about
  // 2000 of the 3000.
  state_.bagSlots = {2, 3, 3};
  std::map<int, int> seen;
  for (int i = 0; i < 3000; ++i) seen[RandomHelper::RandomPersonNeedFoodType(state_, tables_)]++;
  // The size is checked before seen[3] is read, because operator[] on a map would add a missing
  // key and change the count.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[3] / 3000.0, 2.0 / 3, 0.04);
}

TEST_F(Orders, NextDishToUnlockOnceAffordable) {
  // Gold equal to the price is enough: with 100 each draw gives dish 4, with 99 none does.
  state_.gold = 100;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomHelper::RandomPersonNeedFoodType(state_, tables_), 4);
  state_.gold = 99;
  std::set<int> seen;
  // With three dishes to choose from, 200 draws make it practically impossible for one of them to
  // stay unseen.
  for (int i = 0; i < 200; ++i) seen.insert(RandomHelper::RandomPersonNeedFoodType(state_, tables_));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(Orders, AllUnlockedGivesAnUnlockedDish) {
  state_.unlockedFoodIds = {1, 2, 3, 4};  // 5 is a bonus dish, never "next to unlock"
  // Gold is ample here, so a shortage of it cannot be the reason that no new dish is ordered.
  state_.gold = 99999;
  // -1 says that no dish is left to unlock. The order then falls back to the unlocked dishes, as
  // the draws below show.
  EXPECT_EQ(RandomHelper::GetNeedFoodId(tables_.AllFoodId(), state_.unlockedFoodIds, state_.bonusFoodIds), -1);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(RandomHelper::RandomPersonNeedFoodType(state_, tables_));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST(RandomHelper, PopViewFollowsTheWeights) {
  RandomHelper::Seed(99);
  // The weights add up to 100, so each one reads directly as the percentage expected below.
  std::vector<std::pair<std::string, int32_t>> rotation = {{"A", 30}, {"B", 50}, {"C", 20}};
  std::map<std::string, int> seen;
  const int n = 20000;
  for (int i = 0; i < n; ++i) seen[RandomHelper::RandomPopViewName(rotation)]++;
  // At 20000 draws the widest share, 0.50, strays by about 0.0035 (one standard deviation), so
  // 0.015 leaves room of over four. Fewer draws would need a wider margin.
  EXPECT_NEAR(seen["A"] / double(n), 0.30, 0.015);
  EXPECT_NEAR(seen["B"] / double(n), 0.50, 0.015);
  EXPECT_NEAR(seen["C"] / double(n), 0.20, 0.015);
  EXPECT_EQ(RandomHelper::RandomPopViewName({{"Only", 15}}), "Only");
  EXPECT_EQ(RandomHelper::RandomPopViewName({}), "");
  // Weights that never reach r fall back to the last entry.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomHelper::RandomPopViewName({{"A", 0}, {"B", 0}}), "B");
}

TEST(RandomHelper, GetRandomDrawsWithoutRepetition) {
  RandomHelper::Seed(7);
  struct Case {
    // Values come from min up to but not including min + count, and take of them are drawn. {10,
    // 5, 5} must give all of 10 to 14, while {-3, 4, 1} gives one value from -3 to 0.
    int32_t min, count, take;
  } cases[] = {{10, 5, 5}, {0, 20, 7}, {-3, 4, 1}, {0, 1, 1}};
  for (const auto& c : cases) {
    for (int rep = 0; rep < 100; ++rep) {
      auto got = RandomHelper::GetRandom(c.min, c.count, c.take);
      // This has to be an ASSERT: the checks after it say little about a list of the wrong length.
      ASSERT_EQ(got.size(), size_t(c.take));
      std::set<int32_t> unique(got.begin(), got.end());
      // A set drops duplicates, so equal sizes mean that no value was drawn twice.
      EXPECT_EQ(unique.size(), got.size());
      for (int32_t v : got) {
        EXPECT_GE(v, c.min);
        EXPECT_LT(v, c.min + c.count);
      }
    }
  }
  // An empty range gives an empty list even though three values are asked for.
  EXPECT_TRUE(RandomHelper::GetRandom(0, 0, 3).empty());
}

TEST(RandomHelper, GetRandomIsUniformOverPositions) {
  RandomHelper::Seed(11);
  int first[5] = {0};
  // Taking 5 of 5 makes each result a full permutation, and only its first place is counted. Each
  // value should stand there in about 2000 of the 10000 rounds; a biased shuffle would shift these
  // counts.
  for (int i = 0; i < 10000; ++i) first[RandomHelper::GetRandom(0, 5, 5)[0]]++;
  for (int v : first) EXPECT_NEAR(v / 10000.0, 0.2, 0.02);
}

TEST(RandomHelper, ShuffleUsesTheSharedList) {
  RandomHelper::Seed(5);
  std::vector<int> items{1, 2, 3, 4, 5, 6};
  auto& a = RandomHelper::RandomByPotFoodItemList(&items);
  // The list is copied before sorting, because a refers to the shared list itself.
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  // Equality also shows that items kept its own order: the shuffle works on the shared list and
  // not on the caller's.
  EXPECT_EQ(sorted, items);
  auto& b = RandomHelper::RandomByPotFoodItemList(&items);
  // Both calls return the same object, so a result holds only until the next call for that item
  // type. A caller that needs it longer must copy it.
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(b.size(), items.size());
  // The type is spelled out because it cannot be deduced from nullptr.
  EXPECT_THROW(RandomHelper::RandomByPotFoodItemList<int>(nullptr), GameError);
}

TEST(RandomHelper, CutsCountsAndOffsets) {
  RandomHelper::Seed(3);
  std::set<int> seconds;
  for (int i = 0; i < 200; ++i) {
    // Starting from -1, which is outside the expected results, shows up an output that was not
    // written.
    int32_t first = -1, second = -1;
    // With true the first number is fixed at 0 and the second is 2, 3 or 4; with false the first
    // one is drawn from 2 to 4.
    RandomHelper::RandomTwoNum(first, second, true);
    EXPECT_EQ(first, 0);
    seconds.insert(second);
    RandomHelper::RandomTwoNum(first, second, false);
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 4);
  }
  EXPECT_EQ(seconds, (std::set<int>{2, 3, 4}));
  for (int i = 0; i < 200; ++i) {
    // The upper bounds are exclusive and the results whole numbers: 82 allows at most 81, and 26
    // at most 25.
    Vec3 p = RandomHelper::Random2DPostion(-69, 82, -99, 26);
    EXPECT_GE(p.x, -69);
    EXPECT_LE(p.x, 81);
    EXPECT_GE(p.y, -99);
    EXPECT_LE(p.y, 25);
    EXPECT_EQ(p.z, 0);
    // Bounds are cut toward zero: [-0.9, 1.9) is [0, 1), so always 0.
    EXPECT_EQ(RandomHelper::Random2DPostion(-0.9f, 1.9f, 0, 1).x, 0);
    // The angle goes into z, with the same exclusive upper bound: 11 allows at most 10.
    Vec3 e = RandomHelper::Random2DEulerAngles(-22, 11);
    EXPECT_GE(e.z, -22);
    EXPECT_LE(e.z, 10);
  }
}

// Item type for the weighted draw. Id tells prizes of equal weight apart in the results.
struct Prize {
  int32_t Weight;
  int32_t Id;
};

TEST(WeightRandomHelper, CountMustBeBelowTheListLength) {
  std::vector<Prize> prizes;
  for (int i = 0; i < 8; ++i) prizes.push_back({10, i});
  // Asking for as many prizes as the list holds is refused with an empty result, just as a
  // negative count or a null list is.
  EXPECT_TRUE(WeightRandomHelper::RandomTurntableWithRotate(&prizes, 8, 1).empty());
  EXPECT_TRUE(WeightRandomHelper::RandomTurntableWithRotate(&prizes, -1, 1).empty());
  EXPECT_TRUE(WeightRandomHelper::RandomTurntableWithRotate<Prize>(nullptr, 1, 1).empty());
  // Seven of eight is the largest count allowed, and the distinct ids below show that no prize is
  // drawn twice.
  auto seven = WeightRandomHelper::RandomTurntableWithRotate(&prizes, 7, 1);
  ASSERT_EQ(seven.size(), 7u);
  std::set<int> ids;
  for (const auto& p : seven) ids.insert(p.Id);
  EXPECT_EQ(ids.size(), 7u);
}

TEST(WeightRandomHelper, HeavierPrizesComeFirstMoreOften) {
  std::vector<Prize> prizes = {{1, 0}, {20, 1}, {60, 2}, {200, 3}};
  std::map<int, int> firsts;
  const int n = 4000;
  // The same seed repeats the same order, so each round takes a new one. The checks pin the
  // ranking and a majority for the heaviest prize, not exact shares.
  for (int seed = 0; seed < n; ++seed)
    firsts[WeightRandomHelper::RandomTurntableWithRotate(&prizes, 1, seed)[0].Id]++;
  EXPECT_GT(firsts[3], firsts[2]);
  EXPECT_GT(firsts[2], firsts[1]);
  EXPECT_GT(firsts[1], firsts[0]);
  EXPECT_GT(firsts[0], 0);  // every entry has some chance
  EXPECT_GT(firsts[3], n / 2);
}

TEST(WeightRandomHelper, SameSeedSameOrder) {
  // Equal weights leave the seed as the only thing that can tell one order from another.
  std::vector<Prize> prizes = {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}};
  auto a = WeightRandomHelper::RandomTurntableWithRotate(&prizes, 4, 42);
  auto b = WeightRandomHelper::RandomTurntableWithRotate(&prizes, 4, 42);
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].Id, b[i].Id);
}

TEST(WeightRandomHelper, SeedComesFromTheSystemSource) {
  std::set<int32_t> seeds;
  for (int i = 0; i < 8; ++i) seeds.insert(WeightRandomHelper::GetRandomSpeed());
  // Seven distinct values are enough, so one chance repeat among the eight does not fail the test.
  EXPECT_GT(seeds.size(), 6u);  // eight equal 32-bit draws would be a broken source
}

}  // namespace
}  // namespace lp
