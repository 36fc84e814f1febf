/*
 * Turns pointer events into motion of `rect`: beginning a drag only enlarges it, moving sets its
 * position, and ending only records the drop point. The three steps share one gate: the item must
 * be active and the pointer must convert to a world point, otherwise the stored points keep their
 * last values. Scale and position are not restored at drag end; a derived kind does that, for
 * example through ReturnHome.
 */
#include "cooking/toolkit/DropItemBase.h"

#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"

namespace lp {

void DropItemBase::Awake() { rect = gameObject(); }

void DropItemBase::EnsureInit() {
  if (inited_) return;
  // Set before InitItemInfo runs, so an override that reaches EnsureInit again does not restart
  // the setup.
  inited_ = true;
  if (!rect) rect = gameObject();
  InitItemInfo();
}

bool DropItemBase::InShow() const { return gameObject() && gameObject()->activeSelf(); }

bool DropItemBase::PointerToWorld(const PointerEvent& eventData, Vec3& world) const {
  if (!rect) return false;
  // The interface is flat: a point on the rectangle's plane is the pointer's
  // world point at the rectangle's own depth.
  Vec2 p = eventData.worldPosition;
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  world = {p, rect->position().z};
  return true;
}

GameObject* DropItemBase::ElementUnderPointer(const PointerEvent& eventData) {
  EventSystem* events = EventSystem::Current();
  return events ? events->ObjectUnder(eventData.position) : eventData.current;
}

GameObject* DropItemBase::TargetUnderPointer(const PointerEvent& eventData, const std::string& tag) {
  GameObject* hit = ElementUnderPointer(eventData);
  return hit && hit->CompareTag(tag) ? hit : nullptr;
}

void DropItemBase::ReturnHome(GameObject* what, Vec3 home, float seconds, std::function<void()> atHome) {
  // The round is copied when the slide starts: if NewRound turns 3 into 4 meanwhile, neither the
  // scaling nor `atHome` runs. Otherwise `atHome` runs as the scaling begins, not when it ends.
  DOLocalMove(what, home, seconds)->OnComplete([this, what, round = round_, done = std::move(atHome)] {
    if (round != round_) return;
    DOScale(what, 1.0f, kDragScaleSeconds);
    if (done) done();
  });
}

void DropItemBase::OnBeginDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!InShow()) return;
  Vec3 world;
  if (!PointerToWorld(eventData, world)) return;
  pos = world;
  DOScale(rect, kDragScale, kDragScaleSeconds);
}

void DropItemBase::OnDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!InShow()) return;
  Vec3 world;
  if (!PointerToWorld(eventData, world)) return;
  pos = world;
  rect->SetPosition(world);
}

void DropItemBase::OnEndDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!InShow()) return;
  Vec3 world;
  if (!PointerToWorld(eventData, world)) return;
  DropEndPos = world;
}

}  // namespace lp
