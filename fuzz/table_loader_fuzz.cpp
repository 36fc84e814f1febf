// The table loader's parsing from text: the first byte picks one of the ten
// tables, the rest is that table's file text. Any text loads (bad rows are
// reported and left out) without a crash, and every row kept has been read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "data/JsonUtils.h"
#include "data/TableReader.h"
#include "engine/core/Log.h"

namespace {

template <class T>
void Load(std::string_view table, std::string_view text) {
  std::vector<std::string> problems;
  std::vector<size_t> rows;
  lp::Root<T> parsed = lp::ParseTable<T>(table, lp::JsonUtils::JsonConver(text), problems, &rows);
  LP_FUZZ_CHECK(parsed.root.size() == rows.size());
  for (size_t i = 1; i < rows.size(); ++i) LP_FUZZ_CHECK(rows[i] > rows[i - 1]);
  if constexpr (std::is_same_v<T, lp::ChopRowFoodItemData>)
    for (auto& row : parsed.root) (void)row.Contains(10020);  // the lazily parsed id list
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lp::log::SilenceStderr(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 10) {
    case 0: Load<lp::FoodData>("T_Menu", text); break;
    case 1: Load<lp::FoodItemData>("T_Food", text); break;
    case 2: Load<lp::StepMoveData>("T_Move", text); break;
    case 3: Load<lp::StepData>("T_Step", text); break;
    case 4: Load<lp::StepEndData>("T_End", text); break;
    case 5: Load<lp::LanguageData>("T_Language", text); break;
    case 6: Load<lp::MultilingualData>("T_Multilingual", text); break;
    case 7: Load<lp::GuideData>("T_Guide", text); break;
    case 8: Load<lp::ChopRowFoodItemData>("T_ChopRowFoodItem", text); break;
    case 9: Load<lp::SoundData>("T_Sound", text); break;
  }
  return 0;
}
