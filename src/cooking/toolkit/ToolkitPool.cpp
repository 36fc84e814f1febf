/*
 * Forwards pool calls to ItemPool and adds two things: a GameError raised while taking an item
 * becomes a logged null, and Instances lists the live objects of a path.
 */
#include "cooking/toolkit/ToolkitPool.h"

#include "engine/scene/GameObject.h"
#include "shell/GameError.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"

namespace lp {

// The old contract: a missing prefab answers nullptr (logged) instead of raising.
GameObject* ToolkitPool::GetNewItem(const std::string& path) {
  try {
    return ItemPool::GetNewItem(path);
  } catch (const GameError& e) {
    Log::LogErr(e.what());
    return nullptr;
  }
}
void ToolkitPool::InputPool(GameObject* object) { ItemPool::InputPool(object); }
void ToolkitPool::InputPool(const std::vector<GameObject*>& objects) { ItemPool::InputPool(objects); }
bool ToolkitPool::IsFree(const GameObject* object) { return ItemPool::IsFree(object); }

const std::vector<GameObject*>& ToolkitPool::Instances(std::string_view path) {
  // One list serves all calls: the next call empties it, so copy the result to keep it. Its raw
  // pointers do not keep the objects alive.
  static std::vector<GameObject*> out;
  out.clear();
  auto it = ItemPool::objPool.find(std::string(path));
  if (it == ItemPool::objPool.end()) return out;
  for (auto& weak : it->second)
    if (auto o = weak.lock(); o && !o->destroyed()) out.push_back(o.get());
  return out;
}

}  // namespace lp
