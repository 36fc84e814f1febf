// The number-valued keys: the three time stamps kept as text
// ("LastReceiveGoldTimeStamp", "UserLastSignTimerStamp",
// "UserLastLogin_WeeHoursTimestamp"), every integer key's range check, and the
// time service's answer. Whatever is stored, the value read is one the game
// could have written.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "player/SaveEncoding.h"
#include "player/TimeAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  lp::save::Problems problems;
  for (const char* key : {"LastReceiveGoldTimeStamp", "UserLastLogin_WeeHoursTimestamp"}) {
    int64_t stamp = lp::save::DecodeStamp(key, text, 0, problems);
    LP_FUZZ_CHECK(stamp >= 0);
    lp::save::Problems again;
    LP_FUZZ_CHECK(lp::save::DecodeStamp(key, std::to_string(stamp), 0, again) == stamp && again.empty());
  }
  std::string sign = lp::save::DecodeSignStamp(text, problems);
  LP_FUZZ_CHECK(sign.empty() || lp::save::ParseInt64(sign).value_or(-1) >= 0);

  int64_t ms = lp::ParseTimeAnswer(text);
  LP_FUZZ_CHECK(ms == -1 || ms > 0);

  // The integer keys, fed the input's first eight bytes as a stored value.
  int64_t stored = 0;
  std::memcpy(&stored, data, size < sizeof stored ? size : sizeof stored);
  for (const lp::save::IntKey& rule : lp::save::IntKeys()) {
    int32_t value = lp::save::DecodeInt(rule, stored, problems);
    LP_FUZZ_CHECK(value >= rule.min && value <= rule.max);
  }
  return 0;
}
