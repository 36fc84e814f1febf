/*
 * Draws a veil with a rectangular gap over a target and lets touches through at that gap.
 * HoleBounds is the one source of the gap for both Draw and HitTest, so what is seen and what is
 * touchable agree. Both classes hold the target weakly and look it up again on each use.
 */
#include "engine/ui/HoleOverlay.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIDraw.h"

namespace lp {

void HoleOverlay::SetTarget(GameObject* target) {
  target_ = target ? target->weak() : std::weak_ptr<GameObject>{};
}

bool HoleOverlay::HoleBounds(Rect& out) const {
  auto t = target_.lock();
  // The output stays unset here; callers then treat the veil as whole, for drawing and hits alike.
  if (!t || !t->activeInHierarchy()) return false;
  Vec2 c[4];
  t->WorldCorners(c);
  float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x); y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x); y1 = std::max(y1, p.y);
  }
  float pad = padding / kPixelsPerWorldUnit;
  out = {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
  return true;
}

void HoleOverlay::Draw(UIDrawContext& ctx) const {
  Vec2 oc[4];
  gameObject()->WorldCorners(oc);
  Color c = EffectiveColor();
  Color cols[4] = {c, c, c, c};
  Rect hole;
  if (!HoleBounds(hole)) {
    ctx.DrawSprite(nullptr, false, oc, cols);
    return;
  }
  // Four bands around the hole (the overlay covers the screen, unrotated).
  float L = std::min(oc[0].x, oc[2].x), R = std::max(oc[0].x, oc[2].x);
  float B = std::min(oc[0].y, oc[2].y), T = std::max(oc[0].y, oc[2].y);
  float hx0 = Clamp(hole.x, L, R), hx1 = Clamp(hole.x + hole.w, L, R);
  float hy0 = Clamp(hole.y, B, T), hy1 = Clamp(hole.y + hole.h, B, T);
  // For a veil of 10 by 6 and a hole from (4, 2) to (6, 3), the bottom and top bands are 10 wide,
  // while the side bands fill only the height from 2 to 3, so no bands overlap and darken twice.
  Rect bands[4] = {{L, B, R - L, hy0 - B}, {L, hy1, R - L, T - hy1}, {L, hy0, hx0 - L, hy1 - hy0},
                   {hx1, hy0, R - hx1, hy1 - hy0}};
  for (auto& b : bands) {
    if (b.w <= 0 || b.h <= 0) continue;
    Vec2 q[4] = {{b.x, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}, {b.x + b.w, b.y}};
    ctx.DrawSprite(nullptr, false, q, cols);
  }
}

bool HoleOverlay::HitTest(Vec2 world) const {
  if (!Graphic::HitTest(world)) return false;
  Rect hole;
  return !(HoleBounds(hole) && hole.Contains(world));
}

void EventPenetrateTool::SetTarget(GameObject* target) {
  target_ = target ? target->weak() : std::weak_ptr<GameObject>{};
}

bool EventPenetrateTool::IsRaycastLocationValid(Vec2 world) const {
  auto t = target_.lock();
  if (!t) return true;
  return !t->ContainsWorldPoint(world);
}

}  // namespace lp
