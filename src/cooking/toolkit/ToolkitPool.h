#pragma once
// Kept for callers written before the shell's pool existed: every operation
// forwards to ItemPool (shell/ItemPool.h), which new code should use directly.
#include <string>
#include <string_view>
#include <vector>

namespace lp {

class GameObject;

struct ToolkitPool {
  // nullptr (logged) when the prefab is missing.
  static GameObject* GetNewItem(const std::string& path);
  static void InputPool(GameObject* object);
  static void InputPool(const std::vector<GameObject*>& objects);
  // Every live instance made for `path`.
  static const std::vector<GameObject*>& Instances(std::string_view path);
  static bool IsFree(const GameObject* object);
  // Nothing to forget any more: the shell's pool keeps only weak references.
  static void Reset() {}
};

}  // namespace lp
