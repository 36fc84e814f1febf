/*
 * Checks the easing curves as pure functions from time to progress, with no tween running. Some
 * tests walk the whole enum for rules common to all curves, such as fixed ends and clamped input;
 * others compare listed points, symmetries and overshoot. The whole-enum loops turn integers into
 * enum values, so they depend on the order in which the curves are declared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

namespace lp {
namespace {

// Holds only while InOutBounce is the last enumerator and the values run from 0 without gaps. A
// curve added after it would go untested.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

Ease EaseAt(int i) { return static_cast<Ease>(i); }

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
  for (int i = 0; i < kEaseCount; ++i) {
    Ease e = EaseAt(i);
    SCOPED_TRACE(EaseName(e));
    EXPECT_NEAR(EaseValue(e, 0), 0, 1e-6);
    EXPECT_NEAR(EaseValue(e, 1), 1, 1e-6);
    // Exact equality works here because clamped input must take the same path as the end point
    // itself, whereas the ends may carry rounding from powers or sines.
    EXPECT_EQ(EaseValue(e, -3), EaseValue(e, 0));
    EXPECT_EQ(EaseValue(e, 7), EaseValue(e, 1));
    EXPECT_TRUE(std::isfinite(EaseValue(e, 0.37f)));
  }
}

TEST(EaseTest, KnownValues) {
  struct Case { Ease ease; float t; float want; };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InQuad, 0.5f, 0.25f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 0.1339746f},   {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f},
      // OutBounce touches 1 at the end of each arc and dips to 0.75, 0.9375, 0.984375.
      {Ease::OutBounce, 1 / 2.75f, 1},    {Ease::OutBounce, 2 / 2.75f, 1},
      {Ease::OutBounce, 2.5f / 2.75f, 1}, {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
      {Ease::OutBounce, 2.25f / 2.75f, 0.9375f}, {Ease::OutBounce, 2.625f / 2.75f, 0.984375f},
      {Ease::InBounce, 1 - 1.5f / 2.75f, 0.25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
    // The wanted values follow from the formulas: InOutCubic at 0.75 is 1 - (2 * 0.25)^3 / 2 =
    // 0.9375, and InBounce at 1 - 1.5/2.75 is 1 - 0.75 = 0.25. The tolerance also covers points
    // where two bounce arcs meet and rounding may pick either one.
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.want, 2e-5);
  }
}

TEST(EaseTest, InOutCurvesPassTheMiddleAndMirrorTheirHalves) {
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                 Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
    SCOPED_TRACE(EaseName(e));
    EXPECT_NEAR(EaseValue(e, 0.5f), 0.5f, 1e-5);
    // Point symmetry around (0.5, 0.5). InOutQuad gives 0.08 at 0.2 and 0.92 at 0.8, which add up
    // to 1.
    for (float t : {0.1f, 0.2f, 0.35f}) EXPECT_NEAR(EaseValue(e, t) + EaseValue(e, 1 - t), 1.0f, 1e-4);
  }
}

TEST(EaseTest, OutCurvesMirrorTheirInCurves) {
  const Ease pairs[][2] = {{Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},
                           {Ease::InCubic, Ease::OutCubic}, {Ease::InQuart, Ease::OutQuart},
                           {Ease::InQuint, Ease::OutQuint}, {Ease::InExpo, Ease::OutExpo},
                           {Ease::InCirc, Ease::OutCirc},   {Ease::InBack, Ease::OutBack},
                           {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce}};
  for (auto& p : pairs) {
    SCOPED_TRACE(EaseName(p[1]));
    // An Out curve is its In curve turned by half a circle. For the quadratic pair at 0.3: 1 -
    // 0.7^2 = 0.51.
    for (float t : {0.05f, 0.3f, 0.5f, 0.8f}) EXPECT_NEAR(EaseValue(p[1], t), 1 - EaseValue(p[0], 1 - t), 1e-4);
  }
}

TEST(EaseTest, ShapesOvershootOnlyWhereTheyShould) {
  // Samples 1001 points, both ends included. It resets lo and hi on entry, so the same two
  // variables can serve one curve after another.
  auto range = [](Ease e, float& lo, float& hi) {
    lo = 1e9f; hi = -1e9f;
    for (int i = 0; i <= 1000; ++i) {
      float v = EaseValue(e, i / 1000.0f);
      lo = std::min(lo, v); hi = std::max(hi, v);
    }
  };
  float lo, hi;
  range(Ease::OutBack, lo, hi);
  EXPECT_GT(hi, 1.09f);  // about 10% past the end
  range(Ease::InBack, lo, hi);
  EXPECT_LT(lo, -0.09f);
  range(Ease::OutElastic, lo, hi);
  EXPECT_GT(hi, 1.3f);
  for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
    // Bounce curves touch their limits without crossing them, so only rounding is allowed beyond 0
    // and 1.
    range(e, lo, hi);
    EXPECT_GE(lo, -1e-6f) << EaseName(e);
    EXPECT_LE(hi, 1 + 1e-6f) << EaseName(e);
  }
  // The plain power, sine, expo and circ curves never go backwards.
  for (int i = 0; i < static_cast<int>(Ease::InElastic); ++i) {
    // The loop covers the enumerators declared before InElastic, so a curve that dips must not be
    // placed ahead of it. Starting at -1 lets the first sample pass.
    float prev = -1;
    for (int k = 0; k <= 200; ++k) {
      float v = EaseValue(EaseAt(i), k / 200.0f);
      ASSERT_GE(v, prev - 1e-6f) << EaseName(EaseAt(i)) << " at " << k;
      prev = v;
    }
  }
}

TEST(EaseTest, DefaultEaseIsOutQuad) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  EXPECT_STREQ(EaseName(Ease::InOutBounce), "InOutBounce");
  // A value outside the enum gets a placeholder name, so logging a bad value still yields text.
  EXPECT_STREQ(EaseName(static_cast<Ease>(99)), "?");
}

}  // namespace
}  // namespace lp
