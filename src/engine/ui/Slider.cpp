/*
 * Holds a value clamped to its range and shows it through the anchors of the fill and handle.
 * Pointer input goes through SetValue and so notifies listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/input/PointerEvent.h"
#include "engine/scene/GameObject.h"

namespace lp {

float Slider::normalizedValue() const {
  // An empty or reversed range reads as 0, which avoids dividing by zero.
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v, minValue, maxValue);
  Refresh();
}

void Slider::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping, so pushing further past an end already reached notifies nobody.
  if (value_ != before && onValueChanged) onValueChanged(value_);
}

void Slider::SetFromPointer(PointerEvent& e) {
  if (!interactable) return;
  Vec2 local;
  if (!gameObject()->WorldToLocal(e.worldPosition, local)) return;
  Rect r = gameObject()->localRect();
  if (r.w <= 0) return;
  SetValue(minValue + Clamp01((local.x - r.x) / r.w) * (maxValue - minValue));
}

void Slider::Refresh() {
  float t = normalizedValue();
  if (fillRect) fillRect->SetAnchors({0, fillRect->anchorMin().y}, {t, fillRect->anchorMax().y});
  if (handleRect) handleRect->SetAnchors({t, handleRect->anchorMin().y}, {t, handleRect->anchorMax().y});
}

}  // namespace lp
