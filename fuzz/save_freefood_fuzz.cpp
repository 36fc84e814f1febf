// The free-dish records ("5", "10", "9", "16"): any stored text gives a record
// of that dish with sane counts, and a written record reads back unchanged.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "player/SaveEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static constexpr int32_t kDishes[4][2] = {{5, 4}, {10, 8}, {9, 6}, {16, 12}};
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (auto [id, limit] : kDishes) {
    lp::save::Problems problems;
    lp::FreeFoodItemInfo info = lp::save::DecodeFreeFoodItem(text, id, limit, problems);
    LP_FUZZ_CHECK(info.FoodId == id);
    LP_FUZZ_CHECK(info.Count >= 0 && info.LimitCount >= 1 && info.LastReciveTimer >= 0);
    lp::save::Problems again;
    LP_FUZZ_CHECK(lp::save::DecodeFreeFoodItem(lp::save::EncodeFreeFoodItem(info), id, limit, again) == info);
    LP_FUZZ_CHECK(again.empty());
  }
  return 0;
}
