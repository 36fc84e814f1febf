#pragma once
// Reading the properties of a prefab component: a missing or mistyped value
// keeps the component's own default.
#include <nlohmann/json.hpp>

namespace lp {

inline float ReadFloat(const nlohmann::json& props, const char* key, float fallback) {
  auto it = props.find(key);
  return it != props.end() && it->is_number() ? it->get<float>() : fallback;
}

}  // namespace lp
