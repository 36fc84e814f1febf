// Per-frame cost of the whole game on the counter at its busiest steady state:
// the game is started headless on a fresh data folder (no tutorial), the
// counter is shown once the first loading overlay has closed, three customers
// are seated (one sent by the spawner, two more at once, as a full counter),
// and a payment runs all the time: the empty plate slides in and wobbles, then
// 20 coins rise and fly to the gold display. Whenever a payment's coin flight
// ends the next one starts on the next seat, so every measured stretch of
// frames includes flights. Seated customers are kept from giving up (their
// waiting clock is held at 8 s, below the 20 s limit) and the spawner's clock
// is held so nobody else comes, so the scene stays the same.
//
//   BM_CounterUpdate           GameApp::StepFrame (1/60 s) alone
//   BM_CounterUpdateAndRender  StepFrame plus a headless Render at 1580x720,
//                              waited for (a one-pixel read), on the backend
//                              reported in the label
//
// Counters (over the measured loop, after warm-up):
//   allocs_per_frame   C++ heap allocations (operator new) in the process
//   mallocs_per_frame  every C heap allocation (malloc/calloc/realloc)
//   flight_share       share of frames with a coin flight under way (0..1)
//   flights            coin flights started during the loop
//   customers, seated  customers on screen and seated at the end (3 and 3)
//
// LP_COUNTER_BENCH_SHOT=FILE.png saves a screenshot in the middle of a flight.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <string>

#include "app/GameApp.h"
#include "data/ReadExcelHelper.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "player/UserBagcomponent.h"
#include "restaurant/MainViewComponnent.h"
#include "restaurant/PersonClient.h"
#include "restaurant/PersonClientControl.h"
#include "shell/ItemPool.h"
#include "shell/LoadingViewComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

#include "AllocCounter.h"
#include "FinishFrame.h"
#include "ScratchDir.h"

namespace {

using lp::MainViewComponnent;
using lp::PersonClient;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;
constexpr float kHeldWaitSeconds = 8;  // a seated customer's clock stays here (yellow bar, before unhappy at 10)
constexpr int kWarmupFrames = 600;      // two or three flights: pools filled, text textures made


// The whole game with the counter full and a payment always running.
struct CounterWorld {
  lp::bench::ScratchDir scratch{"lp_counter"};
  std::unique_ptr<lp::app::GameApp> game;
  MainViewComponnent* counter = nullptr;
  int nextSeat = 0;
  int price = 1;
  long long flightsStarted = 0;
  bool ready = false;
  std::string error;

  CounterWorld() {
    lp::log::SilenceStderr(true);
    setenv("LP_ASSETS", LP_BENCH_ASSETS, 1);
    lp::app::Options o;
    o.headless = true;
    o.lang = "en";
    o.dataDir = scratch.path() + "/data";
    o.hostFile = scratch.path() + "/host.json";
    std::ofstream(o.hostFile) << R"({"guide":"N"})";  // the desktop host answers "no tutorial"
    game = std::make_unique<lp::app::GameApp>(o);
    if (!game->Start()) {
      error = "the game did not start";
      return;
    }
    ready = OpenFullCounter();
  }

