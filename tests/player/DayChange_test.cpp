// The day-change check at start: the store always ends up holding the local
// midnight that ends the day of the last start.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "player/PlayerGame.h"
#include "player/SystemTimeHelper.h"
#include "player/TimeServer.h"
#include "game/Game.h"

namespace lp {
namespace {

constexpr const char* kKey = "UserLastLogin_WeeHoursTimestamp";
constexpr const char* kNewDayLine = "玩家距离上一次登录游戏过去了一天";
constexpr long long kDay = 86400;

class DayChangeTest : public test::PlayerGame {
 protected:
  // A zone without summer time, so midnights are plain arithmetic.
  test::ScopedTimeZone zone{"CST-8"};

  long long RealNow() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  long long StoredMidnight() {
    auto text = Committed(kKey);
    EXPECT_TRUE(text.has_value()) << "no midnight stored";
    return text ? std::stoll(*text) : 0;
  }
  // Starts with the device clock shifted and runs a few frames.
  void LaunchShifted(long long offset) {
    app::Options o;
    o.clockOffset = offset;
    Launch(o);
    Frames(3);
  }
};

TEST_F(DayChangeTest, AFirstStartStoresTheNextLocalMidnight) {
  const long long before = RealNow();
  LaunchShifted(0);
  const long long midnight = StoredMidnight();
  // Unless the test itself ran across midnight, both bounds give the same day.
  EXPECT_GE(midnight, test::NextMidnightAtOffset(before, 8));
  EXPECT_LE(midnight, test::NextMidnightAtOffset(RealNow(), 8));
  EXPECT_EQ((midnight + 8 * 3600) % kDay, 0) << "not a local midnight at UTC+8";
  EXPECT_EQ(CommittedType(kKey), "text");
}

TEST_F(DayChangeTest, ASecondStartTheSameDayLeavesItAndALaterDayMovesIt) {
  LaunchShifted(0);
  const long long first = StoredMidnight();
  Stop();
  {
    test::LogCapture log;
    LaunchShifted(60);  // a minute later, same day (unless midnight is that close)
    if (first - RealNow() > 120) {
      EXPECT_EQ(StoredMidnight(), first);
      EXPECT_FALSE(log.Contains(kNewDayLine));
    }
  }
  Stop();
  {
    test::LogCapture log;
    LaunchShifted(kDay);
    EXPECT_EQ(StoredMidnight(), first + kDay);
    EXPECT_TRUE(log.Contains(kNewDayLine));
  }
  Stop();
  {
    test::LogCapture log;
    LaunchShifted(3 * kDay + 5);  // days skipped: the midnight after the current time, not the old one + 1 day
    EXPECT_EQ(StoredMidnight(), test::NextMidnightAtOffset(RealNow() + 3 * kDay + 5, 8));
    EXPECT_TRUE(log.Contains(kNewDayLine));
  }
  Stop();
  LaunchShifted(0);  // the clock went back: still "today" as far as the store knows
  EXPECT_EQ(StoredMidnight(), test::NextMidnightAtOffset(RealNow() + 3 * kDay + 5, 8));
}

TEST_F(DayChangeTest, AGarbledStampCountsAsAPastDay) {
  SeedStore({{kKey, std::string("tomorrow")}});
  test::LogCapture log;
  LaunchShifted(0);
  EXPECT_EQ(StoredMidnight(), test::NextMidnightAtOffset(RealNow(), 8));
  EXPECT_TRUE(log.Contains(kNewDayLine));
  EXPECT_TRUE(log.Contains(kKey));
}

TEST_F(DayChangeTest, TheCheckUsesTheServicesTimeWhenItAnswers) {
  test::TimeServer server;
  const long long serviceNow = 1900000000;  // 2030-03-17 17:46:40 UTC
  server.Answer(200, "t=" + std::to_string(serviceNow * 1000 + 250));
  server.SetDelayMs(30);
  std::string host = dataDir + "/host.json";
  std::ofstream(host) << "{\"timeUrl\":\"" << server.Url() << "\"}";
  app::Options o;
  o.hostFile = host;
  Launch(o);
  // Nothing waits for the answer: the check completes later.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!Committed(kKey) && std::chrono::steady_clock::now() < deadline) {
    game->StepFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(StoredMidnight(), test::NextMidnightAtOffset(serviceNow, 8));
  EXPECT_EQ(Game::StartupLog().back(), "day check");
}

TEST_F(DayChangeTest, UTCPlusEightAgreesWithTheHelper) {
  LaunchShifted(0);
  const long long midnight = StoredMidnight();
  EXPECT_EQ(SystemTimeHelper::GetDay_ZeroTimerSpan(midnight - 1), midnight);
  EXPECT_EQ(SystemTimeHelper::GetDay_ZeroTimerSpan(midnight), midnight + kDay);
  EXPECT_EQ(SystemTimeHelper::GetDay_ZeroTimerSpan(midnight - kDay), midnight);
}

}  // namespace
}  // namespace lp
