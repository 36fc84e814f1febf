// The desktop host's settings file: every value that does not fit is named in
// the log and the default stays; a good file sets what it says.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/DesktopHost.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

DesktopHostSettings LoadText(const std::string& text) {
  const std::string file = test::TempDir("host-settings") + "/host.json";
  // The stream is a temporary that is destroyed at the end of this statement, which flushes and
  // closes the file before Load opens it. A named stream could still be holding the text back.
  std::ofstream(file) << text;
  return DesktopHostSettings::Load(file);
}

TEST(HostSettings, AValueOfTheWrongKindOrAnUnknownKeyIsNamedAndKeepsTheDefault) {
  const DesktopHostSettings defaults;
  struct Case {
    const char* file;
    const char* logNames;  // a piece of the one line that must name the key
    // Also checks the other keys of the same file, where there are any.
    std::function<bool(const DesktopHostSettings&)> keptDefault;
  };
  // One bad entry costs only itself. With "littlegame":"off" beside "share":false, the first is
  // dropped and the second still applies, and an unknown "videoSecs" does not stop "guide" from
  // being set.
  const Case cases[] = {
      {R"({"videoSeconds":"long"})", "\"videoSeconds\"",
       [&](const DesktopHostSettings& s) { return s.videoSeconds == defaults.videoSeconds; }},
      {R"({"videoReady":"yes"})", "\"videoReady\"", [](const DesktopHostSettings& s) { return s.videoReady; }},
      {R"({"nativeAds":1})", "\"nativeAds\"", [](const DesktopHostSettings& s) { return !s.nativeAds; }},
      {R"({"guide":false})", "\"guide\"", [](const DesktopHostSettings& s) { return s.guide == "Y"; }},
      {R"({"timeUrl":null})", "\"timeUrl\"", [](const DesktopHostSettings& s) { return s.timeUrl.empty(); }},
      {R"({"video":"skip"})", "\"video\"", [](const DesktopHostSettings& s) { return s.watchVideo; }},
      {R"({"switches":["littlegame"]})", "\"switches\"",
       [](const DesktopHostSettings& s) { return s.switches.empty(); }},
      {R"({"switches":{"littlegame":"off","share":false}})", "\"littlegame\"",
       [](const DesktopHostSettings& s) { return !s.switches.contains("littlegame") && !s.switches.at("share"); }},
      {R"({"videoSecs":1,"guide":"N"})", "\"videoSecs\"",
       [](const DesktopHostSettings& s) { return s.guide == "N"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Made afresh for each case and before the load, so a line logged by an earlier case cannot
    // satisfy this one.
    test::LogCapture log;
    DesktopHostSettings s = LoadText(c.file);
    EXPECT_TRUE(log.Contains(c.logNames));
    EXPECT_TRUE(c.keptDefault(s));
  }
}

// A number out of range is moved to the nearest limit, not put back to the default: 1e30 becomes
// 60 and -5 becomes 0. The limits themselves are allowed, so 60 passes without a log line.
TEST(HostSettings, VideoSecondsAreKeptWithinAMinute) {
  struct Case {
    const char* file;
    float seconds;
    bool logged;
  };
  const Case cases[] = {
      {R"({"videoSeconds":1e30})", 60, true},
      {R"({"videoSeconds":-5})", 0, true},
      {R"({"videoSeconds":0.5})", 0.5f, false},
      {R"({"videoSeconds":60})", 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test::LogCapture log;
    EXPECT_FLOAT_EQ(LoadText(c.file).videoSeconds, c.seconds);
    EXPECT_EQ(log.Contains("\"videoSeconds\""), c.logged);
  }
}

TEST(HostSettings, AGoodFileSetsEveryValueWithoutAWord) {
  test::LogCapture log;
  DesktopHostSettings s = LoadText(R"({"guide":"N","channel":"c","about":"a,b","videoReady":false,"video":"close",
      "videoSeconds":2,"nativeAds":true,"iconAds":true,"moreGames":true,"switches":{"littlegame":false},
      "timeUrl":"http://t","storeUrl":"http://s","picturesDir":"/p"})");
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  EXPECT_EQ(s.guide, "N");
  EXPECT_EQ(s.channel, "c");
  EXPECT_EQ(s.about, "a,b");
  EXPECT_FALSE(s.videoReady);
  // The file says "close" in words; it is stored as watchVideo being false.
  EXPECT_FALSE(s.watchVideo);
  EXPECT_FLOAT_EQ(s.videoSeconds, 2);
  EXPECT_TRUE(s.nativeAds && s.iconAds && s.moreGames);
  EXPECT_FALSE(s.switches.at("littlegame"));
  EXPECT_EQ(s.timeUrl, "http://t");
  EXPECT_EQ(s.storeUrl, "http://s");
  EXPECT_EQ(s.picturesDir, "/p");
}

}  // namespace
}  // namespace lp
