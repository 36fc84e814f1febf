// The shipped effect prefabs: they parse cleanly, loop or end as the game
// expects, and use only sprites that the effect atlas provides.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/particles/ParticleComponents.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

using nlohmann::json;
constexpr float kFrame = 1.0f / 60.0f;

// Just enough of the prefab reader for effect trees: name, active, tag,
// position, components and children.
GameObject* Build(Scene& scene, const json& node, GameObject* parent) {
  GameObject* o = scene.CreateObject(node.value("name", "GameObject"), parent);
  o->SetTag(node.value("tag", "Untagged"));
  if (node.contains("rect")) {
    const json& pos = node["rect"]["pos"];
    o->SetLocalPosition({pos[0].get<float>(), pos[1].get<float>(), pos[2].get<float>()});
  }
  for (const json& c : node.value("components", json::array())) AddComponentFromJson(*o, c);
  for (const json& child : node.value("children", json::array())) Build(scene, child, o);
  // The active flag goes on last, once the components and the whole subtree are in place, so a
  // node marked inactive is still built in full.
  o->SetActive(node.value("active", true));
  return o;
}

// A case names a prefab without folder or extension, and the same text must be the name stored
// inside the prefab. The loops flag is true when at least one emitter of the effect loops, so
// one-shot emitters may sit beside a looping one.
struct EffectCase {
  const char* file;
  bool loops;
};

class EffectFile : public ::testing::TestWithParam<EffectCase> {
 protected:
  void SetUp() override {
    // Registration has to come before Build, which creates components by their type name.
    RegisterParticleComponents();
    std::ifstream in(test::AssetsDir() + "/Effect/" + GetParam().file + ".json");
    ASSERT_TRUE(in) << GetParam().file;
    // With exceptions off, malformed text gives a discarded value instead of throwing. That is not
    // an object, so the next assertion ends the setup.
    prefab = json::parse(in, nullptr, false);
    ASSERT_TRUE(prefab.is_object()) << GetParam().file;
    canvas = scene.CreateObject("Canvas");
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    root = Build(scene, prefab, canvas);
    root->GetComponentsInChildren(systems);
  }
  bool AnyPlaying() const {
    for (auto* s : systems)
      if (s->isPlaying()) return true;
    return false;
  }
  json prefab;
  Scene scene;
  GameObject* canvas = nullptr;
  GameObject* root = nullptr;
  std::vector<ParticleSystem*> systems;
};

TEST_P(EffectFile, ParsesWithoutComplaints) {
  test::LogCapture log;
  Scene other;
  // SetUp has already built the prefab, but before the log capture existed. The second build, in a
  // scene of its own, is the one whose messages are caught.
  Build(other, prefab, nullptr);
  EXPECT_TRUE(log.lines().empty()) << (log.lines().empty() ? "" : log.lines().front());
  EXPECT_EQ(prefab.value("name", ""), GetParam().file);
  // Build puts in defaults for absent keys, so a missing one would leave no trace in the log and
  // has to be looked for here.
  for (const char* key : {"active", "tag", "rect", "components", "children"}) EXPECT_TRUE(prefab.contains(key)) << key;
}

TEST_P(EffectFile, HasEmittersWithKnownSprites) {
  static const std::set<std::string> atlas = {"fx_soft", "fx_star",   "fx_star_rim", "fx_dot",
                                              "fx_spark", "fx_drop", "fx_bubble",   "fx_smoke", "fx_ring"};
  ASSERT_FALSE(systems.empty());
  EXPECT_NE(root->GetComponent<ParticleSystem>(), nullptr) << "the main emitter sits on the root";
  for (auto* s : systems)
    for (const std::string& name : s->config().sprites) EXPECT_TRUE(atlas.count(name)) << name;
}

TEST_P(EffectFile, LoopsOrEndsAsTheGameExpects) {
  bool anyLoops = false;
  for (auto* s : systems) anyLoops = anyLoops || s->isLooping();
  EXPECT_EQ(anyLoops, GetParam().loops);
  // The last particle can appear at start delay + duration and then live for the longest lifetime,
  // so the slowest emitter sets the time to simulate. The loop adds half a second of slack: a sum
  // of 2 s gives about 150 frames.
  float longest = 0;
  for (auto* s : systems)
    longest = std::max(longest, s->config().startDelay.max + s->config().duration + s->config().lifetime.max);
  int peak = 0;
  for (int f = 0; f < static_cast<int>((longest + 0.5f) / kFrame); ++f) {
    scene.Step(kFrame);
    int live = 0;
    for (auto* s : systems) live += s->particleCount();
    peak = std::max(peak, live);
  }
  EXPECT_GT(peak, 0);
  EXPECT_LT(peak, 400);  // all nine on screen together stay cheap
  if (GetParam().loops) {
    // Ten more seconds take the effect well past its start. Live particles are checked as well,
    // because an emitter can report that it is playing while it shows nothing, as during a start
    // delay.
    for (int f = 0; f < 600; ++f) scene.Step(kFrame);
    EXPECT_TRUE(AnyPlaying());
    int live = 0;
    for (auto* s : systems) live += s->particleCount();
    EXPECT_GT(live, 0);
  } else {
    EXPECT_FALSE(AnyPlaying());  // finished within its own duration + lifetime
  }
}

// The file name doubles as the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Effects, EffectFile,
    ::testing::Values(EffectCase{"effect_jianshui", false}, EffectCase{"effect_jiesuo", false},
                      EffectCase{"effect_star", false}, EffectCase{"effect_youpao", true},
                      EffectCase{"effect_youpao_Bowl", true}, EffectCase{"effect_youyan", true},
                      EffectCase{"effect_zhengqi", true}, EffectCase{"effect_shuipao", true},
                      EffectCase{"effect_yeti_manguojiang_InBlender", false}),
    [](const auto& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace lp
