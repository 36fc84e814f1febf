#pragma once
// The whole game in a benchmark, and the per-frame measurement every view's
// benchmark shares: started headless on a scratch data folder (English, the
// desktop host answering "no tutorial", LP_ASSETS set to the built assets), run
// until the first loading overlay has closed, then a view entered the way the
// game enters it (the counter: shown, and the home page closed as its enter
// step closes it).
//
//   lp::bench::GameInBench world("lp_stirfry");        // starts the game
//   world.EnterCounter();                              // or ShowView(key)
//   ... set the view up, warm it up with world.Warm(frames, step) ...
//   void BM_StirFryUpdate(benchmark::State& s) { MeasureFrames(s, world, step, false); }
//   void BM_StirFryUpdateAndRender(benchmark::State& s) { MeasureFrames(s, world, step, true); }
//
// `step` runs one frame: whatever the benchmark does to keep its scene as it is,
// then world.Frame(). MeasureFrames reports allocs_per_frame and
// mallocs_per_frame (AllocCounter.h) and, rendering, the backend as the label.
// Include AllocCounter.h from the benchmark's own source file (it defines the
// global allocation operators), before this header.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "shell/LoadingViewComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

#include "FinishFrame.h"
#include "ScratchDir.h"

namespace lp::bench {

constexpr float kBenchFrame = 1.0f / 60.0f;

class GameInBench {
 public:
  explicit GameInBench(const std::string& name) : scratch_(name) {
    lp::log::SilenceStderr(true);
    setenv("LP_ASSETS", LP_BENCH_ASSETS, 1);
    lp::app::Options o;
    o.headless = true;
    o.lang = "en";
    o.dataDir = scratch_.path() + "/data";
    o.hostFile = scratch_.path() + "/host.json";
    std::ofstream(o.hostFile) << R"({"guide":"N"})";
    game_ = std::make_unique<lp::app::GameApp>(o);
    if (!game_->Start()) {
      Fail("the game did not start");
      return;
    }
    if (!RunUntil([] { return lp::LoadingViewComponent::OnHidle; }, 5)) Fail("the first overlay stayed up");
  }

  lp::app::GameApp& game() { return *game_; }
  lp::Engine& engine() { return game_->engine(); }
  bool ready() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  bool Fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    return false;
  }

  void Frame() { game_->StepFrame(kBenchFrame); }
  bool RunUntil(const std::function<bool()>& done, float limitSeconds) {
    for (int i = 0, n = static_cast<int>(limitSeconds * 60); i < n; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  // Shows a view by key (a step view, a popup...) on top of what is shown.
  lp::GameObject* ShowView(const std::string& key) {
    lp::GameObject* view = lp::UIComponent::Instan->ShowByKey(key);
    if (!view) Fail("the view " + key + " did not open");
    return view;
  }
  // The counter, entered as the home page's enter step does: shown, home page closed.
  lp::GameObject* EnterCounter() {
    lp::GameObject* counter = ShowView(lp::UIType::MainView);
    lp::UIComponent::Instan->Close(lp::UIType::HomeView, false);
    return counter;
  }
  // Frames run and drawn before measuring (pools filled, text textures made).
  void Warm(int frames, const std::function<void()>& step) {
    lp::Renderer* renderer = engine().renderer();
    for (int i = 0; i < frames; ++i) {
      step();
      engine().Render();
      FinishFrame(renderer);
    }
  }

 private:
  ScratchDir scratch_;
  std::unique_ptr<lp::app::GameApp> game_;
  std::string error_;
};

// Measures `step` (one frame) per iteration; with `render`, also the frame's
// drawing, waited for. Allocations are counted over the measured loop only.
inline void MeasureFrames(benchmark::State& state, GameInBench& world, const std::function<void()>& step,
                          bool render) {
  if (!world.ready()) {
    state.SkipWithError(world.error().c_str());
    return;
  }
  lp::Renderer* renderer = render ? world.engine().renderer() : nullptr;
  if (render && !renderer) {
    state.SkipWithError("no renderer (SDL offscreen video unavailable)");
    return;
  }
  if (renderer) state.SetLabel("backend=" + renderer->backendName());
  long long frames = 0;
  AllocationWindow window;
  for (auto _ : state) {
    step();
    if (renderer) {
      world.engine().Render();
      FinishFrame(renderer);
    }
    ++frames;
  }
  window.Report(state, frames);
}

}  // namespace lp::bench
