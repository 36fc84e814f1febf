/*
 * Checks the quads that an emitter hands over for drawing: position, size, colour, rotation and
 * order. Each test configures an emitter on an object under a canvas scaled by 0.01, steps the
 * scene so that particles appear and age, and then collects the quads. Settings are in pixels
 * while quad transforms lead to world units, so most expected numbers are pixel values divided by
 * 100. Quads show the state at the moment they are collected and have to be collected again after
 * each step.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace lp {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using nlohmann::json;

class QuadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = scene.CreateObject("Canvas");
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    holder = scene.CreateObject("Effect", canvas);
    // In world space this is (2, 1), the centre the tests expect for particles that do not move.
    holder->SetLocalPosition({200, 100, 0});
  }
  // Every emitter goes on the same holder, so two of them in one test start from the same place
  // and move with the same object.
  ParticleSystem* Make(const json& props) {
    auto* ps = holder->AddComponent<ParticleSystem>();
    ps->Configure(props);
    return ps;
  }
  std::vector<SpriteQuad> Quads(const ParticleSystem* ps) {
    std::vector<SpriteQuad> out;
    ps->CollectQuads(out);
    return out;
  }
  Scene scene;
  GameObject* canvas = nullptr;
  GameObject* holder = nullptr;
};

TEST_F(QuadTest, OneQuadPerLiveParticleInWorldSpace) {
  auto* ps = Make({{"duration", 1}, {"rateOverTime", 0}, {"lifetime", 1}, {"startSpeed", 0}, {"startSize", 40},
                   {"aspect", 0.5}, {"sprites", {"fx_star"}}, {"additive", true},
                   {"sizeOverLife", {{0, 1}, {1, 0}}},
                   {"colorOverLife", {{{"t", 0}, {"color", "#ff0000"}, {"alpha", 1}}, {{"t", 1}, {"color", "#ff0000"}, {"alpha", 0}}}},
                   {"bursts", {{{"time", 0}, {"count", 3}}}}});
  for (int i = 0; i < 30; ++i) scene.Step(kFrame);  // half of the life
  auto quads = Quads(ps);
  ASSERT_EQ(quads.size(), 3u);
  for (const SpriteQuad& q : quads) {
    ASSERT_NE(q.sprite, nullptr);
    EXPECT_EQ(*q.sprite, "fx_star");
    EXPECT_TRUE(q.additive);
    Vec2 centre = q.transform.Apply({0, 0});
    EXPECT_NEAR(centre.x, 2.0f, 1e-4f);  // the object's world position (canvas 0.01)
    EXPECT_NEAR(centre.y, 1.0f, 1e-4f);
    // One frame of ageing takes 40 / 60 = 0.67 px off the height, more than the tolerance, so the
    // age must be right to the frame.
    EXPECT_NEAR(q.size.y, 20, 0.5f);      // 40 px at half size
    EXPECT_NEAR(q.size.x, 10, 0.25f);     // aspect 0.5
    // The size stays in pixels and the transform carries the canvas scale: 20 px times 0.01 is 0.2
    // world units.
    EXPECT_NEAR(q.transform.AxisScale().x, 0.01f, 1e-6f);
    EXPECT_NEAR(q.color.a, 0.5f, 0.02f);
    EXPECT_EQ(q.color.r, 1);
    EXPECT_EQ(q.color.g, 0);
  }
  ps->Clear();
  EXPECT_TRUE(Quads(ps).empty());
}

TEST_F(QuadTest, LocalParticlesFollowTheObjectWorldParticlesStay) {
  json props = {{"duration", 1}, {"rateOverTime", 0}, {"lifetime", 2}, {"startSpeed", 0},
                {"bursts", {{{"time", 0}, {"count", 1}}}}};
  auto* local = Make(props);
  props["space"] = "world";
  auto* world = Make(props);
  // Both particles must exist before the holder moves, or the world one would be emitted at the
  // new place.
  scene.Step(kFrame);
  holder->SetLocalPosition({-300, 0, 0});
  scene.Step(kFrame);
  EXPECT_NEAR(Quads(local)[0].transform.Apply({0, 0}).x, -3.0f, 1e-4f);
  EXPECT_NEAR(Quads(world)[0].transform.Apply({0, 0}).x, 2.0f, 1e-4f);
  EXPECT_NEAR(Quads(world)[0].transform.AxisScale().x, 0.01f, 1e-6f);  // sized as when emitted
}

TEST_F(QuadTest, WorldParticlesMoveInPixelsScaledToWorld) {
  // Direction 0 with no cone sends the particle exactly along +x. A frame of travel is about 0.017
  // units, far above the tolerance, so the particle must move in all 60 steps, including the one
  // that emits it.
  auto* ps = Make({{"duration", 1}, {"rateOverTime", 0}, {"lifetime", 2}, {"startSpeed", 100}, {"direction", 0},
                   {"cone", 0}, {"space", "world"}, {"bursts", {{{"time", 0}, {"count", 1}}}}});
  for (int i = 0; i < 60; ++i) scene.Step(kFrame);
  EXPECT_NEAR(Quads(ps)[0].transform.Apply({0, 0}).x, 2.0f + 1.0f, 1e-3f);  // 100 px in 1 s
}

TEST_F(QuadTest, AlignToVelocityTurnsTheSpriteUpAlongTheMotion) {
  auto* ps = Make({{"duration", 1}, {"rateOverTime", 0}, {"lifetime", 2}, {"startSpeed", 100}, {"direction", 0},
                   {"cone", 0}, {"alignToVelocity", true}, {"bursts", {{{"time", 0}, {"count", 1}}}}});
  scene.Step(kFrame);
  Affine t = Quads(ps)[0].transform;
  // The transform also scales by 0.01, so the vector is normalized before its direction is
  // compared.
  Vec2 up = t.ApplyVector({0, 1}).Normalized();
  EXPECT_NEAR(up.x, 1, 1e-4f);
  EXPECT_NEAR(up.y, 0, 1e-4f);
}

TEST_F(QuadTest, OlderParticlesDrawFirst) {
  auto* ps = Make({{"duration", 1}, {"rateOverTime", 30}, {"lifetime", 2}});
  for (int i = 0; i < 20; ++i) scene.Step(kFrame);
  auto quads = Quads(ps);
  // With a single particle the oldest and the newest would be the same one, and the comparison at
  // the end could not hold.
  ASSERT_GE(quads.size(), 2u);
  float oldestOrder = 1e9f, newestOrder = -1e9f;
  float oldestAge = 0, newestAge = 1e9f;
  for (size_t i = 0; i < quads.size(); ++i) {
    // Quads are matched to particles by index, so CollectQuads must add them in the order of the
    // particle list. Drawing order is a separate value in the quad, lower for older particles.
    float age = ps->particles()[i].age;
    if (age > oldestAge) { oldestAge = age; oldestOrder = quads[i].order; }
    if (age < newestAge) { newestAge = age; newestOrder = quads[i].order; }
  }
  EXPECT_LT(oldestOrder, newestOrder);
}

}  // namespace
}  // namespace lp
