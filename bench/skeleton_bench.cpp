// Skeleton costs per frame with a full counter: six customers on screen, each
// advancing its animation (events, completions, pose, world transforms), then
// handing its quads to the renderer. Also the one-off cost of parsing a rig.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

// Also the size of the animation name list in Counter. Raising it without adding names leaves null
// pointers at the end, and lowering it below the six names does not compile.
constexpr int kCustomers = 6;
constexpr float kFrame = 1.0f / 60.0f;

std::string RigPath(int customer) {
  return std::string(LP_BENCH_ASSETS) + "/SkeletonData/customer" + std::to_string(customer) + ".json";
}

// Six customers, characters 1..5 and 1 again, in the different states a busy
// counter shows at once.
struct Counter {
  lp::Scene scene;
  std::vector<lp::SkeletonAnimation*> customers;
  int events = 0;

  Counter() {
    const char* animations[kCustomers] = {"walk", "eat", "stand_zuozi", "stand_bukaixin", "walk_bukaixin", "jujue"};
    for (int i = 0; i < kCustomers; ++i) {
      auto data = lp::SkeletonData::FromFile(RigPath(i % 5 + 1));
      auto* object = scene.CreateObject("Customer" + std::to_string(i));
      // Spread evenly from x = -400 to -400 + 160 * 5 = 400.
      object->SetLocalPosition({-400.0f + 160 * i, -100, 0});
      object->SetLocalScale({0.7f, 0.7f, 1});
      auto* anim = object->AddComponent<lp::SkeletonAnimation>(data);
      // The callback holds this Counter's address, so a Counter must stay where it was built and
      // not be copied or moved.
      anim->SetEventCallback([this](const lp::SkeletonEvent&) { ++events; });
      anim->PlayAnimation(animations[i], true);
      // Offsets run from 0 to 0.37 * 5 = 1.85 seconds. This is also the only update before
      // BM_CollectQuadsSixCustomers, which draws the poses set here.
      anim->Update(0.37f * i);  // not all in step
      customers.push_back(anim);
    }
  }
  // One invalid rig fails the whole set, so a benchmark is skipped rather than reporting a cheaper
  // scene with fewer working customers.
  bool ok() const {
    for (auto* c : customers)
      if (!c->valid()) return false;
    return true;
  }
};

void BM_UpdateSixCustomers(benchmark::State& state) {
  lp::log::SilenceStderr(true);
  Counter counter;
  if (!counter.ok()) {
    state.SkipWithError("customer rigs missing from the built assets");
    return;
  }
  for (auto _ : state) {
    for (auto* c : counter.customers) c->Update(kFrame);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCustomers);
  // The inverted rate is time divided by customers updated. For example, 1000 iterations in 3 ms
  // are 6000 updates, giving 0.0000005 seconds each, which the console shows as 500n.
  state.counters["ns_per_customer"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kCustomers),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateSixCustomers)->Unit(benchmark::kMicrosecond);

void BM_CollectQuadsSixCustomers(benchmark::State& state) {
  lp::log::SilenceStderr(true);
  Counter counter;
  if (!counter.ok()) {
    state.SkipWithError("customer rigs missing from the built assets");
    return;
  }
  // Kept outside the loop: clear() leaves the capacity in place, so later passes reuse the memory
  // grown by the first.
  std::vector<lp::SpriteQuad> quads;
  for (auto _ : state) {
    quads.clear();
    for (auto* c : counter.customers) c->CollectQuads(quads);
    benchmark::DoNotOptimize(quads.data());
  }
  state.counters["quads"] = static_cast<double>(quads.size());
  // Items are quads. No animation advances inside the loop, so the last pass's size holds for
  // every iteration.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(quads.size()));
}
BENCHMARK(BM_CollectQuadsSixCustomers)->Unit(benchmark::kMicrosecond);

void BM_ParseCustomerRig(benchmark::State& state) {
  lp::log::SilenceStderr(true);
  std::ifstream in(RigPath(1));
  std::stringstream text;
  text << in.rdbuf();
  // Reading the file and parsing its text happen once, before timing, so the loop measures just
  // the step from JSON to skeleton data. A missing file leaves the text empty, which parses to a
  // discarded value and skips the benchmark.
  const auto rig = nlohmann::json::parse(text.str(), nullptr, false);
  if (rig.is_discarded()) {
    state.SkipWithError("customer1.json missing from the built assets");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(lp::SkeletonData::FromJson(rig));
}
BENCHMARK(BM_ParseCustomerRig)->Unit(benchmark::kMicrosecond);

}  // namespace
