/*
 * Hands out hidden instances by resource path and takes them back, using two records: objPool
 * lists what was made for each path, and lent_ marks what is out. GetNewItem searches the path's
 * list for an object that IsFree accepts, loads one otherwise, and enters either in lent_.
 * InputPool removes that entry and parks the object, so a later search can find it.
 */
#include "shell/ItemPool.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "shell/GameError.h"
#include "shell/GameState.h"
#include "shell/LoadObjectHelper.h"
#include "shell/Log.h"

namespace lp {

namespace {
void DropExpired(std::vector<std::weak_ptr<GameObject>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](auto& w) { return w.expired(); }), list.end());
}
bool ByAddress(const ItemPool::Loan& loan, const GameObject* obj) { return loan.first < obj; }
}  // namespace

std::vector<ItemPool::Loan>::iterator ItemPool::FindLoan(const GameObject* obj) {
  auto it = std::lower_bound(lent_.begin(), lent_.end(), obj, ByAddress);
  return it != lent_.end() && it->first == obj ? it : lent_.end();
}

void ItemPool::Lend(GameObject* obj) {
  auto it = std::lower_bound(lent_.begin(), lent_.end(), obj, ByAddress);
  // A destroyed object's entry may still hold this address, so it is renewed, not duplicated. A
  // new entry goes in at the lower bound, which keeps lent_ sorted for the binary search.
  if (it != lent_.end() && it->first == obj) it->second = obj->weak();
  else lent_.insert(it, {obj, obj->weak()});
}

bool ItemPool::IsLent(const GameObject* obj) {
  auto it = FindLoan(obj);
  if (it == lent_.end()) return false;
  if (!it->second.expired()) return true;
  lent_.erase(it);  // a destroyed object's address
  return false;
}

bool ItemPool::IsFree(const GameObject* obj) {
  // A hidden object under another parent still belongs to its owner and is not free.
  return obj && GameState::Scene && !obj->activeSelf() && obj->parent() == GameState::Scene && !IsLent(obj);
}

GameObject* ItemPool::TryGetNewItem(const std::string& path) {
  try {
    return GetNewItem(path);
  } catch (const GameError& e) {
    Log::LogErr(e.what());
    return nullptr;
  }
}

GameObject* ItemPool::GetNewItem(const std::string& path) {
  auto& list = objPool[path];
  DropExpired(list);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    GameObject::Ptr obj = it->lock();
    if (IsFree(obj.get())) {
      Lend(obj.get());
      return obj.get();
    }
  }
  GameObject* made = LoadObjectHelper::LoadUIItemByType(path, {}, GameState::Scene, false);
  // The object stays in this list while it is lent, so InputPool needs no path to make it
  // available again.
  list.push_back(made->weak());
  Lend(made);
  return made;
}

void ItemPool::InputPool(GameObject* obj) {
  if (!obj) {
    Log::LogErr("返回对象池是Obj为空..........");
    return;
  }
  // An object without a loan is still hidden and parked below.
  if (auto loan = FindLoan(obj); loan != lent_.end()) lent_.erase(loan);
  obj->SetActive(false);
  if (GameState::Scene) obj->SetParent(GameState::Scene, false);
  obj->SetLocalPosition({0, 0, 0});
}

void ItemPool::InputPool(const std::vector<GameObject*>* list) {
  if (!list) {
    Log::LogErr("返回对象池是Obj为空..........");
    return;
  }
  // Copy: a list may be one the caller clears while items go back.
  std::vector<GameObject*> items = *list;
  for (GameObject* obj : items) InputPool(obj);
}

std::string ItemPool::PathOf(const GameObject* obj) {
  if (!obj) return {};
  // There is no index from object to path, so this walks the lists until it finds a match.
  for (auto& [path, list] : objPool)
    for (auto& w : list)
      if (auto p = w.lock(); p.get() == obj) return path;
  return {};
}

int ItemPool::CountOf(const std::string& path) {
  auto it = objPool.find(path);
  if (it == objPool.end()) return 0;
  DropExpired(it->second);
  return static_cast<int>(it->second.size());
}

}  // namespace lp
