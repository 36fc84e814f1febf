// Per-frame cost of the whole game on the counter at its busiest steady state:
// the game is started headless on a fresh data folder (no tutorial), the
// counter is entered once the first loading overlay has closed (shown, and the
// home page closed, as the home page's enter step does), three customers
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
//   BM_CounterRawDraw          the draws of one such frame replayed straight
//                              into the same renderer: the floor of the above
//
// Counters (over the measured loop, after warm-up):
//   allocs_per_frame   C++ heap allocations (operator new) in the process
//   mallocs_per_frame  every C heap allocation (malloc/calloc/realloc)
//   flight_share       share of frames with a coin flight under way (0..1)
//   flights            coin flights started during the loop
//   customers, seated  customers on screen and seated at the end (3 and 3)
//   draws, pixels      BM_CounterRawDraw: the frame's draw calls and the design
//                      pixels they fill (overdraw included)
//
// LP_COUNTER_BENCH_SHOT=FILE.png saves a screenshot in the middle of a flight.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <atomic>
#include <cmath>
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
#include "GameFrames.h"

namespace {

using lp::MainViewComponnent;
using lp::PersonClient;

constexpr float kHeldWaitSeconds = 8;  // a seated customer's clock stays here (yellow bar, before unhappy at 10)
constexpr int kWarmupFrames = 600;      // two or three flights: pools filled, text textures made


// The whole game with the counter full and a payment always running.
struct CounterWorld {
  lp::bench::GameInBench world{"lp_counter"};
  MainViewComponnent* counter = nullptr;
  int nextSeat = 0;
  int price = 1;
  long long flightsStarted = 0;
  bool ready = false;

  CounterWorld() { ready = world.ready() && OpenFullCounter(); }
  const std::string& error() const { return world.error(); }
  void Frame() { world.Frame(); }
  bool RunUntil(const std::function<bool()>& done, float limitSeconds) { return world.RunUntil(done, limitSeconds); }

  bool OpenFullCounter() {
    lp::UserBagcomponent::Instan->AddFoodInBag(1);
    lp::UserBagcomponent::Instan->AddFoodInBag(3);
    world.EnterCounter();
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
  bool Fail(const std::string& why) { return world.Fail(why); }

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
    lp::Engine& engine = w->world.engine();
    lp::Renderer* renderer = engine.renderer();
    bool shot = false;
    for (int i = 0; i < kWarmupFrames; ++i) {
      bool flying = w->Step();
      engine.Render();
      FinishFrame(renderer);
      // LP_COUNTER_BENCH_SHOT=FILE.png: the first frame of the last warm-up flight with coins up.
      const char* path = std::getenv("LP_COUNTER_BENCH_SHOT");
      if (path && *path && flying && !shot && i > kWarmupFrames / 2 + 60) shot = engine.Screenshot(path);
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

// One measured frame of either benchmark, counting the frames with a flight.
struct CounterFrames {
  CounterWorld& w;
  long long frames = 0, flying = 0, flightsBefore = w.flightsStarted;
  void Step() {
    flying += w.Step();
    ++frames;
  }
  void Report(benchmark::State& state) const {
    ReportFlights(state, frames, flying, w.flightsStarted - flightsBefore);
    ReportCustomers(state, w);
  }
};

void MeasureCounter(benchmark::State& state, bool render) {
  CounterWorld& w = World();
  if (!w.ready) {
    state.SkipWithError(w.error().c_str());
    return;
  }
  CounterFrames frames{w};
  lp::bench::MeasureFrames(state, w.world, [&frames] { frames.Step(); }, render);
  frames.Report(state);
}

void BM_CounterUpdate(benchmark::State& state) { MeasureCounter(state, false); }
BENCHMARK(BM_CounterUpdate)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_CounterUpdateAndRender(benchmark::State& state) { MeasureCounter(state, true); }
BENCHMARK(BM_CounterUpdateAndRender)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Design pixels the draws fill, counted once per draw that covers them (the
// area of every triangle, clip rectangles not applied): the frame's overdraw.
double PixelsDrawn(const std::vector<lp::RecordedDraw>& draws) {
  double total = 0;
  for (const lp::RecordedDraw& d : draws)
    for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
      const lp::Vec2& a = d.vertices[d.indices[i]].pos;
      const lp::Vec2& b = d.vertices[d.indices[i + 1]].pos;
      const lp::Vec2& c = d.vertices[d.indices[i + 2]].pos;
      total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    }
  return total;
}

// The floor under BM_CounterUpdateAndRender: the draws of one counter frame
// (recorded from the renderer during a coin flight), handed to the same
// renderer again with nothing of the game around them: no update, no walk of
// the scene, no layout of texts.
void BM_CounterRawDraw(benchmark::State& state) {
  CounterWorld& w = World();
  if (!w.ready) {
    state.SkipWithError(w.error().c_str());
    return;
  }
  lp::Engine& engine = w.world.engine();
  lp::Renderer* renderer = engine.renderer();
  if (!renderer) {
    state.SkipWithError("no renderer (SDL offscreen video unavailable)");
    return;
  }
  while (!CounterWorld::FlightUnderWay()) w.Step();
  std::vector<lp::RecordedDraw> draws;
  renderer->RecordDraws(&draws);
  engine.Render();
  renderer->RecordDraws(nullptr);
  FinishFrame(renderer);
  state.SetLabel("backend=" + renderer->backendName());
  long long frames = 0;
  AllocationWindow window;
  for (auto _ : state) {
    renderer->BeginFrame(lp::Color::Rgb255(40, 28, 22));
    renderer->ReplayDraws(draws);
    renderer->EndFrame();
    FinishFrame(renderer);
    ++frames;
  }
  window.Report(state, frames);
  state.counters["draws"] = static_cast<double>(draws.size());
  state.counters["pixels"] = PixelsDrawn(draws);
}
BENCHMARK(BM_CounterRawDraw)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
