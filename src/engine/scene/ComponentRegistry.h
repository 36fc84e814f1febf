#pragma once
// Prefab files name their components by type string; each module registers a
// factory that adds the component to an object and applies its JSON properties.
// Modules expose a Register...Components() function that the runtime calls once.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/GameObject.h"

namespace lp {

using ComponentFactory = std::function<void(GameObject& object, const nlohmann::json& props)>;

void RegisterComponentType(std::string type, ComponentFactory factory);
bool IsComponentTypeRegistered(std::string_view type);
// A component type without properties: {"type": "ChopPlate"} adds a T.
template <typename T>
void RegisterPlainComponentType(std::string type) {
  RegisterComponentType(std::move(type), [](GameObject& object, const nlohmann::json&) { object.AddComponent<T>(); });
}
// Adds the component described by `props` (its "type" names the factory).
// Unknown types are logged and skipped; returns false then.
bool AddComponentFromJson(GameObject& object, const nlohmann::json& props);

}  // namespace lp
