// Per-frame cost of the stir-fry at its busiest steady state: the game is
// started headless on a fresh data folder, the stir-fry is opened for dish 18
// as the sequencer opens it, and the wok is brought to the middle of cooking:
// the fire burns (flames, smoke), the oil is in (its shimmer and its bubbling
// effect), twelve loose pieces tumble on Box2D inside the wok's walls and the
// spatula waits in the wok. The bar waits for stirring, so the scene stays the
// same.
//
//   BM_StirFryUpdate           GameApp::StepFrame (1/60 s) alone
//   BM_StirFryUpdateAndRender  StepFrame plus a headless Render at 1580x720,
//                              waited for (a one-pixel read)
//
// Counters (over the measured loop, after warm-up): allocs_per_frame and
// mallocs_per_frame (see AllocCounter.h), pieces (loose pieces in the wok).
//
// LP_STIRFRY_BENCH_SHOT=FILE.png saves a screenshot at the end of the warm-up.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "cooking/stove/StirFryViewComponent.h"
#include "cooking/stove/WokBoard.h"
#include "data/ReadExcelHelper.h"
#include "shell/GameConst.h"

#include "AllocCounter.h"
#include "GameFrames.h"

namespace {

constexpr int kWarmupFrames = 300;
constexpr int kDish = 18;

lp::StepData Record(int food, int foodType, int afterPic, int num) {
  lp::StepData s;
  s.StepName = "bench";
  s.StepFoodId = food;
  s.FoodType = foodType;
  s.AfterPic = afterPic;
  s.Num = num;
  return s;
}

struct WokWorld {
  lp::bench::GameInBench world{"lp_stirfry"};
  lp::StirFryViewComponent* view = nullptr;

  WokWorld() {
    if (world.ready()) OpenWok();
  }
  bool OpenWok() {
    auto& ui = *lp::UIComponent::Instan;
    ui.ShowByKey(lp::UIType::StirFryView);
    view = ui.GetView<lp::StirFryViewComponent>(lp::UIType::StirFryView);
    if (!view || !view->wok) return world.Fail("no stir-fry view");
    lp::StepViewArgs args;
    args.kind = 2;
    args.dish = *lp::ReadExcelHelper::Instacne->GetFoodDataById(kDish);
    args.steps = {Record(10121, 1, 0, 4)};  // one group at 0: the fire starts it
    view->ReceiveStepData(args);
    if (!world.RunUntil([] { return lp::LoadingViewComponent::OnHidle; }, 5)) return world.Fail("the overlay stayed up");
    world.Frame();
    // The middle of cooking, as play reaches it: oil poured, the fire lit, pieces in.
    view->OnRelishEffectEnd(Record(lp::GameConst::Oil_Id, 2, 0, 0));
    view->OnSwitchBtnClick();
    view->ChangePotFoodImg(Record(10122, 1, 10226, 4), {});
    view->ChangePotFoodImg(Record(10060, 1, 0, 4), {});
    view->ChangePotFoodImg(Record(10121, 1, 0, 4), {});
    return view->wok->isOpenFire() ? true : world.Fail("the fire did not light");
  }
};

WokWorld& World() {
  static std::unique_ptr<WokWorld> w = [] {
    auto made = std::make_unique<WokWorld>();
    if (!made->world.ready()) return made;
    made->world.Warm(kWarmupFrames, [&] { made->world.Frame(); });
    if (const char* path = std::getenv("LP_STIRFRY_BENCH_SHOT"); path && *path)
      made->world.engine().Screenshot(path);
    return made;
  }();
  return *w;
}

void MeasureWok(benchmark::State& state, bool render) {
  WokWorld& w = World();
  lp::bench::MeasureFrames(state, w.world, [&] { w.world.Frame(); }, render);
  if (w.world.ready()) state.counters["pieces"] = static_cast<double>(w.view->wok->foodItemList.size());
}

void BM_StirFryUpdate(benchmark::State& state) { MeasureWok(state, false); }
BENCHMARK(BM_StirFryUpdate)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_StirFryUpdateAndRender(benchmark::State& state) { MeasureWok(state, true); }
BENCHMARK(BM_StirFryUpdateAndRender)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
