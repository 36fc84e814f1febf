// One engine frame steps each per-frame service once: the physics world moves
// by one fixed step a frame, whatever the order it and the engine met in.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "HeadlessConfig.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

TEST(EngineFrame, ThePhysicsWorldStepsOnceAFrame) {
  Engine engine;
  EngineConfig config = test::HeadlessConfig();
  config.openWindow = false;
  ASSERT_TRUE(engine.Init(config));
  const long long before = engine.physics().stepCount();
  for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);
  EXPECT_EQ(engine.physics().stepCount() - before, 60);
}

struct CountingService : FrameService {
  int ticks = 0;
  void Tick(float) override { ++ticks; }
};

TEST(EngineFrame, AServiceAddedTwiceStillTicksOnceAFrame) {
  Scene scene;
  CountingService service;
  scene.AddService(&service);
  scene.AddService(&service);
  scene.Step(1.0f / 60.0f);
  EXPECT_EQ(service.ticks, 1);
  scene.RemoveService(&service);
  scene.Step(1.0f / 60.0f);
  EXPECT_EQ(service.ticks, 1);
}

}  // namespace
}  // namespace lp
