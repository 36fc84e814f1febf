#pragma once
// A dark veil over the whole rectangle with a lit, see-through hole over one
// control (the tutorial's spotlight). Touches inside the hole pass through to
// whatever lies beneath; touches elsewhere are caught by the veil.
#include <memory>

#include "engine/ui/Graphic.h"

namespace lp {

class GameObject;

class HoleOverlay : public Graphic {
 public:
  HoleOverlay() { color = Color(0, 0, 0, 0.66f); }
  void SetTarget(GameObject* target);
  GameObject* target() const { return target_.lock().get(); }
  float padding = 12;  // design pixels around the target's rectangle
  // The hole in world space (axis-aligned bounds of the target plus padding).
  bool HoleBounds(Rect& world) const;
  void Draw(UIDrawContext& ctx) const override;
  bool HitTest(Vec2 world) const override;

 private:
  std::weak_ptr<GameObject> target_;
};

// Makes a blocking element let touches through over one chosen image: with no
// target every point hits; with one, only points outside its rectangle hit.
class EventPenetrateTool : public Component, public RaycastFilter {
 public:
  GameObject* Target() const { return target_.lock().get(); }
  void SetTarget(GameObject* target);
  bool IsRaycastLocationValid(Vec2 world) const override;

 private:
  std::weak_ptr<GameObject> target_;
};

}  // namespace lp
