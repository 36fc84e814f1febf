#pragma once
// A short line that trails behind the finger, drawn by the line drawer on the
// same object. Ten trail points; a point is saved when the finger has moved
// more than distanceOfPositions (world units) since the last frame. Until ten
// are saved the unfilled tail sits on the newest point; afterwards the points
// shift down and the newest goes last. Releasing the finger zeroes them all.
#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class LineDrawer;

class TrailingTool : public Component {
 public:
  static constexpr int kPointCount = 10;

  LineDrawer* lineRenderer = nullptr;
  Vec3 headPosition;
  Vec3 lastPosition;
  int positionCount = 0;
  float distanceOfPositions = 0.01f;  // world units
  std::array<Vec3, kPointCount> mouseTrackPositions{};
  bool IsShowTrail = false;

  void Awake() override;
  void Update(float dt) override;

 private:
  void SavePoint(Vec3 point);
  void PushToLine();
  bool wasDown_ = false;
};

}  // namespace lp
