#pragma once
// The current time for daily resets and cool-downs, in Unix seconds: from the
// time service (RequestTimeWedComponent) when one is set and answers, else from
// the device clock; and local midnights in the device's time zone (TZ).
//
//   SystemTimeHelper::GetTimerStamp([](int64_t now) { ... });   // once, later or at once
//   int64_t midnight = SystemTimeHelper::GetDay_ZeroTimerSpan(now);
//
// Without a time service (an empty address) the device clock answers at once,
// inside the call. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/InlineFunction.h"

namespace lp {

class SystemTimeHelper {
 public:
  // Held without a heap allocation for small callers (the counter asks every 30 s).
  using Callback = InlineFunction<void(int64_t)>;

  static int64_t currentTimerStamp;  // the last current time handed out (seconds)
  static int64_t t_Zero;             // the last midnight computed by GetNow_ZeroTimerStamp

  // The start-up settings: a shift of the device clock (--clock-offset, in
  // seconds) and the time service's address ("" = the device clock only).
  static void Configure(int64_t clockOffsetSeconds, const std::string& timeServiceUrl);
  static void SetClockOffset(int64_t seconds);
  // Stops the device clock at a moment (Unix seconds; the offset still
  // applies), or lets it run again with nullopt. Tests hold the clock still so
  // a second that ticks over mid-test cannot change what they read.
  static void FreezeDeviceClock(std::optional<int64_t> unixSeconds);
  static int64_t ClockOffset();

  // The device's UTC time in whole seconds since 1970, shifted by the offset.
  static int64_t DeviceNow();
  // Calls `complete` once with the current time. A failed, timed-out or
  // unreadable answer falls back to the device clock and logs
  // "链接超时，使用本地时间..............".
  static void GetTimerStamp(Callback complete);
  // The Unix time of the local midnight that ends the local day containing
  // `unix` (for a `unix` exactly at midnight: the midnight one day later).
  static int64_t GetDay_ZeroTimerSpan(int64_t unix);
  // GetTimerStamp, then `complete` with GetDay_ZeroTimerSpan of it (kept in t_Zero).
  static void GetNow_ZeroTimerStamp(Callback complete);
  // The current time from a service answer in milliseconds (-1 = no answer).
  static int64_t FromAnswer(int64_t milliseconds);
  // A stored moment later than `now` (a clock that was set back, a damaged
  // value) counts as `now`: `stamp` becomes `now` and the answer is true, so
  // the caller stores it and no rest or daily limit waits for a future moment.
  static bool ClampToNow(int64_t& stamp, int64_t now);
};

}  // namespace lp
