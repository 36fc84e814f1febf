#pragma once
// The engine set-up the runtime tests share: headless, with the built assets.
#include "engine/runtime/Engine.h"
#include "support/TestSupport.h"

namespace lp::test {

inline EngineConfig HeadlessConfig() {
  EngineConfig config;
  config.headless = true;
  config.assetsRoot = AssetsDir();
  return config;
}

}  // namespace lp::test
