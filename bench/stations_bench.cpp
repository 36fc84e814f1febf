// Per-frame cost of every cooking station, side by side: for each kind the
// game is started headless on a fresh data folder, the counter is entered as
// the home page enters it, and the kind's step view is opened for a dish that
// cooks it, the way the sequencer opens it (the counter closed, the loading
// overlay up, the view shown and handed the dish's records of that kind). Once
// the overlay has closed and 300 frames have run and been drawn, the station
// is measured as the player first finds it: everything on the board, its idle
// motion running (fire, steam, hints, the finger tip), waiting for the first
// move. The stir-fry and the pot have benchmarks of their own at full cooking
// (stirfry_bench, pot_bench).
//
//   BM_Station<Name>Update           GameApp::StepFrame (1/60 s) alone
//   BM_Station<Name>UpdateAndRender  StepFrame plus a headless Render at
//                                    1580x720, waited for (a one-pixel read)
//
// Counters: allocs_per_frame, mallocs_per_frame (AllocCounter.h), dish and kind.
// A station whose view does not exist yet skips with "the view ... did not open".
// LP_STATION_BENCH_SHOTS=DIR saves DIR/<Name>.png at the end of each warm-up.
#include "AllocCounter.h"
#include "GameFrames.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cooking/StepViewBase.h"
#include "cooking/StepViewProtocol.h"
#include "data/CookFoodStepType.h"
#include "data/ReadExcelHelper.h"
#include "shell/LoadingViewComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace {

using lp::CookFoodStepType;

constexpr int kWarmupFrames = 300;

struct Station {
  const char* name;
  CookFoodStepType kind;
  int dish;  // a dish that cooks this kind
};

// Every kind, with the first dish of the menu that cooks it.
const std::vector<Station>& Stations() {
  static const std::vector<Station> stations = {
      {"Chop", CookFoodStepType::Chop, 1},
      {"Peel", CookFoodStepType::Peel, 3},
      {"Grater", CookFoodStepType::Grater, 14},
      {"StirFry", CookFoodStepType::StirFry, 5},
      {"ManualStirring", CookFoodStepType::ManualStirring, 2},
      {"Blender", CookFoodStepType::BlenderStirring, 13},
      {"Kebab", CookFoodStepType::kebab, 7},
      {"Barbecue", CookFoodStepType::Barbecue, 7},
      {"Fried", CookFoodStepType::Fried, 3},
      {"Bake", CookFoodStepType::Bake, 4},
      {"Cook", CookFoodStepType::Cook, 6},
      {"Frozen", CookFoodStepType::Frozen, 11},
      {"PacketStuffing", CookFoodStepType::PacketStuffing, 4},
      {"PressureNoodle", CookFoodStepType::PressureNoodle, 12},
  };
  return stations;
}

// The dish's step records of one kind, in the order its StepId lists them.
std::vector<lp::StepData> StepsOf(const lp::FoodData& dish, int32_t kind) {
  std::vector<lp::StepData> out;
  const std::string& ids = dish.StepId;
  for (size_t start = 0; start < ids.size();) {
    size_t end = ids.find(',', start);
    if (end == std::string::npos) end = ids.size();
    if (end > start)
      if (const lp::StepData* s = lp::ReadExcelHelper::Instacne->GetStepDataById(std::atoi(ids.c_str() + start)))
        if (s->StepOrder == kind) out.push_back(*s);
    start = end + 1;
  }
  return out;
}

// One game with one station open, made when its benchmark first runs.
struct StationWorld {
  lp::bench::GameInBench world;
  explicit StationWorld(const Station& station) : world("lp_station_" + std::string(station.name)) {
    if (world.ready() && Open(station)) Warm(station);
  }

  bool Open(const Station& station) {
    auto kind = static_cast<int32_t>(station.kind);
    const lp::FoodData* dish = lp::ReadExcelHelper::Instacne->GetFoodDataById(station.dish);
    const std::string& key = lp::StepViewProtocol::ViewKeyOfKind(kind);
    if (!dish || key.empty()) return world.Fail("no dish or view for the kind");
    world.EnterCounter();
    world.Frame();
    lp::StepViewArgs args;
    args.kind = kind;
    args.dish = *dish;
    args.steps = StepsOf(*dish, kind);
    if (const lp::StepEndData* end = lp::ReadExcelHelper::Instacne->GetStepEndDataById(station.dish * 100 + kind)) {
      args.hasEnd = true;
      args.end = *end;
    }
    // As the sequencer's step does: the counter closes under the loading overlay.
    auto& ui = *lp::UIComponent::Instan;
    ui.Close(lp::UIType::MainView, false);
    lp::LoadingSystem::ShowLoading(lp::LoadingType::LoadingType1, true);
    try {
      ui.ShowByKey(key);
    } catch (const std::exception& e) {
      return world.Fail("the view " + key + " did not open: " + e.what());
    }
    auto* stepView = ui.GetView<lp::StepViewBase>(key);
    if (!stepView) return world.Fail("the view " + key + " did not open");
    stepView->ReceiveStepData(args);
    world.Frame();
    if (!world.RunUntil([] { return lp::LoadingViewComponent::OnHidle; }, 5)) return world.Fail("the overlay stayed up");
    return true;
  }

  void Warm(const Station& station) {
    world.Warm(kWarmupFrames, [this] { world.Frame(); });
    if (const char* dir = std::getenv("LP_STATION_BENCH_SHOTS"); dir && *dir)
      world.engine().Screenshot(std::string(dir) + "/" + station.name + ".png");
  }
};

// The open station; the previous one's game ends first (one game at a time).
StationWorld& WorldFor(const Station& station) {
  static const Station* open = nullptr;
  static std::unique_ptr<StationWorld> world;
  if (open != &station) {
    world.reset();
    world = std::make_unique<StationWorld>(station);
    open = &station;
  }
  return *world;
}

void MeasureStation(benchmark::State& state, const Station& station, bool render) {
  StationWorld& w = WorldFor(station);
  lp::bench::MeasureFrames(state, w.world, [&w] { w.world.Frame(); }, render);
  state.counters["dish"] = station.dish;
  state.counters["kind"] = static_cast<double>(station.kind);
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Station& s : Stations()) {
    std::string base = std::string("BM_Station") + s.name;
    benchmark::RegisterBenchmark((base + "Update").c_str(), [&s](benchmark::State& st) { MeasureStation(st, s, false); })
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(1.0);
    benchmark::RegisterBenchmark((base + "UpdateAndRender").c_str(),
                                 [&s](benchmark::State& st) { MeasureStation(st, s, true); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
  }
  return true;
}();

}  // namespace
