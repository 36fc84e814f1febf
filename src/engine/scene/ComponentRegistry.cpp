/*
 * Maps type strings to factories and uses them to build components from JSON.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace lp {
namespace {
// Built on first use, so registration works even during static initialization. The transparent
// comparison lets a string_view search without a temporary string.
std::map<std::string, ComponentFactory, std::less<>>& Factories() {
  static std::map<std::string, ComponentFactory, std::less<>> factories;
  return factories;
}
}  // namespace

void RegisterComponentType(std::string type, ComponentFactory factory) {
  // Registering a type again replaces its factory.
  Factories()[std::move(type)] = std::move(factory);
}

bool IsComponentTypeRegistered(std::string_view type) { return Factories().find(type) != Factories().end(); }

bool AddComponentFromJson(GameObject& object, const nlohmann::json& props) {
  std::string type = props.value("type", "");
  auto it = Factories().find(type);
  if (it == Factories().end()) {
    log::Warn("prefab: unknown component type '{}' on {}", type, object.name());
    return false;
  }
  try {
    it->second(object, props);
  } catch (const std::exception& e) {
    // Whatever the factory did to the object before throwing is not undone here.
    log::Warn("prefab: bad properties for {} on {}: {}", type, object.name(), e.what());
    return false;
  }
  return true;
}

}  // namespace lp
