// The game from a fresh start, the way a player lives it: the bot plays on the
// Google line from an empty data folder and opens the menu dish by dish. The
// full eight hours are scripts/long-run; this is its first three quarters of
// an hour.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "support/TestSupport.h"

namespace lp {
namespace {

constexpr int kSeconds = 45 * 60;
constexpr size_t kUnlockedByThen = 9;     // the three a new player has and six bought
constexpr size_t kCookedKindsByThen = 6;  // different dishes served at least once

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LongRun, FromAnEmptyFolderTheBotUnlocksAndCooksDishAfterDish) {
  const std::string dir = test::TempDir("long-run");
  const std::string cmd = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + test::GameBinary() +
                          " --headless --autoplay --line google --seed 11 --seconds " + std::to_string(kSeconds) +
                          " --data-dir " + dir + "/data --dump-state " + dir + "/state.json > " + dir +
                          "/out.txt 2> " + dir + "/log.txt";
  ASSERT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0) << ReadAll(dir + "/log.txt").substr(0, 4000);

  auto state = nlohmann::json::parse(ReadAll(dir + "/state.json"), nullptr, false);
  ASSERT_TRUE(state.is_object());
  std::set<int> unlocked;
  for (int dish : state["unlocked"]) unlocked.insert(dish);
  EXPECT_GE(unlocked.size(), kUnlockedByThen) << state["unlocked"].dump();
  size_t cookedKinds = 0;
  for (auto& [dish, times] : state["cookedDishes"].items()) {
    EXPECT_TRUE(unlocked.count(std::stoi(dish))) << "dish " << dish << " was cooked without being unlocked";
    if (times.get<int>() > 0) ++cookedKinds;
  }
  EXPECT_GE(cookedKinds, kCookedKindsByThen) << state["cookedDishes"].dump();

  // The bot's account of when each dish opened agrees with the saved state.
  const std::string out = ReadAll(dir + "/out.txt");
  const std::string tag = "autoplay progress: ";
  const size_t at = out.find(tag);
  ASSERT_NE(at, std::string::npos) << out;
  auto progress = nlohmann::json::parse(out.substr(at + tag.size(), out.find('\n', at) - at - tag.size()), nullptr, false);
  ASSERT_TRUE(progress.is_object()) << out;
  EXPECT_EQ(progress["unlockedAt"].size(), unlocked.size());
  for (auto& [dish, seconds] : progress["firstCookedAt"].items()) {
    EXPECT_LE(progress["unlockedAt"].value(dish, kSeconds + 1), seconds.get<int>()) << "dish " << dish;
    EXPECT_LE(seconds.get<int>(), kSeconds);
  }

  // Nothing went wrong on the way.
  std::istringstream log(ReadAll(dir + "/log.txt"));
  std::string line;
  std::vector<std::string> errors;
  while (std::getline(log, line))
    if (line.rfind("[error]", 0) == 0) errors.push_back(line);
  EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
}

}  // namespace
}  // namespace lp
