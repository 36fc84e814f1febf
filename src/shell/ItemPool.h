#pragma once
// Recycles instances by resource path. An instance is free when it is hidden
// and parked directly under the scene root (GameState::Scene) and has not been handed
// out since it was last given back: GetNewItem returns its item still hidden and
// parked, so two requests in a row (before the caller places the first) must not
// get the same one. An owner gives an item back by InputPool and forgets it.
// Instances are never destroyed by the pool.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lp {

class GameObject;

struct ItemPool {
  // Every instance ever made from each path, in creation order (weak: the
  // scene owns them; entries of destroyed objects are dropped on the way).
  static inline std::map<std::string, std::vector<std::weak_ptr<GameObject>>> objPool;

  // A free instance of `path` (the last free one in creation order), or a new
  // one when none is free. Returned hidden and under the scene root: the caller
  // places and shows it. A path without a prefab is a GameError.
  static GameObject* GetNewItem(const std::string& path);
  // The same, but a path without a prefab answers nullptr (logged) instead, for
  // callers that have a safe way on without the item.
  static GameObject* TryGetNewItem(const std::string& path);
  // Gives an instance back: hidden, local position zero, under the scene root.
  static void InputPool(GameObject* obj);
  static void InputPool(const std::vector<GameObject*>* list);
  static void InputPool(const std::vector<GameObject*>& list) { InputPool(&list); }

  // The path `obj` was made from by the pool; "" for anything else.
  static std::string PathOf(const GameObject* obj);
  static bool IsFree(const GameObject* obj);
  // Handed out by GetNewItem and not given back since.
  static bool IsLent(const GameObject* obj);
  // Live instances made from `path`.
  static int CountOf(const std::string& path);

  // An instance lent out; weak so that an address reused by a later object does not read as lent.
  using Loan = std::pair<const GameObject*, std::weak_ptr<GameObject>>;

 private:
  // The instances lent out, sorted by address: a flat list that keeps its
  // capacity, so lending and giving back allocate nothing in steady play.
  static inline std::vector<Loan> lent_;
  static std::vector<Loan>::iterator FindLoan(const GameObject* obj);
  static void Lend(GameObject* obj);
};

}  // namespace lp
