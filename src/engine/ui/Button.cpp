/*
 * Turns pointer events into a pressed state, a tint on the target graphic and listener calls. Each
 * change of state is followed by ApplyTint, where disabled wins over pressed. Click checks on its
 * own that the button may act.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace lp {

void Button::Awake() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Button::SetInteractable(bool on) {
  interactable_ = on;
  // Drops a press in progress, so enabling the button again does not bring back the pressed
  // colour.
  if (!on) pressed_ = false;
  ApplyTint();
}

void Button::ApplyTint() {
  if (!targetGraphic) return;
  targetGraphic->tint = !interactable_ ? colors.disabled : (pressed_ ? colors.pressed : colors.normal);
}

void Button::Click() {
  if (!interactable_ || !isActiveAndEnabled()) return;
  auto listeners = onClick_;  // a listener may rebind the button
  for (auto& fn : listeners) fn();
}

void Button::OnPointerDown(PointerEvent&) {
  if (!interactable_) return;
  pressed_ = true;
  ApplyTint();
}

void Button::OnPointerUp(PointerEvent&) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerExit(PointerEvent&) {
  if (!pressed_) return;
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(PointerEvent&) { Click(); }

}  // namespace lp
