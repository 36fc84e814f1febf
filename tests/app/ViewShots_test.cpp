// The binary's checking options: --shots writes one frame per view (and per
// step kind) the bot reached, --dump-state counts the dishes finished this run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "shell/UIData.h"
#include "shell/UIType.h"
#include "support/TestSupport.h"

namespace lp {
namespace {
namespace fs = std::filesystem;

std::string GameCommand(const std::string& dir, const std::string& args) {
  return "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + test::GameBinary() + " --headless --data-dir " + dir +
         " " + args + " > " + dir + "/out.txt 2>/dev/null";
}

nlohmann::json ReadJson(const std::string& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

bool IsPng(const fs::path& file) {
  std::ifstream png(file, std::ios::binary);
  char sig[4] = {};
  png.read(sig, 4);
  return std::string(sig + 1, 3) == "PNG";
}

TEST(GameBinary, AutoplayWithShotsWritesAFramePerViewAndStepKindAndCountsTheDishesOfTheRun) {
  std::string dir = test::TempDir("shots");
  std::string shots = dir + "/shots";  // made by the run
  ASSERT_EQ(WEXITSTATUS(std::system(GameCommand(dir, "--autoplay --seed 3 --seconds 150 --shots " + shots + " --dump-state " +
                                                 dir + "/state.json")
                                        .c_str())),
            0);
  std::set<std::string> names;
  for (auto& e : fs::directory_iterator(shots)) {
    names.insert(e.path().filename().string());
    EXPECT_TRUE(IsPng(e.path())) << e.path();
  }
  // The screens of a first session: start-up, home, counter, the tutorial, the
  // menu, the dish card and the chopping board playing kind 1.
  for (const char* want : {"UILoading_Panel.png", "UIHome_Panel.png", "UIMain_Panel.png", "UIGuide_Panel.png",
                           "UIMenu_Panel.png", "UIStepMove_Panel.png", "ChopVegetables_Panel-1.png"})
    EXPECT_EQ(names.count(want), 1u) << want << " in " << ::testing::PrintToString(names);
  // Every name is a view's prefab, a step view's with the kind it played; nothing else.
  std::set<std::string> allowed;
  for (const std::string& key : UIType::AllView()) {
    const bool stepView = UIData::Parse(key).FileName == "Step";
    const std::string prefab = UIData::Parse(key).ViewName;
    if (!stepView) allowed.insert(prefab + ".png");
    for (int kind = 1; stepView && kind <= 14; ++kind) allowed.insert(prefab + "-" + std::to_string(kind) + ".png");
  }
  for (const std::string& n : names) EXPECT_EQ(allowed.count(n), 1u) << n;

  nlohmann::json state = ReadJson(dir + "/state.json");
  ASSERT_TRUE(state.is_object());
  ASSERT_TRUE(state["cookedDishes"].is_object()) << state.dump();
  int cooked = 0;
  for (auto& [dish, times] : state["cookedDishes"].items()) cooked += times.get<int>();
  EXPECT_GE(state["cookedDishes"].value("1", 0), 1) << state.dump();
  EXPECT_EQ(cooked, state["cookCount"].get<int>()) << "a fresh folder: every dish ever cooked was cooked in this run";

  // A second run on the same folder counts only its own dishes.
  ASSERT_EQ(WEXITSTATUS(std::system(GameCommand(dir, "--seconds 1 --dump-state " + dir + "/again.json").c_str())), 0);
  nlohmann::json again = ReadJson(dir + "/again.json");
  ASSERT_TRUE(again.is_object());
  EXPECT_EQ(again["cookedDishes"], nlohmann::json::object());
  EXPECT_EQ(again["cookCount"], state["cookCount"]);
}

TEST(GameBinary, ShotsIntoAFolderThatCannotBeMadeFailTheRun) {
  std::string dir = test::TempDir("noshots");
  std::ofstream(dir + "/file") << "not a folder";
  EXPECT_EQ(WEXITSTATUS(std::system(GameCommand(dir, "--seconds 2 --shots " + dir + "/file/shots").c_str())), 3);
}

}  // namespace
}  // namespace lp
