/*
 * Binds component type names found in prefab data to factories, each of which adds the component
 * to the object and then copies its JSON properties over the built-in values. GoldControlComponent
 * takes no properties, so it uses the plain registration.
 */
#include "meta/MetaComponents.h"

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "meta/BezierMove.h"
#include "meta/Gold.h"
#include "meta/GoldControlComponent.h"
#include "shell/PrefabProps.h"

namespace lp {

void RegisterMetaComponents() {
  using json = nlohmann::json;
  RegisterPlainComponentType<GoldControlComponent>("GoldControlComponent");
  // {"type":"Gold", "speed":7}
  RegisterComponentType("Gold", [](GameObject& o, const json& p) {
    auto* g = o.AddComponent<Gold>();
    g->speed = ReadFloat(p, "speed", g->speed);
  });
  // {"type":"BezierMove", "segments":50, "speed":10}
  RegisterComponentType("BezierMove", [](GameObject& o, const json& p) {
    auto* b = o.AddComponent<BezierMove>();
    // Read as a float and cut toward zero, so 50.9 gives 50 segments.
    b->_segmentNum = static_cast<int>(ReadFloat(p, "segments", static_cast<float>(b->_segmentNum)));
    b->_speed = ReadFloat(p, "speed", b->_speed);
  });
}

}  // namespace lp
