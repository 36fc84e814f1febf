// Counting the rubbing on the grater: straight stretches of 1.2 world units
// from the last counted point, only while the food touches the grater.
#include "cooking/prep/GraterRub.h"

#include <gtest/gtest.h>

#include <vector>

namespace lp {
namespace {

struct RubCase {
  const char* name;
  std::vector<float> ys;       // finger positions (world y) after the start at 0
  std::vector<bool> touching;  // per position
  int stretches;
};

class GraterRubTable : public ::testing::TestWithParam<RubCase> {};

TEST_P(GraterRubTable, CountsStretchesFromTheLastCountedPoint) {
  const RubCase& c = GetParam();
  GraterRub rub;
  rub.Begin({0, 0, 0});
  for (size_t i = 0; i < c.ys.size(); ++i) rub.Move({0, c.ys[i], 0}, c.touching[i]);
  EXPECT_EQ(rub.graterCount, c.stretches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GraterRubTable,
    ::testing::Values(
        RubCase{"short_moves_add_up", {0.4f, 0.8f, 1.19f, 1.21f}, {true, true, true, true}, 1},
        RubCase{"a_long_move_is_one_stretch", {5.0f}, {true}, 1},
        RubCase{"slow_and_fast_alike", {0.6f, 1.2f, 1.8f, 2.4f}, {true, true, true, true}, 2},
        RubCase{"back_and_forth", {1.3f, 0.0f, 1.3f, 0.0f}, {true, true, true, true}, 4},
        RubCase{"small_wiggles_count_nothing", {1.0f, 0.0f, 1.0f, 0.0f}, {true, true, true, true}, 0},
        RubCase{"off_the_grater_counts_nothing", {1.3f, 0.0f, 1.3f}, {false, false, false}, 0},
        RubCase{"touching_again_measures_from_the_old_point", {1.3f, 2.0f, 2.4f}, {true, false, true}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraterRub, EveryFourthStretchDropsAShred) {
  GraterRub rub;
  rub.Begin({0, 0, 0});
  std::vector<int> shredsAt;
  for (int i = 1; i <= 12; ++i) {
    ASSERT_TRUE(rub.Move({0, (i % 2) ? 1.5f : 0.0f, 0}, true));
    if (rub.ShredDue()) shredsAt.push_back(i);
  }
  EXPECT_EQ(shredsAt, (std::vector<int>{4, 8, 12}));
  rub.Reset();
  EXPECT_FALSE(rub.ShredDue());
}

}  // namespace
}  // namespace lp
