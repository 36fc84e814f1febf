#pragma once
// Small helpers the toolkit's items share: the length of the frame a drag
// handler runs in and placing a pooled item. (Raising a callback field is the
// scene's Raise, engine/scene/Component.h.)
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "cooking/toolkit/LentItems.h"
#include "shell/Log.h"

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

// The component T of a pooled item taken from `path`; nullptr (logged) when the
// pool has no such item or it lacks a T.
template <typename T>
T* TakePooled(const std::string& path) {
  T* item = TakeItem<T>(path);
  if (!item) Log::LogErr("物品加载失败: " + path);
  return item;
}

}  // namespace lp
