/*
 * Keeps a bounded list of world points and, at each Draw, turns every neighbouring pair into one
 * untextured quad.
 */
#include "engine/ui/LineDrawer.h"

#include "engine/ui/UIDraw.h"

namespace lp {

void LineDrawer::AddPoint(Vec2 world) {
  if (!points_.empty() && Vec2::Distance(points_.back(), world) < 0.02f) return;  // under 2 px
  points_.push_back(world);
  // Past the limit the oldest point goes, so the tail end shortens.
  if (points_.size() > maxPoints) points_.erase(points_.begin());
}

void LineDrawer::Draw(UIDrawContext& ctx) const {
  if (points_.size() < 2) return;
  Color c = EffectiveColor();
  float half = width * 0.5f / kPixelsPerWorldUnit;
  size_t n = points_.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    Vec2 a = points_[i], b = points_[i + 1];
    Vec2 dir = (b - a).Normalized();
    Vec2 nrm{-dir.y, dir.x};
    // Five points give ta = 0, 0.25, 0.5, 0.75; it scales width as well as alpha, so the tail
    // tapers to a point.
    float ta = fadeTail ? static_cast<float>(i) / (n - 1) : 1, tb = fadeTail ? static_cast<float>(i + 1) / (n - 1) : 1;
    Vec2 corners[4] = {a - nrm * (half * ta), a + nrm * (half * ta), b + nrm * (half * tb), b - nrm * (half * tb)};
    Color ca = c, cb = c;
    ca.a *= ta;
    cb.a *= tb;
    Color cols[4] = {ca, ca, cb, cb};
    ctx.DrawSprite(nullptr, false, corners, cols);
  }
}

}  // namespace lp
