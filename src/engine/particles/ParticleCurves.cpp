/*
 * Evaluates curves and gradients by finding the two keys around t and blending between them; keys
 * must already be sorted by t.
 */
#include "engine/particles/ParticleCurves.h"

namespace lp {
namespace {

// Index of the first key after t (keys sorted by t, at least one key).
template <typename Key>
size_t UpperKey(const std::vector<Key>& keys, float t) {
  // A key exactly at t counts as passed, so of several keys sharing one t the last takes over.
  size_t i = 0;
  while (i < keys.size() && keys[i].t <= t) ++i;
  return i;
}

}  // namespace

float FloatCurve::Evaluate(float t) const {
  if (keys.empty()) return 1;
  size_t i = UpperKey(keys, t);
  if (i == 0) return keys.front().value;
  if (i == keys.size()) return keys.back().value;
  const CurveKey& a = keys[i - 1];
  const CurveKey& b = keys[i];
  float span = b.t - a.t;
  // Keys nearly on top of each other skip the division by their tiny gap. With keys (0, 1) and
  // (0.5, 3), t = 0.25 gives 2.
  return span > 1e-6f ? Lerp(a.value, b.value, (t - a.t) / span) : b.value;
}

Color ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return Color::White();
  size_t i = UpperKey(keys, t);
  if (i == 0) return keys.front().color;
  if (i == keys.size()) return keys.back().color;
  const GradientKey& a = keys[i - 1];
  const GradientKey& b = keys[i];
  float span = b.t - a.t;
  return span > 1e-6f ? Color::Lerp(a.color, b.color, (t - a.t) / span) : b.color;
}

}  // namespace lp
