#pragma once
// How a keyed value travels from one key to the next. A key's curve shapes the
// segment that starts at that key; the last key's curve is never used.
#include <string_view>

namespace lp {

enum class CurveKind { Linear, Stepped, Bezier, Ease };

enum class CurveEase {
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack,
  OutBounce, OutElastic,
};

struct Curve {
  CurveKind kind = CurveKind::Linear;
  CurveEase ease = CurveEase::InOutSine;  // used when kind == Ease
  // Cubic bezier from (0,0) to (1,1) through (x1,y1), (x2,y2); x1, x2 in [0, 1]
  // so that time is monotonic (the CSS cubic-bezier convention).
  float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

  // Maps segment progress p in [0, 1] to interpolation weight (may overshoot
  // outside [0, 1] for back/elastic eases and some beziers). Stepped is 0
  // everywhere: the value holds until the next key.
  float Evaluate(float p) const;

  static Curve Stepped() { return {CurveKind::Stepped}; }
  static Curve Bezier(float x1, float y1, float x2, float y2) {
    return {CurveKind::Bezier, CurveEase::InOutSine, x1, y1, x2, y2};
  }
  static Curve Eased(CurveEase e) { return {CurveKind::Ease, e}; }
};

// Ease by its rig-file name ("inQuad", "outBack", ...); false when unknown.
bool CurveEaseFromName(std::string_view name, CurveEase& out);

}  // namespace lp
