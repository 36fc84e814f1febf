// "UserFoodDataBag": any stored text decodes to exactly the three plates with
// dish ids 0..20, and the written form reads back to the same plates.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "player/SaveEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  lp::save::Problems problems;
  auto bag = lp::save::DecodeFoodDataBag(text, problems);
  LP_FUZZ_CHECK(bag.size() == 3);
  for (auto& [slot, dish] : bag) {
    LP_FUZZ_CHECK(slot >= 0 && slot < 3);
    LP_FUZZ_CHECK(dish == 0 || lp::save::IsDishId(dish));
  }
  lp::save::Problems again;
  LP_FUZZ_CHECK(lp::save::DecodeFoodDataBag(lp::save::EncodeFoodDataBag(bag), again) == bag);
  LP_FUZZ_CHECK(again.empty());
  return 0;
}
