#pragma once
// A headless game on a data folder the test controls: seed the store, start,
// run frames, stop, start again on the same folder (a later launch), and look
// at the store file the way the next run would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/GameApp.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/RawStore.h"
#include "support/TestSupport.h"

namespace lp::test {

using Seed = std::map<std::string, std::variant<long long, std::string>>;

class PlayerGame : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = TempDir("player");
    setenv("LP_ASSETS", AssetsDir().c_str(), 1);
  }
  void TearDown() override {
    game.reset();
    unsetenv("LP_ASSETS");
  }

  // Writes values into the store file before the game starts.
  void SeedStore(const Seed& values) {
    Prefs prefs;
    ASSERT_TRUE(prefs.Open(dataDir));
    for (auto& [key, value] : values) {
      if (auto* n = std::get_if<long long>(&value)) prefs.SetInt(key, *n);
      else prefs.SetString(key, std::get<std::string>(value));
    }
    ASSERT_TRUE(prefs.Save());
  }

  // Starts (or restarts) the game on dataDir; English device, Google line by default.
  void Launch(app::Options o = {}) {
    game.reset();
    o.headless = true;
    if (o.lang.empty()) o.lang = "en";
    o.dataDir = dataDir;
    game = std::make_unique<app::GameApp>(o);
    ASSERT_TRUE(game->Start());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->StepFrame();
  }
  void Stop() { game.reset(); }

  std::string StoreFile() const { return dataDir + "/" + Prefs::kFileName; }
  // A committed value as text (integers in decimal), nothing when absent.
  std::optional<std::string> Committed(const std::string& key) const {
    for (auto& row : ReadRawRows(StoreFile()))
      if (row.key == key) return row.text;
    return std::nullopt;
  }
  std::optional<std::string> CommittedType(const std::string& key) const {
    for (auto& row : ReadRawRows(StoreFile()))
      if (row.key == key) return row.type;
    return std::nullopt;
  }

  std::unique_ptr<app::GameApp> game;
  std::string dataDir;
};

// The next local midnight after `unix` in a zone `offsetHours` east of UTC
// without summer time, by plain arithmetic (independent of the C library).
inline long long NextMidnightAtOffset(long long unix, int offsetHours) {
  const long long shift = offsetHours * 3600LL;
  long long localDay = (unix + shift) / 86400;
  if (unix + shift < 0 && (unix + shift) % 86400) --localDay;
  return (localDay + 1) * 86400 - shift;
}

// Sets TZ for the test's life and restores it after.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

}  // namespace lp::test
