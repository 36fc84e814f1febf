// The fryer's bar: 5 per full second of heat, the plate's point, 40 and 100.
#include "cooking/pot/FryingBar.h"

#include <gtest/gtest.h>

#include <vector>

namespace lp {
namespace {

struct BarCase {
  int opportunity;
  int plateAt;  // the value at which the plate comes
};

class FryingBarTable : public ::testing::TestWithParam<BarCase> {};

TEST_P(FryingBarTable, ThePlateComesAtItsPointShakingFrom40AndFriedAt100) {
  FryingBar bar;
  bar.Reset(GetParam().opportunity);
  std::vector<int> plate, shake, done;
  // Reaching 100 takes twenty steps of 5, about 20 s, so 25 s of frames leaves slack and still
  // ends the loop if the bar stalls.
  for (int frame = 0; frame < 60 * 25; ++frame) {
    FryingBar::Reached r = bar.Advance(1.0f / 60);
    if (r.plate) plate.push_back(bar.value);
    if (r.shake) shake.push_back(bar.value);
    if (r.done) done.push_back(bar.value);
    if (bar.value >= 100) break;
  }
  // Comparing whole lists also fails a flag that is raised twice or not at all, not just one
  // raised at the wrong value.
  EXPECT_EQ(plate, std::vector<int>{GetParam().plateAt});
  EXPECT_EQ(shake, std::vector<int>{40});
  EXPECT_EQ(done, std::vector<int>{100});
}

INSTANTIATE_TEST_SUITE_P(Opportunities, FryingBarTable,
                         ::testing::Values(BarCase{0, 20}, BarCase{20, 20}, BarCase{25, 25}, BarCase{30, 30}));

TEST(FryingBar, OnlyAFullSecondStepsTheBar) {
  FryingBar bar;
  bar.Reset(0);
  bar.Advance(0.5f);
  bar.Advance(0.49f);
  EXPECT_EQ(bar.value, 0);
  // The sum goes from 0.99 to 1.01 s; the timer then reads 0, so the extra 0.01 s is dropped
  // rather than carried over.
  bar.Advance(0.02f);
  EXPECT_EQ(bar.value, 5);
  EXPECT_EQ(bar.timer, 0);
}

TEST(FryingBar, ShakingCountsOnlyPast40AndPastThePlate) {
  FryingBar bar;
  bar.Reset(0);
  bar.value = 40;
  EXPECT_FALSE(bar.CanShake());
  bar.value = 45;
  EXPECT_TRUE(bar.CanShake());
  // With the plate due at 50, a value of 45 is past 40 but still refused.
  bar.Reset(50);
  bar.value = 45;
  EXPECT_FALSE(bar.CanShake());
}

}  // namespace
}  // namespace lp
