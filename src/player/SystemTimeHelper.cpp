#include "player/SystemTimeHelper.h"

#include <chrono>
#include <ctime>
#include <optional>

#include <fmt/format.h>

#include "player/RequestTimeWedComponent.h"
#include "shell/Log.h"

namespace lp {

int64_t SystemTimeHelper::currentTimerStamp = 0;
int64_t SystemTimeHelper::t_Zero = 0;

namespace {
int64_t g_clockOffset = 0;
std::optional<int64_t> g_frozenClock;
}  // namespace

void SystemTimeHelper::Configure(int64_t clockOffsetSeconds, const std::string& timeServiceUrl) {
  SetClockOffset(clockOffsetSeconds);
  RequestTimeWedComponent::SetServiceUrl(timeServiceUrl);
}

void SystemTimeHelper::SetClockOffset(int64_t seconds) { g_clockOffset = seconds; }
int64_t SystemTimeHelper::ClockOffset() { return g_clockOffset; }

void SystemTimeHelper::FreezeDeviceClock(std::optional<int64_t> unixSeconds) { g_frozenClock = unixSeconds; }

int64_t SystemTimeHelper::DeviceNow() {
  if (g_frozenClock) return *g_frozenClock + g_clockOffset;
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(since).count() + g_clockOffset;
}

int64_t SystemTimeHelper::FromAnswer(int64_t milliseconds) {
  if (milliseconds == -1) {
    Log::LogErr("链接超时，使用本地时间..............");
    return DeviceNow();
  }
  return milliseconds / 1000;  // cut toward zero
}

bool SystemTimeHelper::ClampToNow(int64_t& stamp, int64_t now) {
  if (stamp <= now) return false;
  Log::LogErr(fmt::format("时间戳 {} 晚于当前时间 {}，按当前时间计", stamp, now));
  stamp = now;
  return true;
}

void SystemTimeHelper::GetTimerStamp(Callback complete) {
  currentTimerStamp = 0;
  RequestTimeWedComponent* request = RequestTimeWedComponent::Instan;
  if (!request || !request->HasService()) {
    // No time service is set: the device clock is the time source, not a fallback.
    currentTimerStamp = DeviceNow();
    if (complete) complete(currentTimerStamp);
    return;
  }
  request->Req_CurrentTimerStamp([complete = std::move(complete)](int64_t ms) {
    currentTimerStamp = FromAnswer(ms);
    if (complete) complete(currentTimerStamp);
  });
}

int64_t SystemTimeHelper::GetDay_ZeroTimerSpan(int64_t unix) {
  tzset();  // TZ may have changed since the last call
  std::time_t t = static_cast<std::time_t>(unix);
  std::tm local{};
  if (!localtime_r(&t, &local)) return unix + 86400;  // beyond the calendar: a day later
  // 00:00 of the next local date; mktime normalises the day overflow and
  // finds the zone's offset for that moment (summer time included).
  local.tm_mday += 1;
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  local.tm_isdst = -1;
  std::time_t midnight = std::mktime(&local);
  if (midnight == static_cast<std::time_t>(-1) || midnight <= t) return unix + 86400;
  return static_cast<int64_t>(midnight);
}

void SystemTimeHelper::GetNow_ZeroTimerStamp(Callback complete) {
  GetTimerStamp([complete = std::move(complete)](int64_t now) {
    t_Zero = GetDay_ZeroTimerSpan(now);
    if (complete) complete(t_Zero);
  });
}

}  // namespace lp
