#pragma once
// Horizontal scrolling of a content rectangle inside a clipping viewport, by
// drag, with a little inertia; the content stays within the viewport's bounds.
#include "engine/scene/Component.h"

namespace lp {

class GameObject;

class ScrollRect : public Component {
 public:
  GameObject* content = nullptr;
  GameObject* viewport = nullptr;  // defaults to this object
  bool horizontal = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second

  // 0 shows the content's left end, 1 its right end.
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float t);
  void StopMovement() { velocity_ = 0; }

  unsigned PointerHandlers() const override { return kHandlesBeginDrag | kHandlesDrag | kHandlesEndDrag; }
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;
  void LateUpdate(float dt) override;

 private:
  float Overflow() const;  // how far the content can move (>= 0)
  float ScrolledBy() const;
  void Clamp();
  bool dragging_ = false;
  float velocity_ = 0;     // design px per second
  float lastDelta_ = 0;
  float lastDt_ = 1 / 60.0f;
};

}  // namespace lp