  void Frame() { game->StepFrame(kFrame); }
  bool RunUntil(const std::function<bool()>& done, float limitSeconds) {
    for (int i = 0, n = static_cast<int>(limitSeconds * kFramesPerSecond); i < n; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  bool OpenFullCounter() {
    if (!RunUntil([] { return lp::LoadingViewComponent::OnHidle; }, 5)) return Fail("the first overlay stayed up");
    lp::UserBagcomponent::Instan->AddFoodInBag(1);
    lp::UserBagcomponent::Instan->AddFoodInBag(3);
    lp::UIComponent::Instan->ShowByKey(lp::UIType::MainView);
    Frame();
    counter = lp::UIComponent::Instan->GetView<MainViewComponnent>(lp::UIType::MainView);
    if (!counter || !RunUntil([this] { return counter->canClick; }, 3)) return Fail("the counter did not open");
    Frame();
    counter->PersonClientControl->OnCreatePersonClient();
    counter->PersonClientControl->OnCreatePersonClient();
    if (!RunUntil([this] { return SeatedCount() == 3; }, 40)) return Fail("three customers were not seated");
    if (const auto* dish = lp::ReadExcelHelper::Instacne->GetFoodDataById(1)) price = dish->SellPrice;
    StartPayment();
    return true;
  }
  bool Fail(const std::string& why) {
    error = why;
    return false;
  }

  size_t SeatedCount() const {
    size_t n = 0;
    for (PersonClient* c : counter->PersonClientControl->currentShowPersonlist)
      if (c->wait && c->HitAreaOn()) ++n;
    return n;
  }
  // A payment is under way from the plate's slide until its coins have arrived.
  bool PlateShown() const {
    for (int s = 0; s < MainViewComponnent::kSeatCount; ++s)
      if (counter->NullPlate(s) && counter->NullPlate(s)->activeSelf()) return true;
    return false;
  }
  static bool FlightUnderWay() {
    auto it = lp::ItemPool::objPool.find(lp::UIItemType::GoldGroup);
    if (it == lp::ItemPool::objPool.end()) return false;
    for (auto& weak : it->second)
      if (auto group = weak.lock(); group && lp::ItemPool::IsLent(group.get())) return true;
    return false;
  }
  void StartPayment() {
    counter->OnEattingPutDownPlateTween(price, nextSeat);
    nextSeat = (nextSeat + 1) % MainViewComponnent::kSeatCount;
    ++flightsStarted;
  }
  // Nobody leaves and nobody new comes: the spawner sends customers to the
  // seats in turn without asking whether a seat is free, so its clock is held too.
  void HoldCustomers() {
    counter->PersonClientControl->timer = 0;
    for (PersonClient* c : counter->PersonClientControl->currentShowPersonlist)
      if (c->wait && c->WaitTime > kHeldWaitSeconds) c->WaitTime = kHeldWaitSeconds;
  }
  // One measured frame; returns whether a coin flight was under way after it.
  bool Step() {
    HoldCustomers();
    Frame();
    bool flying = FlightUnderWay();
    if (!flying && !PlateShown()) StartPayment();
    return flying;
  }
};

CounterWorld& World() {
  static std::unique_ptr<CounterWorld> world = [] {
    auto w = std::make_unique<CounterWorld>();
    if (!w->ready) return w;
    lp::Renderer* renderer = w->game->engine().renderer();
    bool shot = false;
    for (int i = 0; i < kWarmupFrames; ++i) {
      bool flying = w->Step();
      w->game->engine().Render();
      FinishFrame(renderer);
      // LP_COUNTER_BENCH_SHOT=FILE.png: the first frame of the last warm-up flight with coins up.
      const char* path = std::getenv("LP_COUNTER_BENCH_SHOT");
      if (path && *path && flying && !shot && i > kWarmupFrames / 2 + 60) shot = w->game->engine().Screenshot(path);
    }
    return w;
  }();
  return *world;
}

void ReportFlights(benchmark::State& state, long long frames, long long flyingFrames, long long flights) {
  state.counters["flight_share"] = frames ? static_cast<double>(flyingFrames) / static_cast<double>(frames) : 0.0;
  state.counters["flights"] = static_cast<double>(flights);
}

void ReportCustomers(benchmark::State& state, const CounterWorld& w) {
  state.counters["customers"] = static_cast<double>(w.counter->PersonClientControl->currentShowPersonlist.size());
  state.counters["seated"] = static_cast<double>(w.SeatedCount());
}

void BM_CounterUpdate(benchmark::State& state) {
  CounterWorld& w = World();
  if (!w.ready) {
    state.SkipWithError(w.error.c_str());
    return;
  }
  long long flightsBefore = w.flightsStarted;
  long long frames = 0, flying = 0;
  AllocationWindow window;
  for (auto _ : state) {
    flying += w.Step();
    ++frames;
  }
  window.Report(state, frames);
  ReportFlights(state, frames, flying, w.flightsStarted - flightsBefore);
  ReportCustomers(state, w);
}
BENCHMARK(BM_CounterUpdate)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_CounterUpdateAndRender(benchmark::State& state) {
  CounterWorld& w = World();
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
  long long flightsBefore = w.flightsStarted;
  long long frames = 0, flying = 0;
  AllocationWindow window;
  for (auto _ : state) {
    flying += w.Step();
    w.game->engine().Render();
    FinishFrame(renderer);
    ++frames;
  }
  window.Report(state, frames);
  ReportFlights(state, frames, flying, w.flightsStarted - flightsBefore);
  ReportCustomers(state, w);
}
BENCHMARK(BM_CounterUpdateAndRender)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
