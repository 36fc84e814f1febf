// Update and draw-collection cost of the nine effect prefabs playing at once.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/particles/ParticleComponents.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using nlohmann::json;
constexpr float kFrame = 1.0f / 60.0f;

const char* const kEffects[] = {"effect_jianshui", "effect_jiesuo",  "effect_star",
                                "effect_youpao",   "effect_youpao_Bowl", "effect_youyan",
                                "effect_zhengqi",  "effect_shuipao", "effect_yeti_manguojiang_InBlender"};

// Works depth first: an object gets its position and components before its children are built, so
// each child has a finished parent to attach to. A node without "components" or "children" counts
// as having empty lists, which ends the recursion at the leaves.
lp::GameObject* Build(lp::Scene& scene, const json& node, lp::GameObject* parent) {
  lp::GameObject* o = scene.CreateObject(node.value("name", "GameObject"), parent);
  if (node.contains("rect")) {
    const json& pos = node["rect"]["pos"];
    o->SetLocalPosition({pos[0].get<float>(), pos[1].get<float>(), 0});
  }
  for (const json& c : node.value("components", json::array())) lp::AddComponentFromJson(*o, c);
  for (const json& child : node.value("children", json::array())) Build(scene, child, o);
  return o;
}

// Nine effects side by side under a 0.01 canvas; one-shots restart when done so
// that all nine are always on screen.
struct NineEffects {
  lp::Scene scene;
  std::vector<lp::ParticleSystem*> systems;

  NineEffects() {
    // Done before the first Build, which creates components from the prefabs' JSON.
    lp::RegisterParticleComponents();
    lp::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    int i = 0;
    for (const char* name : kEffects) {
      std::ifstream in(std::string(LP_BENCH_ASSETS) + "/Effect/" + name + ".json");
      // With exceptions off, a missing or malformed file yields a discarded value instead of a
      // throw. The check below then skips that effect, and the "emitters" counter covers just the
      // effects that loaded.
      json prefab = json::parse(in, nullptr, false);
      if (!prefab.is_object()) continue;
      lp::GameObject* root = Build(scene, prefab, canvas);
      // Replaces the position Build took from the prefab. The first effect sits at -600 and a
      // ninth at -600 + 150 * 8 = 600, which the canvas scale turns into -6 to 6. A skipped effect
      // does not advance i, so it leaves no gap.
      root->SetLocalPosition({-600.0f + 150 * i++, 0, 0});
      root->GetComponentsInChildren(systems);
    }
    // Two seconds of simulated time, so timing starts with the emitters already filled.
    for (int f = 0; f < 120; ++f) Frame();
  }
  void Frame() {
    scene.Step(kFrame);
    // Checked after the step, so a system that ended in this frame is playing again before the
    // next one.
    for (auto* s : systems)
      if (!s->isAlive()) s->Play();
  }
  int Live() const {
    int n = 0;
    for (auto* s : systems) n += s->particleCount();
    return n;
  }
};

void BM_NineEffectsUpdate(benchmark::State& state) {
  NineEffects fx;
  long long particles = 0;
  for (auto _ : state) {
    fx.Frame();
    particles += fx.Live();
  }
  state.counters["emitters"] = static_cast<double>(fx.systems.size());
  // A mean over the run, since the live count changes from frame to frame.
  state.counters["particles"] = static_cast<double>(particles) / std::max<long long>(1, state.iterations());
}
BENCHMARK(BM_NineEffectsUpdate);

void BM_NineEffectsCollectQuads(benchmark::State& state) {
  NineEffects fx;
  std::vector<lp::SpriteQuad> quads;
  // The scene is not stepped here, so each pass collects the same particles and the final size
  // describes them all.
  for (auto _ : state) {
    quads.clear();
    for (auto* s : fx.systems) s->CollectQuads(quads);
    benchmark::DoNotOptimize(quads.data());
  }
  state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_NineEffectsCollectQuads);

}  // namespace
