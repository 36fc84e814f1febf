// Per-frame cost of packet stuffing with a full tray: the game is started
// headless, the view is opened for dish 9 as the sequencer opens it, four
// dumplings are folded onto the tray through the board (two rows), and a fifth
// wrapper lies on the board with its filling, waiting for the fold tap (the
// tap hint playing). The bowl stands in with its drag hint.
//
//   BM_PacketStuffingUpdate           GameApp::StepFrame (1/60 s)
//   BM_PacketStuffingUpdateAndRender  the same plus a headless Render at 1580x720, waited for
//
// Counters: allocs_per_frame, mallocs_per_frame (AllocCounter.h), pieces (on the tray).
#include <benchmark/benchmark.h>

#include "cooking/StepViewProtocol.h"
#include "cooking/pot/PacketStuffingViewComponent.h"
#include "cooking/prep/ChoppingArea.h"
#include "cooking/prep/TrayContainer.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "data/ReadExcelHelper.h"

#include "AllocCounter.h"
#include "GameFrames.h"

namespace {

constexpr int kDish = 9;
constexpr int kKind = 8;
constexpr int kWarmupFrames = 300;

struct StuffingWorld {
  lp::bench::GameInBench world{"lp_packetstuffing"};
  lp::PacketStuffingViewComponent* view = nullptr;
  bool ready = false;

  StuffingWorld() { ready = world.ready() && Open(); }

  bool Open() {
    world.EnterCounter();
    lp::GameObject* object = world.ShowView(lp::UIType::PacketStuffingView);
    view = object ? object->GetComponent<lp::PacketStuffingViewComponent>() : nullptr;
    auto* tables = lp::ReadExcelHelper::Instacne;
    if (!view || !tables) return world.Fail("no packet-stuffing view");
    lp::StepViewArgs args;
    args.kind = kKind;
    args.dish = *tables->GetFoodDataById(kDish);
    for (const lp::StepData& step : tables->StepDatas().values())
      if (step.MenuId == kDish && step.StepOrder == kKind) args.steps.push_back(step);
    if (const lp::StepEndData* end = tables->GetStepEndDataById(kDish * 100 + kKind)) {
      args.hasEnd = true;
      args.end = *end;
    }
    if (args.steps.empty()) return world.Fail("dish 9 has no wrapping");
    args.steps.front().Num = 5;  // four on the tray, the fifth waiting on the board
    view->ReceiveStepData(args);
    lp::ChoppingArea* board = view->choppingArea;
    for (int piece = 0; piece < 5; ++piece) {
      if (!world.RunUntil([&] { return view->dropFoodNeedCreateItem->Candrop; }, 6)) return world.Fail("no filling");
      view->dropFoodNeedCreateItem->Candrop = false;
      view->OnBowlFoodItemCollsionTarget(view->foodItemStepDataList.front(), board->gameObject()->position());
      if (piece == 4) break;
      board->OnBtnClick();
      if (!world.RunUntil([&] { return view->trayContainer->FoodItemList.size() == static_cast<size_t>(piece + 1); }, 4))
        return world.Fail("the piece never reached the tray");
    }
    if (!board->canClick) return world.Fail("the fifth wrapper is not waiting for its fold");
    world.Warm(kWarmupFrames, [this] { world.Frame(); });
    return true;
  }
};

StuffingWorld& World() {
  static StuffingWorld w;
  return w;
}

void Measure(benchmark::State& state, bool render) {
  StuffingWorld& w = World();
  if (!w.ready) {
    state.SkipWithError(w.world.error().c_str());
    return;
  }
  lp::bench::MeasureFrames(state, w.world, [&] { w.world.Frame(); }, render);
  state.counters["pieces"] = static_cast<double>(w.view->trayContainer->FoodItemList.size());
}

void BM_PacketStuffingUpdate(benchmark::State& state) { Measure(state, false); }
void BM_PacketStuffingUpdateAndRender(benchmark::State& state) { Measure(state, true); }

BENCHMARK(BM_PacketStuffingUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PacketStuffingUpdateAndRender)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
