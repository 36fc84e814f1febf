#pragma once
// A box-shaped collider on a scene object. Size and offset are in the object's
// local units (design px under the canvas) and scale with the object. Without an
// explicit size the box is the object's layout rectangle, centred on its pivot.
//
// With a Rigidbody2D on the same object the box is a fixture of that body;
// without one the object gets its own kinematic body that follows the object,
// so a collider moved by hand (a dragged spatula) pushes dynamic pieces.
// A trigger reports overlaps (OnTrigger...) and never pushes.
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class PhysicsWorld;

struct BoxColliderSettings {
  std::optional<Vec2> size;  // local units; empty: the object's rect size
  Vec2 offset{0, 0};         // local units, from the pivot
  bool isTrigger = false;
  float friction = 0.4f;
  float restitution = 0;
};

class BoxCollider2D : public Component {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(const BoxColliderSettings& settings) : settings_(settings) {}
  ~BoxCollider2D() override;

  const BoxColliderSettings& settings() const { return settings_; }
  // Changes take effect at the next physics tick.
  void SetSettings(const BoxColliderSettings& settings);
  void SetSize(Vec2 localSize);
  void SetOffset(Vec2 localOffset);
  void SetTrigger(bool isTrigger);
  // The box size in use: the explicit size or the object's rect size.
  Vec2 EffectiveSize() const;
  bool isTrigger() const { return settings_.isTrigger; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void Attach();
  void Detach();
  void Changed();

  BoxColliderSettings settings_;
  bool started_ = false;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace lp
