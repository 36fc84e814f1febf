/*
 * Turns linear progress into eased progress with pure functions that keep no state, so calls may
 * come in any order. EaseValue clamps its input, then picks a curve by enum value. Many Out and
 * InOut variants are derived from a single ease-in function by mirroring it, while the sine,
 * elastic, bounce and some other curves have closed forms of their own. EaseName maps the same
 * enum values to text through a table indexed by position.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace lp {
namespace {

// Overshoot of the Back curves (about 10% past the end).
constexpr float kBack = 1.70158f;
// Each half of an in/out curve is drawn at half height, which halves its overshoot. The larger
// factor, about 2.595, overshoots a half by about 20%, so the whole curve again passes its ends by
// about 10%.
constexpr float kBackInOut = kBack * 1.525f;
// Elastic period: 0.3 of the tween for In/Out, 0.45 for InOut.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four parabolas of equal steepness, each shifted so that its lowest or touching point sits where
// the branch needs it. For t = 0.5 the second branch applies: t becomes about -0.045 and the
// result is 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In/out pairs built from an ease-in curve f: out(t) = 1 - f(1 - t), inOut joins the halves.
template <typename F>
float Out(F f, float t) { return 1 - f(1 - t); }
template <typename F>
float InOut(F f, float t) { return t < 0.5f ? f(2 * t) / 2 : 1 - f(2 - 2 * t) / 2; }

float Pow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// The power alone gives 2^-10, about 0.001, at t = 0, so the start is pinned to 0.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InBounce(float t) { return 1 - OutBounce(1 - t); }

float InElastic(float t) {
  // Without this the formula would begin near -0.0005 instead of 0.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
}
float OutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
}
float InOutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // The phase makes the sine -1 at t = 0.5, so both halves meet at 0.5.
  float s = std::sin((20 * t - 11.125f) * kElasticInOut);
  return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
}
float InOutBack(float t) {
  constexpr float c = kBackInOut;
  return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                  : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // The curves rely on this range: the circular ones would take the root of a negative number
  // beyond 1.
  t = Clamp01(t);
  auto power = [](int n) { return [n](float x) { return Pow(x, n); }; };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    // At t = 0.5 this gives 1 - 0.25 = 0.75.
    case Ease::OutQuad: return Out(power(2), t);
    case Ease::InOutQuad: return InOut(power(2), t);
    case Ease::InCubic: return Pow(t, 3);
    case Ease::OutCubic: return Out(power(3), t);
    case Ease::InOutCubic: return InOut(power(3), t);
    case Ease::InQuart: return Pow(t, 4);
    case Ease::OutQuart: return Out(power(4), t);
    case Ease::InOutQuart: return InOut(power(4), t);
    case Ease::InQuint: return Pow(t, 5);
    case Ease::OutQuint: return Out(power(5), t);
    case Ease::InOutQuint: return InOut(power(5), t);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return t <= 0 || t >= 1 ? t : InOut(InExpo, t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return Out(InCirc, t);
    case Ease::InOutCirc: return InOut(InCirc, t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(InBack, t);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? InBounce(2 * t) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enum, which then plays as linear.
  return t;
}

const char* EaseName(Ease ease) {
  // The order must match the enum exactly, since the numeric value is the index.
  static const char* const kNames[] = {
      "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",
      "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",
      "InOutQuart", "InQuint",   "OutQuint",     "InOutQuint", "InExpo",    "OutExpo",
      "InOutExpo", "InCirc",     "OutCirc",      "InOutCirc",  "InElastic", "OutElastic",
      "InOutElastic", "InBack",  "OutBack",      "InOutBack",  "InBounce",  "OutBounce",
      "InOutBounce"};
  // As unsigned, a negative value becomes huge and fails the same single bound check.
  auto i = static_cast<unsigned>(ease);
  return i < sizeof(kNames) / sizeof(kNames[0]) ? kNames[i] : "?";
}

}  // namespace lp
