// Per-frame cost of the tween manager with 300 running tweens on 300 objects:
// world and local moves, scales, rotations and breathing sequences, all endless
// so the set stays the same from frame to frame. Every allocation in the process
// is counted; a steady-state Tick must make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include "AllocCounter.h"

namespace {

constexpr int kObjects = 300;
constexpr float kFrame = 1.0f / 60.0f;

// 300 objects under a moved, turned parent (so world moves do real matrix work)
// and one endless tween each, in five kinds.
struct TweenWorld {
  lp::Scene scene;
  lp::TweenManager tweens;
  std::vector<lp::GameObject*> objects;
  float sink = 0;

  TweenWorld() {
    lp::log::SilenceStderr(true);
    auto* canvas = scene.CreateObject("Canvas");
    canvas->SetLocalPosition({100, 50, 0});
    canvas->SetLocalEulerAngles({0, 0, 15});
    for (int i = 0; i < kObjects; ++i) {
      auto* o = scene.CreateObject("Item", canvas);
      o->SetLocalPosition({float(i % 30) * 40, float(i / 30) * 40, 0});
      objects.push_back(o);
      AddTween(i, o);
    }
  }

  void AddTween(int i, lp::GameObject* o) {
    using lp::Ease;
    using lp::LoopType;
    switch (i % 5) {
      case 0: lp::DOLocalMove(o, {500, 300, 0}, 1.3f)->SetLoops(-1, LoopType::Yoyo); break;
      case 1: lp::DOMoveX(o, 9.0f, 0.9f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo); break;
      case 2: lp::DOScale(o, 1.2f, 0.7f)->SetEase(Ease::OutBack)->SetLoops(-1, LoopType::Yoyo); break;
      case 3: lp::DORotate(o, 360.0f, 2.0f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Incremental); break;
      case 4:  // the breathing hint: scale up, scale down, a callback, endless
        lp::Sequence::Create()
            ->Append(lp::DOScale(o, 1.1f, 0.3f))
            ->Append(lp::DOScale(o, 1.0f, 0.2f))
            ->Join(lp::DOLocalRotate(o, {0, 0, 10}, 0.2f)->SetEase(Ease::OutElastic))
            ->AppendCallback([this] { sink += 1; })
            ->SetLoops(-1);
        break;
    }
  }
};

void BM_TweenTick300(benchmark::State& state) {
  TweenWorld world;
  for (int i = 0; i < 120; ++i) world.tweens.Tick(kFrame);  // every tween started, lists settled
  long long before = g_newCalls.load();
  long long ticks = 0;
  for (auto _ : state) {
    world.tweens.Tick(kFrame);
    ++ticks;
  }
  long long allocs = g_newCalls.load() - before;
  state.counters["tweens"] = world.tweens.CountPlaying();
  state.counters["allocs_per_tick"] = ticks ? double(allocs) / double(ticks) : 0.0;
  state.counters["ns_per_tween"] =
      benchmark::Counter(double(kObjects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(world.sink);
  if (allocs != 0) state.SkipWithError("a steady-state Tick allocated");
}
BENCHMARK(BM_TweenTick300);

// The same frame through the scene (component update pass, services, end of frame).
void BM_SceneStepWithTweens300(benchmark::State& state) {
  TweenWorld world;
  world.scene.AddService(&world.tweens);
  for (int i = 0; i < 120; ++i) world.scene.Step(kFrame);
  long long before = g_newCalls.load();
  long long steps = 0;
  for (auto _ : state) {
    world.scene.Step(kFrame);
    ++steps;
  }
  state.counters["allocs_per_step"] = steps ? double(g_newCalls.load() - before) / double(steps) : 0.0;
  world.scene.RemoveService(&world.tweens);
}
BENCHMARK(BM_SceneStepWithTweens300);

// Cost of making tweens: 300 moves created and run to their end, per batch.
void BM_CreateAndFinish300(benchmark::State& state) {
  TweenWorld world;
  world.tweens.KillAll();
  world.tweens.Tick(kFrame);
  for (auto _ : state) {
    for (auto* o : world.objects) lp::DOLocalMoveX(o, 10, 0.1f);
    for (int i = 0; i < 8; ++i) world.tweens.Tick(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_CreateAndFinish300);

}  // namespace
