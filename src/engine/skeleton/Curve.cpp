/*
 * Turns progress through a segment into a blend weight. Evaluate clamps the progress and picks a
 * method by kind: eases are direct formulas, while a bezier is first solved for the parameter
 * whose x equals the progress, and its y at that parameter is the weight. Names are matched
 * against a fixed table.
 */
#include "engine/skeleton/Curve.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Math.h"

namespace lp {
namespace {

// Four parabolas of equal steepness, each shifted to its own centre and lifted so that neighbours
// meet. For t = 0.5 the second applies: t becomes about -0.045 and the result is 0.765625.
float Bounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float EaseValue(CurveEase e, float t) {
  constexpr float kBack = 1.70158f, kBackInOut = kBack * 1.525f;
  switch (e) {
    case CurveEase::InSine: return 1 - std::cos(t * kPi / 2);
    case CurveEase::OutSine: return std::sin(t * kPi / 2);
    case CurveEase::InOutSine: return 0.5f * (1 - std::cos(kPi * t));
    case CurveEase::InQuad: return t * t;
    case CurveEase::OutQuad: return t * (2 - t);
    // The halves mirror each other and meet at 0.5.
    case CurveEase::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case CurveEase::InCubic: return t * t * t;
    case CurveEase::OutCubic: { float u = 1 - t; return 1 - u * u * u; }
    case CurveEase::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    // Dips below zero first: at t = 0.5 the result is about -0.088.
    case CurveEase::InBack: return t * t * ((kBack + 1) * t - kBack);
    case CurveEase::OutBack: { float u = t - 1; return u * u * ((kBack + 1) * u + kBack) + 1; }
    case CurveEase::InOutBack: {
      float u = t * 2;
      if (u < 1) return 0.5f * u * u * ((kBackInOut + 1) * u - kBackInOut);
      // Moves the second half to -1..0, so both branches give 0.5 at the middle.
      u -= 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
    case CurveEase::OutBounce: return Bounce(t);
    case CurveEase::OutElastic:
      // The formula ends near 1.0005 at t = 1, so the ends are returned exactly.
      if (t <= 0 || t >= 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
  }
  return t;
}

// One coordinate of the cubic bezier with end points 0 and 1.
float BezierCoord(float s, float c1, float c2) {
  float u = 1 - s;
  // The start point is 0 and its term drops out.
  return 3 * u * u * s * c1 + 3 * u * s * s * c2 + s * s * s;
}

// Derivative of BezierCoord by s, needed for the Newton step.
float BezierSlope(float s, float c1, float c2) {
  float u = 1 - s;
  return 3 * u * u * c1 + 6 * u * s * (c2 - c1) + 3 * s * s * (1 - c2);
}

// Finds s with x(s) == x: Newton steps, falling back to bisection where the
// slope is flat. x(s) is monotonic because both x controls lie in [0, 1].
float SolveBezierParam(float x, float x1, float x2) {
  float s = x;
  for (int i = 0; i < 6; ++i) {
    float err = BezierCoord(s, x1, x2) - x;
    if (std::fabs(err) < 1e-6f) return s;
    float slope = BezierSlope(s, x1, x2);
    // Dividing by a nearly flat slope would throw s far off, so bisection takes over.
    if (std::fabs(slope) < 1e-4f) break;
    s = Clamp01(s - err / slope);
  }
  float lo = 0, hi = 1;
  s = x;
  // Each round halves the bracket around the answer; 30 rounds shrink it below 1e-9.
  for (int i = 0; i < 30; ++i) {
    float v = BezierCoord(s, x1, x2);
    if (std::fabs(v - x) < 1e-6f) break;
    (v < x ? lo : hi) = s;
    s = 0.5f * (lo + hi);
  }
  return s;
}

constexpr std::array<std::pair<std::string_view, CurveEase>, 14> kEaseNames{{
    {"inSine", CurveEase::InSine}, {"outSine", CurveEase::OutSine}, {"inOutSine", CurveEase::InOutSine},
    {"inQuad", CurveEase::InQuad}, {"outQuad", CurveEase::OutQuad}, {"inOutQuad", CurveEase::InOutQuad},
    {"inCubic", CurveEase::InCubic}, {"outCubic", CurveEase::OutCubic}, {"inOutCubic", CurveEase::InOutCubic},
    {"inBack", CurveEase::InBack}, {"outBack", CurveEase::OutBack}, {"inOutBack", CurveEase::InOutBack},
    {"outBounce", CurveEase::OutBounce}, {"outElastic", CurveEase::OutElastic},
}};

}  // namespace

float Curve::Evaluate(float p) const {
  p = Clamp01(p);
  switch (kind) {
    case CurveKind::Linear: return p;
    case CurveKind::Stepped: return 0;
    case CurveKind::Ease: return EaseValue(ease, p);
    case CurveKind::Bezier:
      // Exact ends skip the solver and its small error.
      if (p <= 0) return 0;
      if (p >= 1) return 1;
      return BezierCoord(SolveBezierParam(p, x1, x2), y1, y2);
  }
  return p;
}

bool CurveEaseFromName(std::string_view name, CurveEase& out) {
  // An unknown name leaves out untouched.
  for (auto& [n, e] : kEaseNames)
    if (n == name) { out = e; return true; }
  return false;
}

}  // namespace lp
