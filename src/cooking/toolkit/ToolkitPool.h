#pragma once
// Recycles prefab instances by resource path for the toolkit's items (finger
// hints, copies of dragged food, coins). An instance counts as free exactly
// when it is hidden and parked under the scene root; there is no other
// bookkeeping, so anything that parks an instance that way gives it back.
//
// The scene root is Game::Scene when the game runs (a plain scene root
// otherwise). Instances stay alive for the whole process.
#include <string>
#include <string_view>
#include <vector>

namespace lp {

class GameObject;

struct ToolkitPool {
  // A free instance of `path` (the last free one made), or a new one when none
  // is free; returned hidden and under the scene root. nullptr when the prefab
  // is missing (logged).
  static GameObject* GetNewItem(const std::string& path);
  // Gives an instance back: hidden, local position zero, under the scene root.
  static void InputPool(GameObject* object);
  static void InputPool(const std::vector<GameObject*>& objects);
  // Every instance ever made for `path` (tests and diagnostics).
  static const std::vector<GameObject*>& Instances(std::string_view path);
  static bool IsFree(const GameObject* object);
  // Forgets every instance (a new game process, or a test).
  static void Reset();
};

}  // namespace lp
