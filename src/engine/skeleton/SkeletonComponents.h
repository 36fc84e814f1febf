#pragma once
// Prefab support: registers the component type "SkeletonAnimation" with props
//   {"type":"SkeletonAnimation", "rig":"SkeletonData/customer1", "skin":"default",
//    "animation":"idle", "loop":true, "timeScale":1}
// `loader` turns the "rig" path into parsed rig data (null when it cannot).
#include <functional>
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace lp {

using SkeletonLoader = std::function<std::shared_ptr<const SkeletonData>(const std::string& rigPath)>;

void RegisterSkeletonComponents(SkeletonLoader loader);

// A loader that reads "<assetsDir>/<rigPath>.json" with SkeletonData::FromFile
// and keeps every rig it loaded (also failures, so a bad file logs once).
SkeletonLoader MakeFileSkeletonLoader(std::string assetsDir);

}  // namespace lp
