/*
 * Tests scripted input, command-line parsing and the built game binary. The first tests call the
 * parsers directly and look for an error text or the parsed values. The fixture test then feeds a
 * loaded script into a live scene frame by frame, so object paths are resolved against views that
 * exist. The rest start the binary in a shell with a temporary data folder and judge it by its
 * exit status and by the files or output it leaves there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Engine.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

TEST(ScriptRunnerParse, ABadLineIsAnErrorNamingIt) {
  struct Case { const char* script; const char* want; };
  const Case cases[] = {
      {"{\"t\":1,\"tap\":[10,20]}\n{\"t\":2,\"wave\":1}\n", "script line 2: unknown event"},
      {"\n{\"t\":1,\"tap\":[10]}\n", "script line 2: \"tap\" needs"},
      {"{\"tap\":[1,2]}\n", "script line 1: needs a time"},
      {"{\"t\":1,\"drag\":[[1,2]]}\n", "script line 1: a drag or swipe needs"},
      {"not json\n", "script line 1: not a JSON object"},
      {"{\"t\":-1,\"key\":\"Escape\"}\n", "script line 1: needs a time"},
      {"{\"t\":\"1\",\"key\":\"Escape\"}\n", "script line 1: needs a time"},
      {"{\"t\":1,\"key\":5}\n", "script line 1: \"key\" needs"},
      {"{\"t\":1,\"shot\":null}\n", "script line 1: \"shot\" needs"},
      {"{\"t\":1,\"tap\":[5,5]}\n{\"t\":2,\"drag\":[[1,2],[30,40]],\"dur\":\"slow\"}\n", "script line 2: \"dur\" needs"},
      {"{\"t\":1,\"swipe\":[[1,2],[30,40]],\"dur\":null}\n", "script line 1: \"dur\" needs"},
      {"{\"t\":1,\"key\":\"Escape\",\"dur\":true}\n", "script line 1: \"dur\" needs"},
      {"{\"t\":1,\"drag\":[[1,2],[30,40]],\"dur\":-0.5}\n", "script line 1: \"dur\" needs"},
      {"{\"t\":1,\"tap\":[1581,20]}\n", "script line 1: the point [1581,20] lies outside"},
      {"{\"t\":1,\"tap\":[-1,20]}\n", "script line 1: the point [-1,20] lies outside"},
      {"{\"t\":1,\"drag\":[\"UIMain_Panel/Buttom/Plate1\",[700,721]]}\n", "script line 1: the point [700,721] lies outside"},
  };
  // Each case gets a new runner and error string, so no result can come from the case before it.
  for (const Case& c : cases) {
    app::ScriptRunner runner;
    std::string error;
    EXPECT_FALSE(runner.LoadText(c.script, error)) << c.script;
    EXPECT_NE(error.find(c.want), std::string::npos) << error;
  }
  app::ScriptRunner good;
  std::string error;
  // Events need not be in time order, and the corner points [0,0] and [1580,720] are both inside
  // the screen, whereas 1581 and 721 above are outside.
  EXPECT_TRUE(good.LoadText("{\"t\":0.5,\"swipe\":[[1,2],[30,40]],\"dur\":0.2}\n{\"t\":1,\"shot\":\"a.png\"}\n"
                            "{\"t\":0,\"tap\":[0,0]}\n{\"t\":0,\"tap\":[1580,720]}\n",
                            error))
      << error;
  // The end is the latest moment, not the last line's time: the swipe is over at 0.5 + 0.2 = 0.7,
  // the shot comes at 1 and both taps at 0, which gives 1.0.
  EXPECT_NEAR(good.EndTime(), 1.0, 1e-9);
}

TEST(CommandLine, ParsesTheContractAndRejectsNonsense) {
  const char* argv[] = {"lp", "--headless", "--seconds", "2", "--screenshot-at", "1.5:a.png", "--screenshot-at",
                        "3:b.png", "--lang", "zh", "--line", "chinese", "--clock-offset", "-86400"};
  app::Options o;
  std::string error;
  // The 14 is the length of argv, program name included, and must change with the list.
  ASSERT_TRUE(app::ParseCommandLine(14, argv, o, error)) << error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(*o.seconds, 2.0);
  // A repeated --screenshot-at adds an entry instead of replacing the first. The assert stops the
  // test before the index below could run past the end.
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[0].file, "a.png");
  // A value may begin with a dash and still belong to the option before it.
  EXPECT_EQ(o.clockOffset, -86400);
  // In turn: a value that is not a number, a language that is refused, a screenshot without its
  // time, an unknown option, and an option whose value is missing.
  for (auto bad : {std::vector<const char*>{"lp", "--seconds", "soon"}, {"lp", "--lang", "fr"},
                   {"lp", "--screenshot-at", "a.png"}, {"lp", "--frobnicate"}, {"lp", "--frames"}}) {
    app::Options x;
    EXPECT_FALSE(app::ParseCommandLine(static_cast<int>(bad.size()), bad.data(), x, error)) << bad[1];
  }
}

class ScriptedGame : public test::GameFixture {};

TEST_F(ScriptedGame, TapsByPathReachTheLiveViewAndUnknownPathsFail) {
  app::ScriptRunner runner;
  std::string error;
  // Loading succeeds even though the second path names no object, since paths are looked up only
  // when their event is fed.
  ASSERT_TRUE(runner.LoadText("{\"t\":5,\"tap\":\"UIHome_Panel/AnimationBg/Btn_Enter\"}\n"
                              "{\"t\":6,\"tap\":\"UIHome_Panel/AnimationBg/Btn_Nowhere\"}\n",
                              error));
  double t = 0;
  bool ok = true;
  // Feeding comes before the step, so a tap is handled in the frame it falls due. Stopping at 5.9
  // leaves about 54 frames after the tap at 5 for the view to change, and stays short of the event
  // at 6.
  while (ok && t < 5.9) {
    ok = runner.Feed(t, game->engine().scene(), game->engine().events(), error);
    game->StepFrame();
    t += 1 / 60.0;
  }
  ASSERT_TRUE(ok) << error;
  EXPECT_FALSE(UIComponent::Instan->IsShown(UIType::HomeView));  // the enter button led on
  // The clock runs on from the first loop, and Feed returns false once the event at 6 is due.
  while (ok && t < 6.5) {
    ok = runner.Feed(t, game->engine().scene(), game->engine().events(), error);
    game->StepFrame();
    t += 1 / 60.0;
  }
  EXPECT_FALSE(ok);
  EXPECT_NE(error.find("script line 2"), std::string::npos) << error;
}

// The binary itself: a bad script stops it with the line named, a good run writes its files.
TEST(GameBinary, HeadlessRunWritesScreenshotAndStateAndRejectsBadScripts) {
  std::string dir = test::TempDir("bin");
  // The temporary stream closes at the end of the statement, so the script is fully on disk before
  // the binary starts.
  std::ofstream(dir + "/bad.jsonl") << "{\"t\":0.1,\"tap\":[5,5]}\n{\"t\":0.2,\"hop\":true}\n";
  std::string base = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + test::GameBinary() + " --headless --data-dir " + dir;
  std::string cmd = base + " --seconds 1 --script " + dir + "/bad.jsonl 2>" + dir + "/err.txt";
  // system() returns a wait status, from which WEXITSTATUS takes the exit code. A refused script
  // gives 2, a screenshot that cannot be written gives 3.
  int status = std::system(cmd.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream err(dir + "/err.txt");
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string all((std::istreambuf_iterator<char>(err)), {});
  EXPECT_NE(all.find("script line 2"), std::string::npos) << all;

  // A value of the wrong type stops the run the same way instead of aborting it.
  std::ofstream(dir + "/badtype.jsonl") << "{\"t\":0.1,\"tap\":[5,5]}\n{\"t\":0.2,\"key\":\"Escape\",\"dur\":\"x\"}\n";
  cmd = base + " --seconds 1 --script " + dir + "/badtype.jsonl 2>" + dir + "/err2.txt";
  status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream err2(dir + "/err2.txt");
  std::string all2((std::istreambuf_iterator<char>(err2)), {});
  EXPECT_NE(all2.find("script line 2: \"dur\""), std::string::npos) << all2;

  // A "shot" that cannot be written fails the run as --screenshot-at does.
  std::ofstream(dir + "/shot.jsonl") << "{\"t\":0.1,\"tap\":[5,5]}\n{\"t\":0.5,\"shot\":\"" << dir
                                     << "/no-such-folder/a.png\"}\n";
  // The script itself is valid, so the run must reach 0.5 of its 1 second before the shot can
  // fail.
  cmd = base + " --seconds 1 --script " + dir + "/shot.jsonl 2>" + dir + "/err3.txt";
  status = std::system(cmd.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 3);
  std::ifstream err3(dir + "/err3.txt");
  std::string all3((std::istreambuf_iterator<char>(err3)), {});
  EXPECT_NE(all3.find("script line 2: cannot write the screenshot"), std::string::npos) << all3;

  cmd = base + " --seconds 2 --screenshot-at 1:" + dir + "/home.png --dump-state " + dir + "/state.json 2>/dev/null";
  EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
  std::ifstream png(dir + "/home.png", std::ios::binary);
  // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
  // The zeroed buffer makes a missing or short file fail the comparison.
  char sig[4] = {};
  png.read(sig, 4);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  std::ifstream state(dir + "/state.json");
  std::string json((std::istreambuf_iterator<char>(state)), {});
  EXPECT_NE(json.find("View&UIHome_Panel&Home"), std::string::npos) << json;
}

}  // namespace
}  // namespace lp

namespace lp {
namespace {
// The media demo runs headless and draws its screen.
TEST(GameBinary, MediaDemoRuns) {
  std::string dir = test::TempDir("demo");
  std::string cmd = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + test::GameBinary() +
                    " --headless --demo media --seconds 2 --data-dir " + dir + " --screenshot-at 1.5:" + dir +
                    "/demo.png 2>/dev/null";
  EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
  std::ifstream png(dir + "/demo.png", std::ios::binary);
  EXPECT_TRUE(png.good());
}
}  // namespace
}  // namespace lp

namespace lp {
namespace {
// Ten minutes of play by the bot from a fresh folder: no error, and progress.
TEST(GameBinary, TenMinutesOfAutoplayLeaveProgress) {
  std::string dir = test::TempDir("autoplay");
  std::string cmd = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + test::GameBinary() +
                    " --headless --autoplay --seed 3 --seconds 600 --data-dir " + dir + " --dump-state " + dir +
                    "/state.json > " + dir + "/out.txt 2>/dev/null";
  ASSERT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
  std::ifstream state(dir + "/state.json");
  // With exceptions turned off, missing or broken JSON gives a discarded value, which the
  // is_object check catches before any key is read.
  auto j = nlohmann::json::parse(state, nullptr, false);
  ASSERT_TRUE(j.is_object());
  EXPECT_GE(j["cookCount"].get<int>(), 3);
  EXPECT_GE(j["unlocked"].size(), 4u);  // the three a new player has, and at least one bought
  std::ifstream out(dir + "/out.txt");
  std::string summary((std::istreambuf_iterator<char>(out)), {});
  EXPECT_NE(summary.find("autoplay summary"), std::string::npos);
}
}  // namespace
}  // namespace lp
