#include "cooking/toolkit/ToolkitPool.h"

#include <map>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/Game.h"
#include "shell/Log.h"

namespace lp {
namespace {

struct Entry {
  std::weak_ptr<GameObject> ref;
  GameObject* object;
};

std::map<std::string, std::vector<Entry>, std::less<>>& Pools() {
  static std::map<std::string, std::vector<Entry>, std::less<>> pools;
  return pools;
}

GameObject* SceneRoot() { return Game::Scene; }

void Park(GameObject* object) {
  object->SetActive(false);
  object->SetParent(SceneRoot(), false);
  object->SetLocalPosition({0, 0, 0});
}

// Drops instances that were destroyed behind the pool's back.
void Prune(std::vector<Entry>& list) {
  std::erase_if(list, [](const Entry& e) { return e.ref.expired() || e.object->destroyed(); });
}

GameObject* MakeInstance(const std::string& path) {
  GameObject::Ptr made = Resources::Get().Instantiate(path);
  if (!made) {
    Log::LogErr("对象池加载资源失败: " + path);
    return nullptr;
  }
  // Hidden before it joins the scene, so nothing of it runs a frame visible.
  made->SetActive(false);
  Scene* scene = Scene::Current();
  GameObject* object = made.get();
  if (SceneRoot()) object->SetParent(SceneRoot(), false);
  else if (scene) scene->Adopt(made);
  else {
    Log::LogErr("对象池没有场景: " + path);
    return nullptr;
  }
  object->SetLocalPosition({0, 0, 0});
  Pools()[path].push_back({object->weak(), object});
  return object;
}

}  // namespace

bool ToolkitPool::IsFree(const GameObject* object) {
  return object && !object->destroyed() && !object->activeSelf() && object->parent() == SceneRoot();
}

GameObject* ToolkitPool::GetNewItem(const std::string& path) {
  auto& list = Pools()[path];
  Prune(list);
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (IsFree(it->object)) return it->object;
  return MakeInstance(path);
}

void ToolkitPool::InputPool(GameObject* object) {
  if (!object) {
    Log::LogErr("返回对象池是Obj为空..........");
    return;
  }
  if (object->destroyed()) return;
  Park(object);
}

void ToolkitPool::InputPool(const std::vector<GameObject*>& objects) {
  for (GameObject* o : objects) InputPool(o);
}

const std::vector<GameObject*>& ToolkitPool::Instances(std::string_view path) {
  static std::vector<GameObject*> out;
  out.clear();
  auto it = Pools().find(path);
  if (it == Pools().end()) return out;
  Prune(it->second);
  for (auto& e : it->second) out.push_back(e.object);
  return out;
}

void ToolkitPool::Reset() { Pools().clear(); }

}  // namespace lp
