#pragma once
// A polyline in world space, drawn as a ribbon of `width` design pixels that
// fades toward its oldest point (the finger trail).
#include <vector>

#include "engine/ui/Graphic.h"

namespace lp {

class LineDrawer : public Graphic {
 public:
  float width = 18;        // design pixels
  bool fadeTail = true;    // alpha grows from the first point to the last
  size_t maxPoints = 64;

  LineDrawer() { raycastTarget = false; }
  void AddPoint(Vec2 world);
  void Clear() { points_.clear(); }
  const std::vector<Vec2>& points() const { return points_; }
  void Draw(UIDrawContext& ctx) const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace lp
