#include "shell/LoadObjectHelper.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/GameError.h"
#include "shell/GameState.h"
#include "shell/Log.h"

namespace lp {

namespace {
Scene* SceneOf(GameObject* parent) {
  if (parent && parent->scene()) return parent->scene();
  if (GameState::Scene && GameState::Scene->scene()) return GameState::Scene->scene();
  return Scene::Current();
}

// Places a fresh instance: the transform is set before the instance joins the
// scene, and a hidden instance is hidden before it, so nothing in it (a
// particle system that plays on awake) starts for a frame it is not shown.
GameObject* Place(GameObject::Ptr instance, GameObject* parent, Vec3 position, Vec3 scale, bool isShow) {
  if (!parent) parent = GameState::Scene;
  instance->SetActive(isShow);
  instance->SetLocalPosition(position);
  instance->SetLocalEulerAngles({0, 0, 0});
  instance->SetLocalScale(scale);
  Scene* scene = SceneOf(parent);
  if (!scene) throw GameError("没有场景可以放置物体: " + instance->name());
  return scene->Adopt(std::move(instance), parent);
}
}  // namespace

GameObject* LoadObjectHelper::LoadUIItemByType(const std::string& path, Vec3 position, GameObject* parent,
                                               bool isShow) {
  GameObject::Ptr instance = Resources::Get().Instantiate(path);
  if (!instance) throw GameError("加载的物体资源不存在: " + path);
  return Place(std::move(instance), parent, position, {1, 1, 1}, isShow);
}

std::vector<GameObject*> LoadObjectHelper::LoadItemByDirectory(const std::string& directory, Vec3 position,
                                                               Vec3 size, GameObject* parent, bool isShow) {
  std::vector<GameObject*> out;
  for (const std::string& path : Resources::Get().ListFolder(directory)) {
    GameObject::Ptr instance = Resources::Get().Instantiate(path);
    if (!instance) {
      Log::LogErr("文件夹中的物体无法加载: " + path);
      continue;
    }
    out.push_back(Place(std::move(instance), parent, position, size, isShow));
  }
  if (out.empty()) Log::LogErr("文件夹中没有可加载的物体: " + directory);
  return out;
}

}  // namespace lp
