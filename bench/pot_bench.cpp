// Per-frame cost of the cooking pot at full boil: the game is started headless,
// the pot is opened for dish 6 as the sequencer opens it, the fire is lit
// (flames, bubbles and steam on the water) and every ingredient of the dish is
// in the water: 10 pieces on their rigid bodies inside the ring of walls, the
// curry block dissolving. Each frame the player stirs (the pieces turn with
// the water, which blends toward the curry's colour) and the pieces are nudged
// outward every 0.7 s, as they are while cooking. The bar is held so the scene
// stays the same.
//
//   BM_PotUpdate           GameApp::StepFrame (1/60 s) plus the stirring frame
//   BM_PotUpdateAndRender  the same plus a headless Render at 1580x720, waited for
//
// Counters: allocs_per_frame, mallocs_per_frame (AllocCounter.h), pieces.
#include <benchmark/benchmark.h>

#include <vector>

#include "cooking/StepViewProtocol.h"
#include "cooking/pot/CookPotItem.h"
#include "cooking/pot/CookViewComponent.h"
#include "data/ReadExcelHelper.h"

#include "AllocCounter.h"
#include "GameFrames.h"

namespace {

constexpr int kDish = 6;
constexpr int kCook = 10;
constexpr int kWarmupFrames = 300;

struct PotWorld {
  lp::bench::GameInBench world{"lp_pot"};
  lp::CookViewComponent* cook = nullptr;
  bool ready = false;

  PotWorld() { ready = world.ready() && Open(); }

  bool Open() {
    world.EnterCounter();
    // The sequencer closes the counter while a dish cooks: its customers wait, paused.
    lp::UIComponent::Instan->Close(lp::UIType::MainView, false);
    lp::GameObject* view = world.ShowView(lp::UIType::CookView);
    cook = view ? view->GetComponent<lp::CookViewComponent>() : nullptr;
    auto* tables = lp::ReadExcelHelper::Instacne;
    if (!cook || !tables) return world.Fail("no pot view");
    lp::StepViewArgs args;
    args.kind = kCook;
    args.dish = *tables->GetFoodDataById(kDish);
    for (const lp::StepData& step : tables->StepDatas().values())
      if (step.MenuId == kDish && step.StepOrder == kCook) args.steps.push_back(step);
    cook->ReceiveStepData(args);
    if (!world.RunUntil([&] { return cook->switchHint.Pulsing(); }, 5)) return world.Fail("the switch never asked");
    cook->OnSwitchBtnClick();  // the fire: flames, bubbles, steam
    cook->pause = true;        // the bar holds
    for (const lp::StepData& s : args.steps)
      if (s.FoodType == 1) cook->cookPotItem->ChangeItemSprite(s);
    world.Warm(kWarmupFrames, [this] { Step(); });
    return true;
  }
  void Step() {
    cook->cookPotItem->OnFoodItemRotateTween(lp::bench::kBenchFrame);
    world.Frame();
  }
};

PotWorld& World() {
  static PotWorld w;
  return w;
}

void Measure(benchmark::State& state, bool render) {
  PotWorld& w = World();
  if (!w.ready) {
    state.SkipWithError(w.world.error().c_str());
    return;
  }
  lp::bench::MeasureFrames(state, w.world, [&] { w.Step(); }, render);
  state.counters["pieces"] = static_cast<double>(w.cook->cookPotItem->foodItemList.size());
}

void BM_PotUpdate(benchmark::State& state) { Measure(state, false); }
void BM_PotUpdateAndRender(benchmark::State& state) { Measure(state, true); }

BENCHMARK(BM_PotUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PotUpdateAndRender)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
