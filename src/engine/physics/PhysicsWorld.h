#pragma once
// The scene's 2D physics: one Box2D world stepped at a fixed 1/60 s.
//
// Scale: one Box2D metre is one world unit (100 design px under the canvas), so
// object world positions are body positions unchanged. Gravity is in world
// units per s^2, y up (default (0, -9.8): down).
//
// Each tick, after the ordinary updates and tweens (Order 100):
//   1. bodies whose components changed are (re)built
//   2. kinematic and static bodies take their object's pose; dynamic bodies
//      whose object was moved by hand are placed there
//   3. fixed sub-steps (at most maxSubSteps; a longer frame drops the rest)
//   4. dynamic bodies write position and z rotation back to their objects
//   5. contact Enter/Exit calls to ContactListener components
//
// Lifetime: construct after the scene and destroy before it (the world removes
// itself from the scene's services). Components find the world of their scene
// through PhysicsWorld::Of.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

namespace lp {

class Rigidbody2D;
class BoxCollider2D;
class GameObject;

struct PhysicsSettings {
  Vec2 gravity{0, -9.8f};     // world units / s^2
  float fixedStep = 1.0f / 60.0f;  // s
  int maxSubSteps = 5;        // per tick
  int velocityIterations = 8;
  int positionIterations = 3;
  // A hand-moved kinematic body that jumps further than this (world units) in
  // one tick is teleported instead of swept, so pooling resets do not fling pieces.
  float teleportDistance = 3.0f;
};

class PhysicsWorld : public FrameService {
 public:
  explicit PhysicsWorld(Scene& scene, const PhysicsSettings& settings = {});
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world serving `scene`, or nullptr.
  static PhysicsWorld* Of(const Scene* scene);

  void Tick(float dt) override;
  int Order() const override { return 100; }

  Vec2 gravity() const;
  void SetGravity(Vec2 worldUnitsPerSecond2);
  const PhysicsSettings& settings() const { return settings_; }
  Scene& scene() const { return scene_; }

  int bodyCount() const;
  long long stepCount() const { return steps_; }
  // Pairs currently reported as touching (after the last tick).
  int touchingPairCount() const;

 private:
  friend class Rigidbody2D;
  friend class BoxCollider2D;
  struct Impl;

  void Attach(Rigidbody2D& body);
  void Detach(Rigidbody2D& body);
  void Attach(BoxCollider2D& collider);
  void Detach(BoxCollider2D& collider);
  void MarkDirty(const GameObject& object);

  Scene& scene_;
  PhysicsSettings settings_;
  std::unique_ptr<Impl> impl_;
  double accumulator_ = 0;
  long long steps_ = 0;
};

}  // namespace lp
