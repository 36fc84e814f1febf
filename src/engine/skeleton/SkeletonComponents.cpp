/*
 * Lets prefabs create animated rigs. The registered factory adds the component, asks the loader
 * for the rig named in the props, and then applies skin, speed, flip and first animation. When no
 * rig is found the component stays on the object, empty.
 */
#include "engine/skeleton/SkeletonComponents.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace lp {
namespace {

// props.value falls back only for an absent key; a value of the wrong type throws. The animation
// starts last, so its first pose already has the skin and flip.
void ApplyProps(SkeletonAnimation& anim, const nlohmann::json& props, const GameObject& object) {
  if (!anim.valid()) return;
  std::string skin = props.value("skin", std::string("default"));
  if (!skin.empty() && skin != "default") anim.SetSkin(skin);
  anim.SetTimeScale(props.value("timeScale", 1.0f));
  if (props.value("flipX", false)) anim.SetFlipX(true);
  std::string animation = props.value("animation", std::string());
  if (!animation.empty()) anim.PlayAnimation(animation, props.value("loop", true));
}

}  // namespace

void RegisterSkeletonComponents(SkeletonLoader loader) {
  RegisterComponentType("SkeletonAnimation", [loader](GameObject& object, const nlohmann::json& props) {
    auto* anim = object.AddComponent<SkeletonAnimation>();
    std::string rig = props.value("rig", std::string());
    // Calling an empty std::function would throw, hence the test of `loader`.
    std::shared_ptr<const SkeletonData> data = rig.empty() || !loader ? nullptr : loader(rig);
    if (!data) {
      log::Warn("skeleton: no rig '{}' for {}; it draws nothing", rig, object.name());
      return;
    }
    anim->SetData(std::move(data));
    ApplyProps(*anim, props, object);
  });
}

SkeletonLoader MakeFileSkeletonLoader(std::string assetsDir) {
  // Held by shared_ptr because std::function copies its target: every copy of the loader then uses
  // the same cache.
  auto cache = std::make_shared<std::map<std::string, std::shared_ptr<const SkeletonData>>>();
  return [assetsDir = std::move(assetsDir), cache](const std::string& rigPath) {
    auto it = cache->find(rigPath);
    if (it != cache->end()) return it->second;
    auto data = SkeletonData::FromFile(assetsDir + "/" + rigPath + ".json");
    (*cache)[rigPath] = data;
    return data;
  };
}

}  // namespace lp
