// The time sources: the service's answer, its failures (no server, an error
// status, a time-out, a garbage answer) falling back to the device clock, and
// local midnights in several time zones.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "player/PlayerGame.h"
#include "player/RequestTimeWedComponent.h"
#include "player/SystemTimeHelper.h"
#include "player/TimeServer.h"

namespace lp {
namespace {

// Checks where the game gets its time: a loopback service, the device clock when that service
// fails, or the device clock directly when no service is set. LaunchWithService names the address
// in a host file and starts the game, and answers then arrive while frames are stepped, so the
// tests pump frames until a condition holds. A fallback is recognised by this log line. Start-up
// sends a request of its own, so tests that count the line exactly first wait until nothing is
// pending. Endpoint building and local midnights are checked as plain functions.
constexpr const char* kFallbackLine = "链接超时，使用本地时间..............";

// Counts lines that contain the text, so two hits within one line are one.
int CountLines(const test::LogCapture& log, const std::string& needle) {
  int n = 0;
  for (auto& line : log.lines()) n += line.find(needle) != std::string::npos;
  return n;
}

class TimeSourcesTest : public test::PlayerGame {
 protected:
  void TearDown() override {
    // The time-out is static and outlives a test, so the short one set below would otherwise carry
    // over to later tests.
    RequestTimeWedComponent::TimeoutSeconds = 5;
    PlayerGame::TearDown();
  }
  // The address goes into the JSON as it is, so it must not contain quotes or backslashes.
  void LaunchWithService(const std::string& url, long long clockOffset = 0) {
    std::string host = dataDir + "/host.json";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before Launch reads it.
    std::ofstream(host) << "{\"timeUrl\":\"" << url << "\"}";
    app::Options o;
    o.hostFile = host;
    o.clockOffset = clockOffset;
    Launch(o);
  }
  // Runs frames (in real time, as the network needs) until `done` or 5 s.
  bool PumpUntil(const std::function<bool()>& done) {
    // The steady clock is immune to changes of the system time, so the limit is 5 real seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the first frame: if it already holds, no frame is stepped.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      game->StepFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // One GetTimerStamp, answered within 5 s.
  std::optional<int64_t> AskTime() {
    std::optional<int64_t> answer;
    SystemTimeHelper::GetTimerStamp([&](int64_t now) {
      EXPECT_FALSE(answer.has_value()) << "answered twice";
      answer = now;
    });
    PumpUntil([&] { return answer.has_value(); });
    return answer;
  }
};

TEST_F(TimeSourcesTest, TheAnswersMillisecondsBecomeWholeSeconds) {
  test::TimeServer server;
  // 999 ms past the second: cutting gives 1700000000, while rounding would give 1700000001.
  server.Answer(200, "t=1700000000999");
  LaunchWithService(server.Url());
  EXPECT_EQ(AskTime(), 1700000000);
  EXPECT_EQ(SystemTimeHelper::currentTimerStamp, 1700000000);
  ASSERT_FALSE(server.requestLines().empty());
  EXPECT_EQ(server.requestLines().back(), "GET /cgi-bin/gts/time5a.pr?a= HTTP/1.1");
  // The line end after the number must not spoil the answer.
  server.Answer(200, "t=1800000000000\r\n");
  EXPECT_EQ(AskTime(), 1800000000);
}

TEST_F(TimeSourcesTest, FailuresAndGarbageFallBackToTheDeviceClockWithOneLogLine) {
  test::TimeServer server;
  LaunchWithService(server.Url());
  Frames(1);  // the start-up day check asks first; let it be answered
  // The server's initial "t=0" is not a usable time, so the start-up request falls back and logs
  // as well. Waiting it out here keeps its line out of the counts below.
  PumpUntil([&] { return RequestTimeWedComponent::Instan->pendingCount() == 0; });
  struct Case {
    int status;
    const char* body;
  };
  // The 500 row carries a perfectly good body, so the status alone must be enough to refuse it.
  // The last row has an equals sign but no number after it.
  const Case cases[] = {{500, "t=1700000000000"}, {404, ""},         {200, "1700000000000"},
                        {200, "t=soon"},          {200, "t="},       {200, "t=-1"},
                        {200, "<html>=</html>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
    server.Answer(c.status, c.body);
    test::LogCapture log;
    // The clock is read before and after the request. An answer between the two readings must come
    // from the device clock, not from the body.
    const int64_t before = SystemTimeHelper::DeviceNow();
    std::optional<int64_t> now = AskTime();
    ASSERT_TRUE(now.has_value());
    EXPECT_GE(*now, before);
    EXPECT_LE(*now, SystemTimeHelper::DeviceNow());
    EXPECT_EQ(CountLines(log, kFallbackLine), 1);
  }
}

TEST_F(TimeSourcesTest, NoServerAtTheAddressFallsBackToTheDeviceClock) {
  // The offset of 3600 seconds puts the game's clock an hour ahead, so a fallback that ignored it
  // would land below the reading taken before the request.
  LaunchWithService("http://127.0.0.1:" + std::to_string(test::TimeServer::ClosedPort()), 3600);
  Frames(1);
  PumpUntil([&] { return RequestTimeWedComponent::Instan->pendingCount() == 0; });
  test::LogCapture log;
  const int64_t before = SystemTimeHelper::DeviceNow();
  std::optional<int64_t> now = AskTime();
  ASSERT_TRUE(now.has_value());
  EXPECT_GE(*now, before);  // the device clock, with its offset
  EXPECT_LE(*now, SystemTimeHelper::DeviceNow());
  EXPECT_EQ(CountLines(log, kFallbackLine), 1);
}

TEST_F(TimeSourcesTest, AServiceThatNeverAnswersTimesOut) {
  test::TimeServer server;
  server.Silent();
  // Set before the launch so that the start-up request is cut short too. With the usual 5 seconds,
  // the time-out would compete with the 5-second limit of the pump.
  RequestTimeWedComponent::TimeoutSeconds = 0.3f;
  LaunchWithService(server.Url());
  test::LogCapture log;
  const int64_t before = SystemTimeHelper::DeviceNow();
  std::optional<int64_t> now = AskTime();
  ASSERT_TRUE(now.has_value()) << "the request waited for ever";
  EXPECT_GE(*now, before);
  EXPECT_GE(CountLines(log, kFallbackLine), 1);  // the start-up check timed out as well
}

TEST_F(TimeSourcesTest, TwoCallersAskingAtOnceAreBothAnswered) {
  test::TimeServer server;
  server.Answer(200, "t=1700000000000");
  // The delay keeps the first request unanswered while the second is made.
  server.SetDelayMs(50);
  LaunchWithService(server.Url());
  std::vector<int64_t> first, second;
  SystemTimeHelper::GetTimerStamp([&](int64_t now) { first.push_back(now); });
  SystemTimeHelper::GetTimerStamp([&](int64_t now) { second.push_back(now); });
  ASSERT_TRUE(PumpUntil([&] { return !first.empty() && !second.empty(); }));
  // A few more frames, so that a second answer to either caller would show up in the lists
  // compared below.
  for (int i = 0; i < 10; ++i) game->StepFrame();
  EXPECT_EQ(first, std::vector<int64_t>{1700000000});
  EXPECT_EQ(second, std::vector<int64_t>{1700000000});
}

TEST_F(TimeSourcesTest, ClosingTheGameDropsARequestInFlight) {
  test::TimeServer server;
  server.Silent();
  LaunchWithService(server.Url());
  bool called = false;
  SystemTimeHelper::GetTimerStamp([&](int64_t) { called = true; });
  // One connection is the start-up request and the other is this one. Waiting for both makes sure
  // the request is really under way when the game closes.
  PumpUntil([&] { return server.connections() >= 2; });
  Stop();
  EXPECT_FALSE(called);
}

TEST_F(TimeSourcesTest, WithoutAServiceTheShiftedDeviceClockAnswersAtOnce) {
  const long long offset = 3 * 86400;
  app::Options o;
  o.clockOffset = offset;
  Launch(o);
  test::LogCapture log;
  // Read from the system clock rather than DeviceNow, so the offset is checked against an
  // independent source.
  const int64_t real = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
  std::optional<int64_t> now;
  SystemTimeHelper::GetTimerStamp([&](int64_t t) { now = t; });
  // No frame has been stepped since the call, so a value here means that the callback ran inside
  // it.
  ASSERT_TRUE(now.has_value()) << "the device clock answers inside the call";
  EXPECT_GE(*now, real + offset);
  // Allows two seconds for the clock to move on between the readings.
  EXPECT_LE(*now, real + offset + 2);
  EXPECT_EQ(CountLines(log, kFallbackLine), 0);  // no service is no failure
}

TEST(TimeEndpoint, AnAddressWithoutAPathGetsTheServicePath) {
  // A lone trailing slash counts as no path and is not doubled; an address with its own path is
  // left alone. The empty address stays empty instead of turning into a bare path.
  const std::pair<const char*, const char*> cases[] = {
      {"http://time.example", "http://time.example/cgi-bin/gts/time5a.pr?a="},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/cgi-bin/gts/time5a.pr?a="},
      {"https://time.example/now?a=", "https://time.example/now?a="},
      {"http://h/cgi-bin/gts/time5a.pr?a=", "http://h/cgi-bin/gts/time5a.pr?a="},
      {"", ""},
  };
  for (auto [address, endpoint] : cases) EXPECT_EQ(RequestTimeWedComponent::EndpointFor(address), endpoint) << address;
}

// Times are Unix seconds. In the POSIX zone names the sign is reversed: CST-8 is eight hours ahead
// of UTC and EST5 five hours behind. The result is strictly later than the input, so midnight
// itself gives the following one, 86400 seconds on in UTC.
TEST(LocalMidnight, TheNextMidnightInTheDevicesTimeZone) {
  struct Case {
    const char* tz;
    int64_t unix;
    int64_t midnight;
  };
  const Case cases[] = {
      // 2023-11-14 22:13:20 UTC is 06:13:20 on the 15th at UTC+8: 16 November 00:00 local.
      {"CST-8", 1700000000, 1700064000},
      {"UTC0", 1700000000, 1700006400},
      {"UTC0", 1700006400, 1700092800},  // exactly at midnight: the next one
      {"UTC0", 1700006399, 1700006400},
      {"EST5", 1700000000, 1700024400},  // 17:13:20 local on the 14th
      // New York, around the spring change (2024-03-10 02:00 -> 03:00).
      {"America/New_York", 1710003600, 1710046800},  // noon on the 9th -> the 10th 00:00 EST
      {"America/New_York", 1710086400, 1710129600},  // noon on the 10th -> the 11th 00:00 EDT
  };
  for (const Case& c : cases) {
    test::ScopedTimeZone zone(c.tz);
    EXPECT_EQ(SystemTimeHelper::GetDay_ZeroTimerSpan(c.unix), c.midnight) << c.tz << " " << c.unix;
  }
  test::ScopedTimeZone zone("CST-8");
  // Steps of 3617 seconds through three days move the minute and second along with the hour, so
  // the samples are not all at the same point of an hour. The zone has a fixed offset, which lets
  // plain arithmetic give the expected value.
  for (int64_t t = 1700000000; t < 1700000000 + 3 * 86400; t += 3600 + 17)
    EXPECT_EQ(SystemTimeHelper::GetDay_ZeroTimerSpan(t), test::NextMidnightAtOffset(t, 8)) << t;
}

}  // namespace
}  // namespace lp
