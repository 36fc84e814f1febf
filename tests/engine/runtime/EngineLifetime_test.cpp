// An engine held for the life of the program (as a benchmark holds its game)
// is made before the engine's own bookkeeping exists and destroyed after it,
// while the program exits: its shutdown must not reach anything already gone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/runtime/Engine.h"
#include "HeadlessConfig.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

std::unique_ptr<Engine> gLastingEngine;

TEST(EngineLifetime, AnEngineOfStaticLifetimeShutsDownCleanlyAtExit) {
  const std::string dataDir = test::TempDir("lasting-engine");
  EXPECT_EXIT(
      {
        EngineConfig config = test::HeadlessConfig();
        config.openWindow = false;
        config.dataDir = dataDir;  // the settings store and its lock file
        gLastingEngine = std::make_unique<Engine>();
        if (!gLastingEngine->Init(config)) std::exit(2);
        for (int i = 0; i < 3; ++i) gLastingEngine->Step(1.0f / 60.0f);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lp
