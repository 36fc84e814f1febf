#pragma once
// Taking a station's pooled item (a bowl, a brush pot, ...) and putting it
// away at the station's close, when it is still out, and the local position
// of a marker object the stations read their places from.
#include <string>

#include "engine/scene/GameObject.h"
#include "shell/ItemPool.h"

namespace lp {

// The T of a new item from the pool at `path`; nullptr when none can be made.
template <typename T>
T* TakeItem(const std::string& path) {
  GameObject* o = ItemPool::GetNewItem(path);
  return o ? o->GetComponent<T>() : nullptr;
}

// Closes `item` when the pool still has it lent out, and forgets it.
template <typename T>
void CloseLent(T*& item) {
  if (item && ItemPool::IsLent(item->gameObject())) item->OnClose();
  item = nullptr;
}

inline Vec3 LocalOf(const GameObject* o) { return o ? o->localPosition() : Vec3{}; }

}  // namespace lp
