#pragma once
// The point formula of the curve walker: a quadratic Bezier curve,
//   point = u^2 * start + 2 u t * control + t^2 * end, with u = 1 - t.
#include "engine/core/Math.h"

namespace lp {

struct BezierUtils {
  static Vec3 CalculateCubicBezierPoint(float t, Vec3 start, Vec3 control, Vec3 end);
};

}  // namespace lp
