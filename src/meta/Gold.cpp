/*
 * Times a flight by its distance in the plane, so 14 units at speed 7 take 2 s, and pools the coin
 * before reporting arrival.
 */
#include "meta/Gold.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "shell/ItemPool.h"

namespace lp {

void Gold::Move(Vec3 targetPos, Action moveToTargetPos) {
  GameObject* self = gameObject();
  // A speed of 0 or less gives a zero duration instead of a division by zero.
  timer = speed > 0 ? Vec2::Distance(self->position().xy(), targetPos.xy()) / speed : 0;
  DOMove(self, targetPos, timer)->OnComplete([self, done = std::move(moveToTargetPos)] {
    ItemPool::InputPool(self);
    if (done) done();
  });
}

}  // namespace lp
