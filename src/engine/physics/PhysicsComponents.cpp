/*
 * Turns prefab JSON into rigid body and collider settings, and registers the two component types
 * with factories that use them. Parsing starts from default settings and overwrites a field only
 * when its key is present with a usable value, so bad data costs a warning and loading goes on.
 * The factories pass the object's name as `where`, used only in log messages.
 */
#include "engine/physics/PhysicsComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace lp {
namespace {

using nlohmann::json;

void Bad(const char* where, const char* type, const char* key) {
  log::Warn("physics: {}: {} field '{}' has the wrong type; using the default", where, type, key);
}

// A missing key leaves `out` alone silently; a wrong type leaves it alone too but is logged.
// Integers count as numbers, so 2 reads as 2.0.
void ReadFloat(const json& j, const char* key, float& out, const char* where, const char* type) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (it->is_number()) {
    out = it->get<float>();
  } else {
    Bad(where, type, key);
  }
}

void ReadBool(const json& j, const char* key, bool& out, const char* where, const char* type) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (it->is_boolean()) {
    out = it->get<bool>();
  } else {
    Bad(where, type, key);
  }
}

// Returns true only when `out` was written, so a caller can tell a given value from a default.
// Exactly two numbers are required: [10] is logged and `out` keeps both old components.
bool ReadVec2(const json& j, const char* key, Vec2& out, const char* where, const char* type) {
  auto it = j.find(key);
  if (it == j.end()) return false;
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
  }
  Bad(where, type, key);
  return false;
}

}  // namespace

RigidbodySettings RigidbodySettingsFromJson(const json& j, const char* where) {
  RigidbodySettings s;
  if (!j.is_object()) {
    log::Warn("physics: {}: Rigidbody2D properties are not an object; using defaults", where);
    return s;
  }
  const char* type = "Rigidbody2D";
  if (auto it = j.find("bodyType"); it != j.end()) {
    std::string kind = it->is_string() ? it->get<std::string>() : "";
    if (kind == "dynamic") {
      s.type = BodyType::Dynamic;
    } else if (kind == "kinematic") {
      s.type = BodyType::Kinematic;
    } else if (kind == "static") {
      s.type = BodyType::Static;
    } else {
      // dump() prints the raw JSON, so a value that is not a string can be logged too.
      log::Warn("physics: {}: Rigidbody2D bodyType '{}' is unknown; using dynamic", where, it->dump());
    }
  }
  ReadFloat(j, "mass", s.mass, where, type);
  ReadFloat(j, "density", s.density, where, type);
  ReadFloat(j, "gravityScale", s.gravityScale, where, type);
  ReadFloat(j, "linearDamping", s.linearDamping, where, type);
  ReadFloat(j, "angularDamping", s.angularDamping, where, type);
  ReadBool(j, "fixedRotation", s.fixedRotation, where, type);
  // A mass of -2 becomes 0, which makes the world derive the mass from density and box area; a
  // density of -1 becomes 1. Zero is accepted for both.
  if (s.mass < 0 || s.density < 0) {
    log::Warn("physics: {}: negative mass or density; using the defaults", where);
    s.mass = s.mass < 0 ? 0 : s.mass;
    s.density = s.density < 0 ? 1 : s.density;
  }
  return s;
}

BoxColliderSettings BoxColliderSettingsFromJson(const json& j, const char* where) {
  BoxColliderSettings s;
  if (!j.is_object()) {
    log::Warn("physics: {}: BoxCollider2D properties are not an object; using defaults", where);
    return s;
  }
  const char* type = "BoxCollider2D";
  Vec2 size;
  // Set only after a good read; otherwise `size` stays empty and the collider uses the object's
  // rect.
  if (ReadVec2(j, "size", size, where, type)) s.size = size;
  ReadVec2(j, "offset", s.offset, where, type);
  ReadBool(j, "isTrigger", s.isTrigger, where, type);
  ReadFloat(j, "friction", s.friction, where, type);
  ReadFloat(j, "restitution", s.restitution, where, type);
  return s;
}

void RegisterPhysicsComponents() {
  RegisterComponentType("Rigidbody2D", [](GameObject& o, const json& props) {
    o.AddComponent<Rigidbody2D>(RigidbodySettingsFromJson(props, o.name().c_str()));
  });
  RegisterComponentType("BoxCollider2D", [](GameObject& o, const json& props) {
    o.AddComponent<BoxCollider2D>(BoxColliderSettingsFromJson(props, o.name().c_str()));
  });
}

}  // namespace lp
