#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/input/PointerEvent.h"
#include "engine/scene/GameObject.h"

namespace lp {

float ScrollRect::Overflow() const {
  const GameObject* view = viewport ? viewport : gameObject();
  if (!content) return 0;
  return std::max(0.0f, content->size().x - view->size().x);
}

// How far the content's left edge lies left of the viewport's left edge, in
// the content parent's units; in bounds it runs from 0 to Overflow().
float ScrollRect::ScrolledBy() const {
  const GameObject* view = viewport ? viewport : gameObject();
  float left = content->localPosition().x - content->size().x * content->pivot().x;
  float viewLeft = view == content->parent() ? view->localRect().x : 0;
  return viewLeft - left;
}

float ScrollRect::horizontalNormalizedPosition() const {
  float over = Overflow();
  if (!content || over <= 0) return 0;
  return Clamp01(ScrolledBy() / over);
}

void ScrollRect::SetHorizontalNormalizedPosition(float t) {
  if (!content) return;
  float cur = horizontalNormalizedPosition();
  Vec2 p = content->anchoredPosition();
  content->SetAnchoredPosition({p.x - (Clamp01(t) - cur) * Overflow(), p.y});
}

// Moves content dragged or thrown past either end back to that end.
void ScrollRect::Clamp() {
  if (!content) return;
  float shift = ScrolledBy();
  float inBounds = std::clamp(shift, 0.0f, Overflow());
  if (inBounds == shift) return;
  Vec2 p = content->anchoredPosition();
  content->SetAnchoredPosition({p.x + (shift - inBounds), p.y});
}

void ScrollRect::OnBeginDrag(PointerEvent&) {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollRect::OnDrag(PointerEvent& e) {
  if (!content || !horizontal) return;
  // Pointer deltas are in design pixels; convert to the content's parent space.
  Vec2 scale = content->parent() ? content->parent()->WorldMatrix().AxisScale() : Vec2{1, 1};
  float dx = e.delta.x / (scale.x * 100.0f > 0 ? scale.x * 100.0f : 1.0f);
  Vec2 p = content->anchoredPosition();
  content->SetAnchoredPosition({p.x + dx, p.y});
  Clamp();
  lastDelta_ = dx;
}

void ScrollRect::OnEndDrag(PointerEvent&) {
  dragging_ = false;
  velocity_ = inertia ? lastDelta_ / lastDt_ : 0;
}

void ScrollRect::LateUpdate(float dt) {
  lastDt_ = dt > 0 ? dt : lastDt_;
  if (dragging_ || !content || std::fabs(velocity_) < 1) {
    if (!dragging_) velocity_ = 0;
    lastDelta_ = dragging_ ? lastDelta_ * 0.5f : 0;
    return;
  }
  Vec2 p = content->anchoredPosition();
  content->SetAnchoredPosition({p.x + velocity_ * dt, p.y});
  float before = content->anchoredPosition().x;
  Clamp();
  if (content->anchoredPosition().x != before) velocity_ = 0;
  velocity_ *= std::pow(decelerationRate, dt);
}

}  // namespace lp
