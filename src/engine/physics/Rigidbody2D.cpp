/*
 * Holds the body's settings and converts design pixels and degrees at the interface to world units
 * and radians inside. Velocity and impulse go straight to the Box2D body when there is one, and
 * otherwise wait in pending fields. Start makes the first attachment to the scene's PhysicsWorld,
 * later enables renew it, and disabling, destroying or destructing ends it.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace lp {
namespace {
constexpr float kPxToWorld = 1.0f / kPixelsPerWorldUnit;
}

Rigidbody2D::~Rigidbody2D() { Detach(); }

void Rigidbody2D::SetSettings(const RigidbodySettings& settings) {
  settings_ = settings;
  if (world_) world_->MarkDirty(*gameObject());
}

void Rigidbody2D::SetType(BodyType type) {
  RigidbodySettings s = settings_;
  s.type = type;
  SetSettings(s);
}

// Queued even when a body exists, so several calls before a step add up; 300 px of force adds 3
// here.
void Rigidbody2D::AddForce(Vec2 forcePx) { pendingForce_ += forcePx * kPxToWorld; }

void Rigidbody2D::AddImpulse(Vec2 impulsePx) {
  Vec2 impulse = impulsePx * kPxToWorld;
  if (body_) {
    body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
  } else {
    pendingImpulse_ += impulse;
  }
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return pendingVelocity_ * kPixelsPerWorldUnit;
  b2Vec2 v = body_->GetLinearVelocity();
  return Vec2{v.x, v.y} * kPixelsPerWorldUnit;
}

void Rigidbody2D::SetVelocity(Vec2 velocityPx) {
  Vec2 v = velocityPx * kPxToWorld;
  if (body_) {
    body_->SetLinearVelocity({v.x, v.y});
  } else {
    // A later call replaces the waiting velocity, whereas waiting impulses are summed.
    pendingVelocity_ = v;
  }
}

float Rigidbody2D::angularVelocity() const {
  return (body_ ? body_->GetAngularVelocity() : pendingAngularVelocity_) * kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  float w = degreesPerSecond * kDeg2Rad;
  if (body_) {
    body_->SetAngularVelocity(w);
  } else {
    pendingAngularVelocity_ = w;
  }
}

float Rigidbody2D::mass() const { return body_ ? body_->GetMass() : 0.0f; }

void Rigidbody2D::Start() {
  started_ = true;
  Attach();
}

void Rigidbody2D::OnEnable() {
  // Does nothing before Start, which makes the first attachment itself.
  if (started_) Attach();
}

void Rigidbody2D::OnDisable() { Detach(); }
void Rigidbody2D::OnDestroy() { Detach(); }

void Rigidbody2D::Attach() {
  // A set world_ means already attached, so a repeated call cannot register the body twice.
  if (world_ || !gameObject()) return;
  PhysicsWorld* world = PhysicsWorld::Of(gameObject()->scene());
  if (!world) {
    log::Warn("physics: {} has a Rigidbody2D but its scene has no PhysicsWorld", gameObject()->name());
    return;
  }
  world->Attach(*this);
}

void Rigidbody2D::Detach() {
  // Clearing world_ below lets OnDisable, OnDestroy and the destructor run in turn while the world
  // is told once.
  if (world_) world_->Detach(*this);
  world_ = nullptr;
  body_ = nullptr;
}

}  // namespace lp
