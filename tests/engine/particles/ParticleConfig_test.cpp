/*
 * Checks how emitter settings are read from JSON and how the values behave afterwards. Damaged
 * fields, one per case, must produce a log line and leave the defaults standing, while a full set
 * of good fields must be read silently and put into order. Curves are then evaluated directly, and
 * the last test goes through the component registry, where the object's name takes the place of
 * the label passed to the reader by hand. Log captures are opened before the parsing they watch,
 * since they have to be there when the message is written.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/particles/ParticleComponents.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

using nlohmann::json;

// The key is both the property given to the reader and the text expected in quotes in the log
// line.
struct BadField {
  const char* key;
  json value;
};

class BadFields : public ::testing::TestWithParam<BadField> {};

// Each damaged field is named in a log line and left at its default.
TEST_P(BadFields, GetDefaultsAndALogLine) {
  test::LogCapture log;
  // A braced list holding one string-and-value pair becomes a JSON object with that single key, so
  // every other field is absent and must come out as its default.
  json props = {{GetParam().key, GetParam().value}};
  ParticleConfig c = ParticleConfigFromJson(props, "Spray");
  ParticleConfig d;
  EXPECT_TRUE(log.Contains(std::string("'") + GetParam().key + "'")) << GetParam().key;
  EXPECT_TRUE(log.Contains("Spray"));
  EXPECT_EQ(c.duration, d.duration);
  EXPECT_EQ(c.looping, d.looping);
  EXPECT_EQ(c.lifetime.min, d.lifetime.min);
  EXPECT_EQ(c.lifetime.max, d.lifetime.max);
  EXPECT_EQ(c.rateOverTime, d.rateOverTime);
  // One bad entry voids the whole list: a burst with a good count but the time "now" is not kept
  // in part.
  EXPECT_TRUE(c.bursts.empty());
  EXPECT_EQ(c.startColorA, d.startColorA);
  EXPECT_EQ(c.shape.type, d.shape.type);
  EXPECT_EQ(c.maxParticles, d.maxParticles);
  EXPECT_EQ(c.sprites, d.sprites);
  EXPECT_EQ(c.gravity, d.gravity);
  EXPECT_TRUE(c.colorOverLife.keys.empty());
  // The same holds for curves. In the case {{0}, {1, 2}} the second key is well formed, yet no key
  // survives.
  EXPECT_TRUE(c.sizeOverLife.keys.empty());
}

// The cases cover wrong types, numbers out of range (a negative duration, a lifetime of 0), a
// fraction where a whole number is needed, lists of the wrong length, unknown names and an unknown
// key.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadFields,
    ::testing::Values(BadField{"duration", "long"}, BadField{"duration", -2}, BadField{"looping", "yes"},
                      BadField{"lifetime", {1, 2, 3}}, BadField{"lifetime", 0}, BadField{"rateOverTime", "fast"},
                      BadField{"bursts", 5}, BadField{"bursts", {{{"time", "now"}, {"count", 3}}}},
                      BadField{"startColor", "#zzzzzz"}, BadField{"startColor", {1, "red", 0}},
                      BadField{"colorOverLife", {{{"t", 0}, {"color", "blue"}}}},
                      BadField{"sizeOverLife", {{0}, {1, 2}}}, BadField{"shape", "round"},
                      BadField{"shape.type", json{{"type", "hexagon"}}}, BadField{"maxParticles", -3},
                      BadField{"maxParticles", 2.5}, BadField{"sprites", {"fx_soft", 7}}, BadField{"sprite", 12},
                      BadField{"gravity", {1}}, BadField{"space", "galaxy"}, BadField{"mystery", 1}));

TEST(ParticleConfigJson, WellFormedFieldsAreRead) {
  test::LogCapture log;
  // The delay pair, the bursts and the colour keys are all given in the wrong order on purpose, so
  // the checks below also prove the sorting.
  json props = {{"duration", 2.5}, {"looping", true}, {"startDelay", {0.5, 0.2}}, {"rateOverTime", 12},
                {"bursts", {{{"time", 1}, {"count", {2, 4}}}, {{"time", 0}, {"count", 9}}}},
                {"lifetime", {0.4, 0.8}}, {"startSpeed", 50}, {"gravity", 300}, {"startColor", "#ff800080"},
                {"colorOverLife", {{{"t", 1}, {"color", {0, 0, 1}}, {"alpha", 0}}, {{"t", 0}, {"color", "#ffffff"}}}},
                {"sprite", "fx_bubble"}, {"shape", {{"type", "box"}, {"size", {30, 10}}}}, {"space", "world"},
                {"maxParticles", 77}, {"seed", 9}};
  ParticleConfig c = ParticleConfigFromJson(props, "Bubbles");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(c.duration, 2.5f);
  EXPECT_TRUE(c.looping);
  EXPECT_FLOAT_EQ(c.startDelay.min, 0.2f);  // pairs are put in order
  EXPECT_FLOAT_EQ(c.startDelay.max, 0.5f);
  ASSERT_EQ(c.bursts.size(), 2u);
  EXPECT_EQ(c.bursts[0].time, 0);  // sorted by time
  EXPECT_EQ(c.bursts[1].minCount, 2);
  EXPECT_EQ(c.bursts[1].maxCount, 4);
  EXPECT_EQ(c.gravity, (Vec2{0, -300}));  // a number pulls down
  // The eight hex digits are red, green, blue and alpha: ff, 80, 00, 80. Hex 80 is 128, so green
  // and alpha are both about 0.502.
  EXPECT_NEAR(c.startColorA.g, 128 / 255.0f, 1e-6f);
  EXPECT_NEAR(c.startColorA.a, 128 / 255.0f, 1e-6f);
  ASSERT_EQ(c.colorOverLife.keys.size(), 2u);
  // After sorting, the gradient runs from white at 0 to blue with alpha 0 at 1. The white key
  // names no alpha and counts as opaque, so halfway gives red and green 0.5, blue 1 and alpha 0.5.
  EXPECT_EQ(c.colorOverLife.Evaluate(0.5f), (Color{0.5f, 0.5f, 1, 0.5f}));
  // A single "sprite" ends up as a list with one entry, so the rest of the code has only the list
  // to deal with.
  EXPECT_EQ(c.sprites, std::vector<std::string>{"fx_bubble"});
  EXPECT_EQ(c.shape.type, EmitShape::Box);
  EXPECT_EQ(c.shape.size, (Vec2{30, 10}));
  EXPECT_EQ(c.space, SimulationSpace::World);
  EXPECT_EQ(c.maxParticles, 77);
  EXPECT_EQ(c.seed, 9u);
}

TEST(ParticleCurves, CurvesHoldTheirEndsAndInterpolateBetweenKeys) {
  // Time 0 lies before the first key and takes that key's value. 0.4 is halfway from 0.2 to 0.6,
  // giving 0.5; 0.8 is halfway from 0.6 to 1, giving 0.75.
  FloatCurve curve{{{0.2f, 0}, {0.6f, 1}, {1, 0.5f}}};
  EXPECT_EQ(curve.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.8f), 0.75f);
  EXPECT_EQ(curve.Evaluate(1), 0.5f);
  // Without keys the result is neutral for multiplication, 1 or white, not zero.
  EXPECT_EQ(FloatCurve{}.Evaluate(0.3f), 1);
  EXPECT_EQ(ColorGradient{}.Evaluate(0.3f), Color::White());
}

TEST(ParticlePrefab, RegisteredTypeBuildsAConfiguredEmitter) {
  RegisterParticleComponents();
  ASSERT_TRUE(IsComponentTypeRegistered("ParticleSystem"));
  auto o = GameObject::Create("Steam");
  test::LogCapture log;
  // A damaged field does not stop the component from being created: the call still succeeds and
  // the good fields beside it take effect.
  ASSERT_TRUE(AddComponentFromJson(*o, {{"type", "ParticleSystem"}, {"looping", true}, {"lifetime", "x"}}));
  auto* ps = o->GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_TRUE(ps->isLooping());
  EXPECT_TRUE(ps->isPlaying());  // play on awake: the object is active
  EXPECT_TRUE(log.Contains("Steam"));
  EXPECT_TRUE(log.Contains("'lifetime'"));
}

}  // namespace
}  // namespace lp
