/*
 * Checks the curve formula at known points, then a walker that follows a precomputed list of
 * points on such a curve. BezierMove is advanced from outside: the Stepper component calls its
 * step in each Update, forward or back according to the fixture's `forward` flag, and counts the
 * completion callbacks. Init has to come before the first step, and the last test shows what a
 * step does without it.
 */
#include <gtest/gtest.h>

#include "cooking/toolkit/ToolkitFixture.h"
#include "meta/BezierMove.h"
#include "meta/BezierUtils.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

struct PointCase {
  float t;
  Vec3 expect;
};

class BezierPointTest : public ::testing::TestWithParam<PointCase> {};

// Three points make the curve quadratic: (1-t)^2 * start + 2t(1-t) * control + t^2 * end. At t =
// 0.25 that is 0.375 * (2, 4) + 0.0625 * (4, 0) = (1, 1.5).
TEST_P(BezierPointTest, QuadraticCurveThroughTheControlPoint) {
  Vec3 start{0, 0, 0}, control{2, 4, 0}, end{4, 0, 0};
  Vec3 p = BezierUtils::CalculateCubicBezierPoint(GetParam().t, start, control, end);
  EXPECT_NEAR(p.x, GetParam().expect.x, 1e-5);
  EXPECT_NEAR(p.y, GetParam().expect.y, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, BezierPointTest,
                         ::testing::Values(PointCase{0, {0, 0, 0}}, PointCase{1, {4, 0, 0}},
                                           PointCase{0.5f, {2, 2, 0}}, PointCase{0.25f, {1, 1.5f, 0}}));

class BezierWalkTest : public test::ToolkitFixture {
 protected:
  void SetUp() override {
    ToolkitFixture::SetUp();
    walker = game->engine().scene().CreateObject("Walker", panel);
    walker->SetPosition({-5, -2, 0});
    move = walker->AddComponent<BezierMove>();
    walker->AddComponent<Stepper>()->owner = this;
  }
  // Calls the walker's step once a frame, as a customer does.
  struct Stepper : Component {
    BezierWalkTest* owner = nullptr;
    void Update(float) override {
      if (owner->forward) owner->move->MoveSpaceWorld([this] { ++owner->arrived; });
      else owner->move->BackSpaceWorld([this] { ++owner->back; });
    }
  };
  GameObject* walker = nullptr;
  BezierMove* move = nullptr;
  bool forward = true;
  int arrived = 0, back = 0;
};

TEST_F(BezierWalkTest, InitLeavesTheStartPointOffTheList) {
  move->Init(50, {-5, -2, 0}, {0, 3, 0}, {5, -2, 0}, 3);
  // The points run from t = 1/50 to t = 1, so 50 steps give 50 entries and the last one is the end
  // point itself.
  ASSERT_EQ(move->_allposArry.size(), 50u);
  Vec3 first = BezierUtils::CalculateCubicBezierPoint(1 / 50.0f, {-5, -2, 0}, {0, 3, 0}, {5, -2, 0});
  EXPECT_NEAR(Vec3::Distance(move->_allposArry.front(), first), 0, 1e-5);
  EXPECT_NEAR(Vec3::Distance(move->_allposArry.back(), {5, -2, 0}), 0, 1e-5);
  EXPECT_EQ(move->_speed, 3);
}

TEST_F(BezierWalkTest, WalksToTheEndKeepsReportingThenWalksBackToPointOne) {
  move->Init(50, {-5, -2, 0}, {0, 3, 0}, {5, -2, 0}, 10);
  // At speed 10 half a second covers about 5 units, less than the 10 between the two ends, so the
  // walker cannot have arrived yet.
  Seconds(0.5f);
  EXPECT_EQ(arrived, 0);
  EXPECT_GT(walker->position().x, -5);  // under way
  Seconds(10);
  EXPECT_GT(arrived, 1);  // at the end the completion runs on every later step
  EXPECT_EQ(move->_index, 49);
  EXPECT_LT(Vec2::Distance(walker->position().xy(), {5, -2}), move->desWorld + 1e-4f);
  // From the next frame the Stepper calls BackSpaceWorld on the same list, so the index runs down
  // from 49.
  forward = false;
  Seconds(10);
  EXPECT_GE(back, 1);
  EXPECT_EQ(move->_index, 0);
  // The way back ends on arriving at point 1: point 0 was never approached.
  Vec2 p1 = move->_allposArry[1].xy();
  EXPECT_LT(Vec2::Distance(walker->position().xy(), p1), move->desWorld + 1e-4f);
}

TEST_F(BezierWalkTest, StepWithoutAPathLogsAndStaysPut) {
  test::LogCapture logs;
  Vec3 at = walker->position();
  // Init was not called, so these three steps find no points. They must leave the walker in place
  // and not run the completion.
  Frames(3);
  EXPECT_EQ(walker->position(), at);
  EXPECT_TRUE(logs.Contains("没有初始化贝赛尔曲线的所有的路径点"));
  EXPECT_EQ(arrived, 0);
}

}  // namespace
}  // namespace lp
