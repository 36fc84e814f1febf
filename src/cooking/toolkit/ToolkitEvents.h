#pragma once
// Small helpers the toolkit's items share: the length of the frame a drag
// handler runs in and placing a pooled item. (Raising a callback field is the
// scene's Raise, engine/scene/Component.h.)
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace lp {

// Seconds of the current frame (0 outside a running scene). Drag handlers add
// this to their timers: drag updates arrive once per frame in which the finger moves.
inline float FrameSeconds() {
  Scene* scene = Scene::Current();
  return scene ? scene->time().deltaTime : 0.0f;
}

// A pooled item placed for a new use: under `parent` (kept when null), upright,
// at scale one, at the local position `at`.
inline void PlaceItem(GameObject* item, GameObject* parent, Vec3 at) {
  if (parent) item->SetParent(parent, false);
  item->SetLocalEulerAngles({0, 0, 0});
  item->SetLocalScale(Vec3::One());
  item->SetLocalPosition(at);
}

}  // namespace lp
