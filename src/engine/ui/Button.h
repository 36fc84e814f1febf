#pragma once
// A clickable control: runs its click listeners when pressed and released over
// it, and tints its target graphic for the normal, pressed and disabled states.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class Graphic;

class Button : public Component {
 public:
  struct Colors {
    Color normal = Color::White();
    Color highlighted = Color(0.96f, 0.96f, 0.96f, 1);
    Color pressed = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabled = Color(0.78f, 0.78f, 0.78f, 0.5f);
  };
  Colors colors;
  Graphic* targetGraphic = nullptr;  // defaults to the graphic on the same object

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  void AddListener(std::function<void()> fn) { onClick_.push_back(std::move(fn)); }
  void RemoveAllListeners() { onClick_.clear(); }
  size_t listenerCount() const { return onClick_.size(); }
  // Runs the listeners as a click would (used by hosts and tests).
  void Click();

  void Awake() override;
  void OnEnable() override { ApplyTint(); }
  unsigned PointerHandlers() const override { return kHandlesDown | kHandlesUp | kHandlesClick | kHandlesExit; }
  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;
  void OnPointerClick(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;

 private:
  void ApplyTint();
  std::vector<std::function<void()>> onClick_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace lp
