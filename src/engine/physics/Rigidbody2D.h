#pragma once
// A 2D rigid body on a scene object, simulated by the scene's PhysicsWorld.
//
// Units at this interface are the UI's: design pixels, seconds, degrees, kg.
// Inside the world one Box2D metre is one world unit (100 design px).
//
//   dynamic    moved by forces and contacts; writes its pose back to the object
//   kinematic  follows its object when the object is moved by hand (by velocity,
//              so it pushes dynamic bodies), otherwise moves by its own velocity
//   static     never moves by itself; teleports when its object is moved
//
// The body exists while the component is started, enabled and its object is
// active; it is destroyed on disable and re-created on enable. Colliders
// (BoxCollider2D) on the same object become its fixtures.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace lp {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

struct RigidbodySettings {
  BodyType type = BodyType::Dynamic;
  float mass = 0;            // kg; 0 means from density x collider area
  float density = 1;         // kg per square world unit, used when mass is 0
  float gravityScale = 1;
  float linearDamping = 0;   // 1/s
  float angularDamping = 0.05f;  // 1/s
  bool fixedRotation = false;
};

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  explicit Rigidbody2D(const RigidbodySettings& settings) : settings_(settings) {}
  ~Rigidbody2D() override;

  const RigidbodySettings& settings() const { return settings_; }
  // Takes effect at the next physics tick (the body is rebuilt, velocity kept).
  void SetSettings(const RigidbodySettings& settings);
  BodyType type() const { return settings_.type; }
  void SetType(BodyType type);

  // Force in kg*px/s^2, applied during the next physics step only.
  void AddForce(Vec2 forcePx);
  // Impulse in kg*px/s: changes the velocity at once (or at creation).
  void AddImpulse(Vec2 impulsePx);
  // Linear velocity in design px/s; angular velocity in degrees/s.
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocityPx);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Mass in kg (0 until the body exists).
  float mass() const;
  bool hasBody() const { return body_ != nullptr; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void Attach();
  void Detach();

  RigidbodySettings settings_;
  bool started_ = false;
  PhysicsWorld* world_ = nullptr;  // set while attached
  b2Body* body_ = nullptr;         // set by the world while the body exists
  // Held while there is no body, and handed over when it is created (world units).
  Vec2 pendingVelocity_{};
  float pendingAngularVelocity_ = 0;  // rad/s
  Vec2 pendingImpulse_{};
  // Force for the next step (N, world units).
  Vec2 pendingForce_{};
};

}  // namespace lp
