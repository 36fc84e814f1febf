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
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "cooking/stove/StirFryViewComponent.h"
#include "cooking/stove/WokBoard.h"
#include "data/ReadExcelHelper.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "shell/EffectComponent.h"
#include "shell/GameConst.h"
#include "shell/LoadingViewComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

#include "AllocCounter.h"
#include "FinishFrame.h"
#include "ScratchDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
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
  lp::bench::ScratchDir scratch{"lp_stirfry"};
  std::unique_ptr<lp::app::GameApp> game;
  lp::StirFryViewComponent* view = nullptr;
  bool ready = false;
  std::string error;

  WokWorld() {
    lp::log::SilenceStderr(true);
    setenv("LP_ASSETS", LP_BENCH_ASSETS, 1);
    lp::app::Options o;
    o.headless = true;
    o.lang = "en";
    o.dataDir = scratch.path() + "/data";
    o.hostFile = scratch.path() + "/host.json";
    std::ofstream(o.hostFile) << R"({"guide":"N"})";
    game = std::make_unique<lp::app::GameApp>(o);
    if (!game->Start()) {
      error = "the game did not start";
      return;
    }
    ready = OpenWok();
  }
  void Frame() { game->StepFrame(kFrame); }
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  bool OpenWok() {
    if (!RunUntil([] { return lp::LoadingViewComponent::OnHidle; }, 5)) return Fail("the first overlay stayed up");
    auto& ui = *lp::UIComponent::Instan;
    ui.ShowByKey(lp::UIType::StirFryView);
    view = ui.GetView<lp::StirFryViewComponent>(lp::UIType::StirFryView);
    if (!view || !view->wok) return Fail("no stir-fry view");
    lp::StepViewArgs args;
    args.kind = 2;
    args.dish = *lp::ReadExcelHelper::Instacne->GetFoodDataById(kDish);
    args.steps = {Record(10121, 1, 0, 4)};  // one group at 0: the fire starts it
    view->ReceiveStepData(args);
    if (!RunUntil([] { return lp::LoadingViewComponent::OnHidle; }, 5)) return Fail("the overlay stayed up");
    Frame();
    // The middle of cooking, as play reaches it: oil poured, the fire lit, pieces in.
    view->OnRelishEffectEnd(Record(lp::GameConst::Oil_Id, 2, 0, 0));
    view->OnSwitchBtnClick();
    view->ChangePotFoodImg(Record(10122, 1, 10226, 4), {});
    view->ChangePotFoodImg(Record(10060, 1, 0, 4), {});
    view->ChangePotFoodImg(Record(10121, 1, 0, 4), {});
    return view->wok->isOpenFire() ? true : Fail("the fire did not light");
  }
  bool Fail(const std::string& why) {
    error = why;
    return false;
  }
};

WokWorld& World() {
  static std::unique_ptr<WokWorld> world = [] {
    auto w = std::make_unique<WokWorld>();
    if (!w->ready) return w;
    lp::Renderer* renderer = w->game->engine().renderer();
    for (int i = 0; i < kWarmupFrames; ++i) {
      w->Frame();
      w->game->engine().Render();
      FinishFrame(renderer);
    }
    if (const char* path = std::getenv("LP_STIRFRY_BENCH_SHOT"); path && *path) w->game->engine().Screenshot(path);
    return w;
  }();
  return *world;
}

void BM_StirFryUpdate(benchmark::State& state) {
  WokWorld& w = World();
  if (!w.ready) {
    state.SkipWithError(w.error.c_str());
    return;
  }
  long long frames = 0;
  AllocationWindow window;
  for (auto _ : state) {
    w.Frame();
    ++frames;
  }
  window.Report(state, frames);
  state.counters["pieces"] = static_cast<double>(w.view->wok->foodItemList.size());
}
BENCHMARK(BM_StirFryUpdate)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_StirFryUpdateAndRender(benchmark::State& state) {
  WokWorld& w = World();
  if (!w.ready) {
    state.SkipWithError(w.error.c_str());
    return;
  }
  lp::Renderer* renderer = w.game->engine().renderer();
  if (!renderer) {
    state.SkipWithError("no renderer (SDL offscreen video unavailable)");
    return;
  }
  state.SetLabel("backend=" + renderer->backendName());
  long long frames = 0;
  AllocationWindow window;
  for (auto _ : state) {
    w.Frame();
    w.game->engine().Render();
    FinishFrame(renderer);
    ++frames;
  }
  window.Report(state, frames);
  state.counters["pieces"] = static_cast<double>(w.view->wok->foodItemList.size());
}
BENCHMARK(BM_StirFryUpdateAndRender)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
