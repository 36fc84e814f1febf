#pragma once
// Makes instances of ready-made objects (prefabs) by resource path.
// Both operations place the instance under `parent`, or under the scene root
// (GameState::Scene) when no parent is given; a missing resource is a GameError.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lp {

class GameObject;

struct LoadObjectHelper {
  // One instance of the prefab at `path`, at local `position` (design px) with
  // local rotation zero and scale one, shown or hidden by `isShow`.
  static GameObject* LoadUIItemByType(const std::string& path, Vec3 position = {}, GameObject* parent = nullptr,
                                      bool isShow = true);
  // One instance of every prefab in the resource folder `directory`, in name
  // order, each at local `position` with local scale `size` and rotation zero.
  static std::vector<GameObject*> LoadItemByDirectory(const std::string& directory, Vec3 position, Vec3 size,
                                                      GameObject* parent = nullptr, bool isShow = true);
};

}  // namespace lp
