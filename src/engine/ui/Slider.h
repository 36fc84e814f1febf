#pragma once
// A horizontal slider: a fill rectangle and a handle follow the value; pressing
// or dragging on the slider sets the value from the pointer.
#include <functional>

#include "engine/scene/Component.h"

namespace lp {

class GameObject;

class Slider : public Component {
 public:
  float minValue = 0, maxValue = 1;
  bool interactable = true;
  GameObject* fillRect = nullptr;    // its anchorMax.x follows the value
  GameObject* handleRect = nullptr;  // its anchors follow the value
  std::function<void(float)> onValueChanged;

  float value() const { return value_; }
  float normalizedValue() const;
  void SetValue(float v);                 // calls onValueChanged when it changes
  void SetValueWithoutNotify(float v);

  void Start() override { Refresh(); }
  unsigned PointerHandlers() const override { return kHandlesDown | kHandlesBeginDrag | kHandlesDrag | kHandlesEndDrag; }
  void OnPointerDown(PointerEvent& e) override { SetFromPointer(e); }
  void OnBeginDrag(PointerEvent&) override {}
  void OnDrag(PointerEvent& e) override { SetFromPointer(e); }

 private:
  void SetFromPointer(PointerEvent& e);
  void Refresh();
  float value_ = 0;
};

}  // namespace lp
