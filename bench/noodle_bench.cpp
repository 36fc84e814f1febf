// Per-frame cost of the noodle press at work: the game is started headless,
// the press is opened for dish 12 as the sequencer opens it (the counter
// closed, as while a dish cooks), the dough is put in the barrel and the
// button pressed: the dough sinks and the noodles run out onto the plate. The
// noodle animation is then played over and over, so the scene stays the same.
//
//   BM_NoodlePressUpdate           GameApp::StepFrame (1/60 s)
//   BM_NoodlePressUpdateAndRender  the same plus a headless Render at 1580x720, waited for
//
// Counters: allocs_per_frame, mallocs_per_frame (AllocCounter.h).
// LP_NOODLE_BENCH_SHOT=FILE.png saves the frame after the warm-up.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "cooking/StepViewProtocol.h"
#include "cooking/stove/NoodlePress.h"
#include "cooking/stove/PressureNoodleViewComponent.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "data/ReadExcelHelper.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"

#include "AllocCounter.h"
#include "GameFrames.h"

namespace {

constexpr int kDish = 12;
constexpr int kPressKind = 11;
constexpr int kWarmupFrames = 300;

struct NoodleWorld {
  lp::bench::GameInBench world{"lp_noodle"};
  lp::PressureNoodleViewComponent* view = nullptr;
  bool ready = false;

  NoodleWorld() { ready = world.ready() && Open(); }

  // As the player does: the finger on the dough, over to the barrel, lifted.
  void DragDoughIntoBarrel(lp::NoodlePress& press) {
    auto& events = world.engine().events();
    const lp::Vec2 from = lp::Renderer::WorldToDesign(view->dropPlateFoodItem->gameObject()->position().xy());
    const lp::Vec2 to = lp::Renderer::WorldToDesign(press.img_FoodItem->gameObject()->position().xy());
    events.PointerDown(from);
    world.Frame();
    for (int k = 1; k <= 10; ++k) {
      events.PointerMove(lp::Vec2::Lerp(from, to, k / 10.0f));
      world.Frame();
    }
    events.PointerUp(to);
    world.Frame();
  }

  bool Open() {
    world.EnterCounter();
    lp::UIComponent::Instan->Close(lp::UIType::MainView, false);
    lp::GameObject* object = world.ShowView(lp::UIType::PressureNoodleView);
    view = object ? object->GetComponent<lp::PressureNoodleViewComponent>() : nullptr;
    auto* tables = lp::ReadExcelHelper::Instacne;
    if (!view || !view->noodlePress || !tables) return world.Fail("no noodle press");
    lp::StepViewArgs args;
    args.kind = kPressKind;
    args.dish = *tables->GetFoodDataById(kDish);
    for (const lp::StepData& step : tables->StepDatas().values())
      if (step.MenuId == kDish && step.StepOrder == kPressKind) args.steps.push_back(step);
    if (args.steps.empty()) return world.Fail("dish 12 has no noodle record");
    view->ReceiveStepData(args);
    if (!world.RunUntil([&] { return view->dropPlateFoodItem->canDrop; }, 5)) return world.Fail("the dough never came");
    lp::NoodlePress& press = *view->noodlePress;
    DragDoughIntoBarrel(press);
    if (!world.RunUntil([&] { return press.CanCreate(); }, 2)) return world.Fail("the dough never reached the barrel");
    press.OnBtnClick();
    if (!press.noodle_SkeletonGraphic) return world.Fail("no noodle animation");
    press.noodle_SkeletonGraphic->PlayAnimation("animation", true);  // over and over, the step never ends
    world.Warm(kWarmupFrames, [this] { world.Frame(); });
    if (const char* shot = std::getenv("LP_NOODLE_BENCH_SHOT")) world.engine().Screenshot(shot);
    return true;
  }
};

NoodleWorld& World() {
  static NoodleWorld w;
  return w;
}

void Measure(benchmark::State& state, bool render) {
  NoodleWorld& w = World();
  if (!w.ready) {
    state.SkipWithError(w.world.error().c_str());
    return;
  }
  lp::bench::MeasureFrames(state, w.world, [&] { w.world.Frame(); }, render);
}

void BM_NoodlePressUpdate(benchmark::State& state) { Measure(state, false); }
void BM_NoodlePressUpdateAndRender(benchmark::State& state) { Measure(state, true); }

BENCHMARK(BM_NoodlePressUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoodlePressUpdateAndRender)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
