/*
 * Checks the life of an emitter over time: when it emits, how many particles live, when it stops
 * playing, and where and how fast particles start. Tests configure an emitter, advance the scene
 * in fixed steps of 1/60 s, and compare counts or particle state with values worked out by hand.
 * Counts often stand for the total emitted, which works only where the lifetime is longer than the
 * simulated time. Two parameterized groups reuse the same fixture, one for the end of one-shot
 * effects and one for the spawn shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace lp {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using nlohmann::json;

// Each emitter gets an object of its own in one shared scene, so a step advances all emitters of a
// test together.
class EmitterTest : public ::testing::Test {
 protected:
  ParticleSystem* Make(const json& props) {
    GameObject* o = scene.CreateObject("Emitter");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->Configure(props);
    return ps;
  }
  void Run(float seconds) {
    // The division can land just below a whole number, and cutting it off would lose a frame, so
    // the result is rounded: 0.45 s gives 27 frames.
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
  }
  Scene scene;
};

TEST_F(EmitterTest, ParticlesDieAtTheirLifetime) {
  auto* ps = Make({{"duration", 2}, {"rateOverTime", 0}, {"bursts", {{{"time", 0}, {"count", 10}}}}, {"lifetime", 1.0}});
  // After 59 frames the age is still below 1 s. Two more frames bring it to 61/60, which leaves
  // room for rounding in the summed frame times.
  Run(59 * kFrame);
  EXPECT_EQ(ps->particleCount(), 10);
  Run(2 * kFrame);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(EmitterTest, NoParticleOutlivesItsDrawnLifetime) {
  auto* ps = Make({{"duration", 1}, {"rateOverTime", 120}, {"lifetime", {0.3, 0.9}}, {"seed", 5}});
  // The starting values lie outside the possible range, so the first particle seen replaces both.
  float shortest = 10, longest = 0;
  for (int i = 0; i < 150; ++i) {
    scene.Step(kFrame);
    for (const Particle& p : ps->particles()) {
      // A particle that reaches its lifetime must be gone by the end of that same step; readers of
      // the list do not meet expired ones.
      ASSERT_LT(p.age, p.lifetime);
      shortest = std::min(shortest, p.lifetime);
      longest = std::max(longest, p.lifetime);
    }
  }
  EXPECT_GE(shortest, 0.3f);
  EXPECT_LE(longest, 0.9f);
  EXPECT_GT(longest - shortest, 0.4f);  // the range is really used
}

// Times are in seconds and the rate in particles per second. A burst count of 0 means no burst.
struct OneShotCase {
  float duration, lifetime, rate, delay;
  int burstAtEnd;  // a burst placed at `duration`
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second test base
// class beside the one from EmitterTest.
class OneShotCompletion : public EmitterTest, public ::testing::WithParamInterface<OneShotCase> {};

// Playing lasts until the last particle emitted at the very end dies:
// start delay + duration + lifetime, to within one 1/60 s frame.
TEST_P(OneShotCompletion, StopsPlayingAtDurationPlusMaxLifetime) {
  const OneShotCase& c = GetParam();
  json bursts = json::array();
  // A burst placed exactly at the end of the duration still has to fire. With a duration of 0.3
  // and a lifetime of 0.8, playing then lasts until 1.1 s.
  if (c.burstAtEnd) bursts.push_back({{"time", c.duration}, {"count", c.burstAtEnd}});
  auto* ps = Make({{"duration", c.duration}, {"lifetime", c.lifetime}, {"rateOverTime", c.rate},
                   {"startDelay", c.delay}, {"bursts", bursts}});
  const float end = c.delay + c.duration + c.lifetime;
  int frame = 0;
  // The frame limit turns an emitter that never stops into a failed upper bound instead of an
  // endless loop.
  for (; frame < 1000 && ps->isPlaying(); ++frame) scene.Step(kFrame);
  float stoppedAt = frame * kFrame;
  // For a duration of 1 s and a lifetime of 0.5 s the end is at frame 90, and stopping at frames
  // 89 to 91 is accepted. The extra 1e-4 takes up float error.
  EXPECT_GE(stoppedAt, end - kFrame - 1e-4f);
  EXPECT_LE(stoppedAt, end + kFrame + 1e-4f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isEmitting());
}

// Nonzero rates are at least 60 per second, so the last particle appears within a frame of the end
// and the tight bounds can hold.
INSTANTIATE_TEST_SUITE_P(Timings, OneShotCompletion,
                         ::testing::Values(OneShotCase{1.0f, 0.5f, 60, 0, 0}, OneShotCase{0.5f, 1.2f, 240, 0, 0},
                                           OneShotCase{2.0f, 0.25f, 90, 0.25f, 0}, OneShotCase{0.3f, 0.8f, 0, 0, 5}),
                         [](const auto& info) {
                           const OneShotCase& c = info.param;
                           // Test names must be unique, so the index tells the plain rate cases
                           // apart. A second case with a burst or a delay would need a name of its
                           // own.
                           return c.burstAtEnd ? std::string("BurstAtTheEnd")
                                               : (c.delay > 0 ? std::string("WithDelay") : "Rate" + std::to_string(info.index));
                         });

TEST_F(EmitterTest, BurstsEmitTheirCounts) {
  auto* ps = Make({{"duration", 1}, {"rateOverTime", 0}, {"lifetime", 5}, {"maxParticles", 500},
                   {"bursts", {{{"time", 0}, {"count", 10}}, {{"time", 0.5}, {"count", {3, 5}}}}}});
  Run(0.25f);
  EXPECT_EQ(ps->particleCount(), 10);
  Run(0.5f);
  // The range of counts includes both ends: 10 from the first burst plus 3 to 5 makes 13 to 15.
  EXPECT_GE(ps->particleCount(), 13);
  EXPECT_LE(ps->particleCount(), 15);
  int afterFirstCycle = ps->particleCount();
  Run(1.0f);  // one-shot: no second cycle
  EXPECT_EQ(ps->particleCount(), afterFirstCycle);
}

TEST_F(EmitterTest, LoopingRepeatsBurstsEveryCycle) {
  auto* ps = Make({{"duration", 1}, {"looping", true}, {"rateOverTime", 0}, {"lifetime", 10}, {"maxParticles", 500},
                   {"bursts", {{{"time", 0}, {"count", 10}}, {{"time", 0.5}, {"count", 4}}}}});
  // The run ends between the bursts at 3 s and 3.5 s, so a frame of rounding cannot change the
  // expected 52.
  Run(3.25f);  // cycles start at 0, 1, 2, 3; the 0.5 bursts at 0.5, 1.5, 2.5
  EXPECT_EQ(ps->particleCount(), 4 * 10 + 3 * 4);
}

TEST_F(EmitterTest, LoopingKeepsEmittingUntilStopped) {
  auto* ps = Make({{"duration", 0.5}, {"looping", true}, {"rateOverTime", 30}, {"lifetime", 0.4}});
  EXPECT_TRUE(ps->isLooping());
  Run(20);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_NEAR(ps->particleCount(), 12, 1);  // rate x lifetime in steady state
  // Stop ends playing at once even though particles are still alive; they are left to age out.
  // That differs from a one-shot ending by itself, which plays until its last particle is gone.
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  int live = ps->particleCount();
  scene.Step(kFrame);
  EXPECT_LE(ps->particleCount(), live);  // no new ones
  Run(0.45f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(EmitterTest, RateEmissionCountMatchesDuration) {
  auto* ps = Make({{"duration", 1}, {"rateOverTime", 50}, {"lifetime", 5}});
  Run(2);
  // Emission starts at time 0 and repeats every 0.02 s up to 0.98 s. A further particle at exactly
  // 1 s would make 51.
  EXPECT_EQ(ps->particleCount(), 50);
}

TEST_F(EmitterTest, MaxParticlesCapsTheCount) {
  auto* ps = Make({{"duration", 1}, {"rateOverTime", 1000}, {"lifetime", 5}, {"maxParticles", 40}});
  // Half a second asks for about 500 particles. None dies within that time, so no place becomes
  // free and the count stays at the limit.
  Run(0.5f);
  EXPECT_EQ(ps->particleCount(), 40);
}

TEST_F(EmitterTest, StartDelayHoldsEmission) {
  auto* ps = Make({{"duration", 1}, {"rateOverTime", 0}, {"startDelay", 0.5}, {"lifetime", 2},
                   {"bursts", {{{"time", 0}, {"count", 3}}}}});
  // The two runs end at 0.45 s and 0.55 s, on either side of the delay. Waiting already counts as
  // playing.
  Run(0.45f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());
  Run(0.1f);
  EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(EmitterTest, SeededEmittersRepeatExactly) {
  json props = {{"duration", 1}, {"rateOverTime", 40}, {"lifetime", {0.2, 1}}, {"startSpeed", {10, 300}},
                {"cone", 360}, {"seed", 42}, {"shape", {{"type", "circle"}, {"radius", 30}}}};
  auto* a = Make(props);
  auto* b = Make(props);
  Run(0.5f);
  // Equal counts are asserted first because the loop uses the same index on both lists.
  ASSERT_EQ(a->particleCount(), b->particleCount());
  for (int i = 0; i < a->particleCount(); ++i) {
    EXPECT_EQ(a->particles()[i].pos, b->particles()[i].pos);
    EXPECT_EQ(a->particles()[i].lifetime, b->particles()[i].lifetime);
  }
  Vec2 firstA = a->particles().front().pos;
  a->Stop();
  // Stop leaves live particles in place. Without Clear they would stay in the list, and the
  // comparison of the front particle would meet one from the first run.
  a->Clear();
  a->Play();  // a seeded replay is the same show again
  Run(0.5f);
  EXPECT_EQ(a->particles().front().pos, firstA);
}

TEST_F(EmitterTest, ActivationRestartsAndDeactivationClears) {
  auto* ps = Make({{"duration", 0.2}, {"rateOverTime", 0}, {"lifetime", 0.3}, {"bursts", {{{"time", 0}, {"count", 4}}}}});
  // The effect is over after 0.2 + 0.3 = 0.5 s, so the restart below can come only from the
  // activation.
  Run(1);
  EXPECT_FALSE(ps->isPlaying());
  ps->gameObject()->SetActive(false);
  ps->gameObject()->SetActive(true);  // a pooled effect shown again
  EXPECT_TRUE(ps->isPlaying());
  scene.Step(kFrame);
  EXPECT_EQ(ps->particleCount(), 4);
  ps->gameObject()->SetActive(false);
  // Deactivating removes the particles immediately, with no step in between.
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(EmitterTest, PlayOnAwakeOffWaitsForPlay) {
  auto* ps = Make({{"playOnAwake", false}, {"duration", 1}, {"rateOverTime", 45}});
  Run(0.5f);
  EXPECT_EQ(ps->particleCount(), 0);
  // The half second spent waiting must not count: the emitter starts from time 0 here and emits as
  // many as a fresh one would.
  ps->Play();
  Run(0.5f);
  EXPECT_EQ(ps->particleCount(), 23);  // at 0, 1/45 ... 22/45 s
}

TEST_F(EmitterTest, GravityAndDragShapeTheMotion) {
  auto* ps = Make({{"duration", 1}, {"rateOverTime", 0}, {"lifetime", 5}, {"startSpeed", 0}, {"gravity", 100},
                   {"bursts", {{{"time", 0}, {"count", 1}}}}});
  // Velocity changes before position in each step, so the fall is 100 / 3600 * 1830 = 50.83 px
  // instead of the 50 px of continuous motion. The tolerance of 0.01 tells the two apart.
  Run(1);
  // Semi-implicit Euler over 60 steps: y = -g * dt^2 * n(n+1)/2.
  EXPECT_NEAR(ps->particles()[0].pos.y, -100 * kFrame * kFrame * 60 * 61 / 2, 0.01f);
  EXPECT_NEAR(ps->particles()[0].vel.y, -100, 0.01f);
  auto* rising = Make({{"duration", 1}, {"rateOverTime", 0}, {"lifetime", 5}, {"startSpeed", 100}, {"direction", 0},
                       {"cone", 0}, {"drag", 2}, {"bursts", {{{"time", 0}, {"count", 1}}}}});
  Run(1);
  // Each step multiplies the speed by 1 - 2/60, which leaves about 13.1 of 100 after one second.
  // Continuous decay would leave 13.5, which the tolerance also accepts.
  EXPECT_NEAR(rising->particles()[0].vel.x, 100 * std::pow(1 - 2 * kFrame, 60), 0.5f);
  EXPECT_NEAR(rising->particles()[0].vel.y, 0, 1e-4f);
}

// The JSON goes to the emitter unchanged, while the radial flag steers only the expected heading,
// so it has to agree with "radial" in the JSON.
struct ShapeCase {
  const char* label;
  json shape;
  float direction, cone;
  bool radial;
};

class EmissionShape : public EmitterTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(EmissionShape, SpawnsOnTheShapeWithinTheCone) {
  const ShapeCase& c = GetParam();
  auto* ps = Make({{"duration", 1}, {"rateOverTime", 0}, {"lifetime", 5}, {"startSpeed", 100},
                   {"direction", c.direction}, {"cone", c.cone}, {"shape", c.shape}, {"seed", 3}});
  // Emit works at once, without a step, so the particles are still at their spawn points with
  // their starting velocity.
  ps->Emit(200);
  ASSERT_EQ(ps->particleCount(), 200);
  Vec2 offset{0, 0};
  if (c.shape.contains("offset")) offset = {c.shape["offset"][0].get<float>(), c.shape["offset"][1].get<float>()};
  for (const Particle& p : ps->particles()) {
    // Distances are measured from the centre of the shape, which the offset moves away from the
    // object.
    Vec2 at = p.pos - offset;
    std::string type = c.shape["type"];
    if (type == "point") {
      EXPECT_LT(at.Length(), 1e-3f);
    } else if (type == "circle" && c.shape.value("edge", false)) {
      EXPECT_NEAR(at.Length(), c.shape["radius"].get<float>(), 1e-3f);
    } else if (type == "circle") {
      EXPECT_LE(at.Length(), c.shape["radius"].get<float>() + 1e-3f);
    } else {
      // The size is the full extent, so a box of 200 by 30 reaches 100 px to each side and 15 px
      // up and down.
      EXPECT_LE(std::fabs(at.x), c.shape["size"][0].get<float>() / 2 + 1e-3f);
      EXPECT_LE(std::fabs(at.y), c.shape["size"][1].get<float>() / 2 + 1e-3f);
    }
    float heading = std::atan2(p.vel.y, p.vel.x) * kRad2Deg;
    // A radial shape sends particles outward from its centre, so each one has its own base heading
    // and the configured direction plays no part.
    float base = c.radial ? std::atan2(at.y, at.x) * kRad2Deg : c.direction;
    // The cone is the full angle: 30 allows 15 degrees to either side. Wrapping matters because
    // atan2 gives -90 for a heading of 270, and the difference of -360 has to count as 0.
    EXPECT_LE(std::fabs(WrapDegrees(heading - base)), c.cone / 2 + 0.01f);
    EXPECT_NEAR(p.vel.Length(), 100, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, EmissionShape,
    ::testing::Values(ShapeCase{"Point", {{"type", "point"}}, 90, 30, false},
                      ShapeCase{"Disc", {{"type", "circle"}, {"radius", 40}}, 270, 10, false},
                      ShapeCase{"Rim", {{"type", "circle"}, {"radius", 25}, {"edge", true}, {"offset", {5, -5}}}, 0, 0, false},
                      ShapeCase{"Radial", {{"type", "circle"}, {"radius", 25}, {"edge", true}, {"radial", true}}, 0, 20, true},
                      ShapeCase{"Box", {{"type", "box"}, {"size", {200, 30}}}, 45, 90, false}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace lp
