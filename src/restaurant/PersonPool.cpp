/*
 * Makes the customer characters once and hands them out in rotation through shared static state.
 * An entry never leaves the list while in use: CreatePerson only moves the index on, and
 * ReturnPool only resets and parks the object.
 */
#include "restaurant/PersonPool.h"

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "restaurant/PersonClient.h"
#include "shell/GameState.h"
#include "shell/Log.h"

namespace lp {

std::vector<std::weak_ptr<GameObject>> PersonPool::personPool;
int PersonPool::index = 0;

void PersonPool::RegisterComponents() {
  if (IsComponentTypeRegistered("PersonClient")) return;
  RegisterComponentType("PersonClient", [](GameObject& o, const nlohmann::json&) { o.AddComponent<PersonClient>(); });
}

void PersonPool::LoadPerson() {
  // Must come before the prefabs are instantiated, since they name this component type.
  RegisterComponents();
  personPool.clear();
  index = 0;
  Scene* scene = Scene::Current();
  for (const std::string& path : Resources::Get().ListFolder(kFolder)) {
    GameObject::Ptr made = Resources::Get().Instantiate(path);
    if (!made) continue;  // Resources logs the damaged prefab
    made->SetActive(false);
    made->SetLocalScale({kParkedScale, kParkedScale, 1});
    // The scene takes ownership here, which keeps the weak entry alive after made goes out of
    // scope.
    GameObject* placed = scene ? scene->Adopt(made, GameState::Scene) : made.get();
    personPool.push_back(placed->weak());
  }
  Log::LogInfo(fmt::format("生成人物动画对象数量： count： {0}", personPool.size()));
}

bool PersonPool::Loaded() {
  // Entries outlive their objects, so a filled list alone does not prove that a character is left.
  for (auto& w : personPool)
    if (!w.expired()) return true;
  return false;
}

PersonClient* PersonPool::CreatePerson() {
  if (personPool.empty()) return nullptr;
  // With five entries, index 7 gives entry 2.
  auto object = personPool[static_cast<size_t>(index) % personPool.size()].lock();
  ++index;
  return object ? object->GetComponent<PersonClient>() : nullptr;
}

void PersonPool::ReturnPool(PersonClient* person) {
  if (!person) return;
  person->OnReturPool();
  GameObject* o = person->gameObject();
  o->SetActive(false);
  o->SetParent(GameState::Scene, false);
  o->SetLocalPosition({0, 0, 0});
  o->SetLocalScale({kParkedScale, kParkedScale, 1});
}

}  // namespace lp
