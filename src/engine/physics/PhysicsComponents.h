#pragma once
// Prefab component types "Rigidbody2D" and "BoxCollider2D".
//   {"type":"Rigidbody2D", "bodyType":"dynamic"|"kinematic"|"static", "mass":0, "density":1,
//    "gravityScale":1, "linearDamping":0, "angularDamping":0.05, "fixedRotation":false}
//   {"type":"BoxCollider2D", "size":[w,h] (default: the rect), "offset":[x,y],
//    "isTrigger":false, "friction":0.4, "restitution":0}
// Fields of the wrong type are logged and left at their defaults.
#include <nlohmann/json_fwd.hpp>

namespace lp {

struct RigidbodySettings;
struct BoxColliderSettings;

RigidbodySettings RigidbodySettingsFromJson(const nlohmann::json& props, const char* where);
BoxColliderSettings BoxColliderSettingsFromJson(const nlohmann::json& props, const char* where);
void RegisterPhysicsComponents();

}  // namespace lp
