/*
 * Samples the pointer on each Update while the trail is shown, then redraws the line from a fixed
 * array of points. Press and release are found by comparing the pointer with wasDown_, so that
 * flag is written after both checks.
 */
#include "cooking/toolkit/TrailingTool.h"

#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LineDrawer.h"

namespace lp {

void TrailingTool::Awake() {
  lineRenderer = gameObject()->GetComponent<LineDrawer>();
  lastPosition = gameObject()->position();
}

void TrailingTool::Update(float) {
  if (!IsShowTrail) return;
  EventSystem* events = EventSystem::Current();
  if (!events) return;
  bool down = events->pointerDown();
  Vec3 pointer{Renderer::DesignToWorld(events->pointerPosition()), 0};
  // Both positions jump to the pointer, so the press frame measures no distance and saves no
  // point.
  if (down && !wasDown_) {
    positionCount = 0;
    headPosition = pointer;
    lastPosition = pointer;
  }
  if (down) {
    headPosition = pointer;
    if (Vec3::Distance(headPosition, lastPosition) > distanceOfPositions) {
      SavePoint(headPosition);
      ++positionCount;
    }
    // Updated on each held frame, not just on a save, so slow steps of 0.006 never add up to pass
    // 0.01.
    lastPosition = headPosition;
  }
  if (!down && wasDown_) mouseTrackPositions.fill(Vec3{});
  wasDown_ = down;
  PushToLine();
}

void TrailingTool::SavePoint(Vec3 point) {
  point.z = 0;
  // With 3 points saved, the next fills slots 3 to 9; the eleventh starts the shifting below.
  if (positionCount < kPointCount) {
    // The unfilled tail of the line sits on the newest point.
    for (int i = positionCount; i < kPointCount; ++i) mouseTrackPositions[i] = point;
    return;
  }
  for (int i = 0; i + 1 < kPointCount; ++i) mouseTrackPositions[i] = mouseTrackPositions[i + 1];
  mouseTrackPositions[kPointCount - 1] = point;
}

void TrailingTool::PushToLine() {
  if (!lineRenderer) return;
  lineRenderer->Clear();
  for (const Vec3& p : mouseTrackPositions) lineRenderer->AddPoint(p.xy());
}

}  // namespace lp
