// Settings store costs on the main thread: the explicit save the game makes
// after most writes, the end-of-frame check, and a read of a present key.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace {

// A store folder of its own, removed at the end of the benchmark.
class BenchStore {
 public:
  // The label and process id keep benchmarks and parallel runs out of each other's folders. The
  // folder is deleted first because a reused process id could find an old one, and logging is
  // silenced before Open so that its messages are covered too.
  explicit BenchStore(const char* label)
      : dir_(std::filesystem::temp_directory_path() /
             (std::string("lp-prefs-bench-") + label + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(dir_);
    lp::log::SilenceStderr(true);
    ok_ = prefs.Open(dir_.string());
  }
  // Closes the store before deleting the folder it lives in. This also runs when a benchmark
  // returns early with an error.
  ~BenchStore() {
    prefs.Close();
    std::filesystem::remove_all(dir_);
  }
  bool ok() const { return ok_; }
  lp::Prefs prefs;

 private:
  std::filesystem::path dir_;
  bool ok_ = false;
};

// The game's keys, so the table holds a realistic number of rows.
const std::array<const char*, 20> kGameKeys = {
    "UserUnLockFoodId", "UserFoodDataBag", "UserCurrency", "CookFoodCount", "HasAppraise",
    "UserLastSignDay", "UserLastSignTimerStamp", "Open_Voice", "GameLaguageType", "Guide",
    "UserHadOpenSavingPotView", "SavingPotAllGoldNum", "SavingPotGoldNum", "SavingPotOverflowGoldNum",
    "SavePotLevel", "UserLastLogin_WeeHoursTimestamp", "LastReceiveGoldTimeStamp", "UserCanShare",
    "UserLastTurntableTimer", "5"};

// Ends with a save, so the timed loops start with these rows stored and no writes of its own left
// over.
void Fill(lp::Prefs& prefs) {
  for (const char* key : kGameKeys) prefs.SetInt(key, 1);
  prefs.Save();
}

void BM_PrefsSaveTenBufferedKeys(benchmark::State& state) {
  BenchStore store("save10");
  if (!store.ok()) return state.SkipWithError("cannot open the store");
  Fill(store.prefs);
  std::int64_t n = 0;
  for (auto _ : state) {
    // The counter keeps climbing across iterations: the first writes 1 to 10, the second 11 to 20.
    // From the second iteration on, a key is never given the value it already holds.
    for (int i = 0; i < 10; ++i) store.prefs.SetInt(kGameKeys[i], ++n);
    if (!store.prefs.Save()) return state.SkipWithError("save failed");
  }
  // Counts keys, not saves, so the item rate can be set against the iteration rate of
  // BM_PrefsSaveOneKey.
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_PrefsSaveTenBufferedKeys);

void BM_PrefsSaveOneKey(benchmark::State& state) {
  BenchStore store("save1");
  if (!store.ok()) return state.SkipWithError("cannot open the store");
  Fill(store.prefs);
  std::int64_t gold = 0;
  for (auto _ : state) {
    store.prefs.SetInt("UserCurrency", ++gold);
    if (!store.prefs.Save()) return state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_PrefsSaveOneKey);

void BM_PrefsCommitIfDirtyIdle(benchmark::State& state) {
  BenchStore store("idle");
  if (!store.ok()) return state.SkipWithError("cannot open the store");
  Fill(store.prefs);
  // Nothing is written after Fill, so this times the check when there is no new work.
  for (auto _ : state) benchmark::DoNotOptimize(store.prefs.CommitIfDirty());
}
BENCHMARK(BM_PrefsCommitIfDirtyIdle);

void BM_PrefsGetIntHit(benchmark::State& state) {
  BenchStore store("get");
  if (!store.ok()) return state.SkipWithError("cannot open the store");
  Fill(store.prefs);
  // Fill stored this key, so the lookup finds a row and does not fall back to the default 0.
  for (auto _ : state) benchmark::DoNotOptimize(store.prefs.GetInt("UserCurrency", 0));
}
BENCHMARK(BM_PrefsGetIntHit);

void BM_PrefsOpen(benchmark::State& state) {
  BenchStore store("open");
  if (!store.ok()) return state.SkipWithError("cannot open the store");
  Fill(store.prefs);
  // Open takes a folder while path() names something inside it, hence the parent. It is read while
  // the store is still open.
  const std::string dir = std::filesystem::path(store.prefs.path()).parent_path().string();
  // Closed so that the loop reopens an existing, filled store that no other object here holds. The
  // BenchStore destructor calls Close again, so Close must accept a store that is already closed.
  store.prefs.Close();
  for (auto _ : state) {
    // A new object for each iteration, so its construction and destruction are timed along with
    // Open.
    lp::Prefs prefs;
    benchmark::DoNotOptimize(prefs.Open(dir));
  }
}
BENCHMARK(BM_PrefsOpen);

}  // namespace
