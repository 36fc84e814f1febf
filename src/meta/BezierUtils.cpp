/*
 * Weighs three points by factors that sum to 1: t = 0.5 gives 0.25, 0.5 and 0.25.
 */
#include "meta/BezierUtils.h"

namespace lp {

Vec3 BezierUtils::CalculateCubicBezierPoint(float t, Vec3 start, Vec3 control, Vec3 end) {
  float u = 1 - t;
  return start * (u * u) + control * (2 * u * t) + end * (t * t);
}

}  // namespace lp
