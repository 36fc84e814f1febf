// "UserUnLockFoodId": any stored text decodes to a usable list (ids 1..20, no
// repeats, never empty), and what the game writes back decodes to the same list.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>

#include "FuzzCheck.h"
#include "player/SaveEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  lp::save::Problems problems;
  std::vector<int32_t> ids = lp::save::DecodeUnlockFoodIds(text, problems);
  LP_FUZZ_CHECK(!ids.empty());
  LP_FUZZ_CHECK(std::all_of(ids.begin(), ids.end(), [](int32_t id) { return lp::save::IsDishId(id); }));
  LP_FUZZ_CHECK(std::set<int32_t>(ids.begin(), ids.end()).size() == ids.size());
  lp::save::Problems again;
  LP_FUZZ_CHECK(lp::save::DecodeUnlockFoodIds(lp::save::EncodeUnlockFoodIds(ids), again) == ids);
  LP_FUZZ_CHECK(again.empty());
  return 0;
}
