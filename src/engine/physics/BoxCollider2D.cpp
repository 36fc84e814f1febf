/*
 * Keeps a box's settings and its link to the scene's PhysicsWorld. Setters store the value and
 * flag the object, and the world rebuilds the body on its next tick. The link is made in Start,
 * dropped on disable or destruction, and made again on a later enable.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace lp {

BoxCollider2D::~BoxCollider2D() { Detach(); }

void BoxCollider2D::SetSettings(const BoxColliderSettings& settings) {
  settings_ = settings;
  Changed();
}

void BoxCollider2D::SetSize(Vec2 localSize) {
  settings_.size = localSize;
  Changed();
}

void BoxCollider2D::SetOffset(Vec2 localOffset) {
  settings_.offset = localOffset;
  Changed();
}

void BoxCollider2D::SetTrigger(bool isTrigger) {
  settings_.isTrigger = isTrigger;
  Changed();
}

Vec2 BoxCollider2D::EffectiveSize() const {
  if (settings_.size) return *settings_.size;
  return gameObject() ? gameObject()->size() : Vec2{};
}

void BoxCollider2D::Changed() {
  // While detached nothing needs flagging: attaching marks the object dirty, so the build reads
  // the current settings.
  if (world_) world_->MarkDirty(*gameObject());
}

void BoxCollider2D::Start() {
  started_ = true;
  Attach();
}

void BoxCollider2D::OnEnable() {
  // Enabling before Start does nothing and leaves the first attach to Start.
  if (started_) Attach();
}

void BoxCollider2D::OnDisable() { Detach(); }
void BoxCollider2D::OnDestroy() { Detach(); }

void BoxCollider2D::Attach() {
  if (world_ || !gameObject()) return;
  PhysicsWorld* world = PhysicsWorld::Of(gameObject()->scene());
  if (!world) {
    log::Warn("physics: {} has a BoxCollider2D but its scene has no PhysicsWorld", gameObject()->name());
    return;
  }
  world->Attach(*this);
}

void BoxCollider2D::Detach() {
  if (world_) world_->Detach(*this);
  world_ = nullptr;
}

}  // namespace lp
