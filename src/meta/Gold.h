#pragma once
// One flying coin of a gold reward (pooled "UI/Item/Gold"): flies in world
// space to a target at `speed` world units per second, then goes back to the
// pool and reports its arrival.
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class Gold : public Component {
 public:
  using Action = std::function<void()>;
  float speed = 7;   // world units per second
  float timer = 0;   // seconds of the current flight

  void Move(Vec3 targetPos, Action moveToTargetPos);
};

}  // namespace lp
