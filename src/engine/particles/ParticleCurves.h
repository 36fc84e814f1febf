#pragma once
// Values over a particle's life, t = age / lifetime in 0..1. Keys are kept
// sorted by t; between keys the value is linear, outside them it holds the
// first or last key.
#include <vector>

#include "engine/core/Math.h"

namespace lp {

// A random value between min and max (inclusive), drawn once per particle.
struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  constexpr float Lerp(float t) const { return min + (max - min) * t; }
};

struct CurveKey {
  float t = 0;
  float value = 1;
};

// A multiplier curve; with no keys it is 1 everywhere.
struct FloatCurve {
  std::vector<CurveKey> keys;
  float Evaluate(float t) const;
};

struct GradientKey {
  float t = 0;
  Color color = Color::White();  // with alpha
};

// A colour gradient; with no keys it is opaque white everywhere.
struct ColorGradient {
  std::vector<GradientKey> keys;
  Color Evaluate(float t) const;
};

}  // namespace lp
