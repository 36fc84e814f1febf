// --record writes a run's input and set-up as a script; --script replays it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "app/ScriptRunner.h"
#include "data/RandomHelper.h"
#include "data/WeightRandomHelper.h"
#include "engine/core/RandomSeeds.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

// A file that can't be opened reads as an empty string, not as a failure, so a missing state file
// or recording only shows in the checks the tests make on the text.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the game binary headless with `args`; the exit code.
int RunGame(const std::string& dir, const std::string& args) {
  // The audio driver is a dummy so the run needs no sound device, and leak detection is off so
  // that a leak report can't change the exit code the tests compare. Each run writes over out.txt
  // and err.txt in `dir`, so err.txt holds the log of the latest run only and must be read before
  // the next one.
  std::string cmd = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + test::GameBinary() + " --headless " + args +
                    " > " + dir + "/out.txt 2> " + dir + "/err.txt";
  return WEXITSTATUS(std::system(cmd.c_str()));
}

// With exceptions off, empty or malformed text gives a discarded value, for which `is_object()` is
// false.
nlohmann::json ReadState(const std::string& path) { return nlohmann::json::parse(ReadAll(path), nullptr, false); }

// The player's values a replay must reach.
nlohmann::json Progress(const nlohmann::json& state) {
  nlohmann::json p;
  // A key missing from the state becomes null, so a key that only one of the two runs wrote shows
  // up as a difference. `state` must be an object, since `value` throws on anything else.
  for (const char* key : {"gold", "cookCount", "unlocked", "bag", "cookedDishes", "savingPot", "savePotLevel", "signDay"})
    p[key] = state.value(key, nlohmann::json());
  return p;
}

// Every line after the set-up: the input and the end.
std::string EventLines(const std::string& recording) { return recording.substr(recording.find('\n') + 1); }

TEST(Recording, FifteenMinutesOfBotPlayReplayToTheSameEndState) {
  const std::string dir = test::TempDir("record");
  // The replay gets a folder of its own, so it can't simply pick up the progress that the played
  // run saved.
  const std::string played = dir + "/played", replayed = dir + "/replayed";
  ASSERT_EQ(RunGame(dir, "--autoplay --seed 5 --seconds 900 --data-dir " + played + " --record " + dir +
                             "/run.jsonl --dump-state " + dir + "/played.json"),
            0)
      << ReadAll(dir + "/err.txt");
  // Neither the seed nor the length is passed here: both have to come from the recording.
  ASSERT_EQ(RunGame(dir, "--script " + dir + "/run.jsonl --data-dir " + replayed + " --dump-state " + dir +
                             "/replayed.json"),
            0)
      << ReadAll(dir + "/err.txt");
  const nlohmann::json a = ReadState(dir + "/played.json"), b = ReadState(dir + "/replayed.json");
  ASSERT_TRUE(a.is_object() && b.is_object());
  // Two runs in which nothing happened would also end alike, so the played one must have cooked at
  // least three times before the comparison means anything.
  EXPECT_GE(a["cookCount"].get<int>(), 3) << "the bot played";
  // Comparing the indented text puts each value on its own line, so a failure shows which one
  // differs.
  EXPECT_EQ(Progress(a).dump(1), Progress(b).dump(1));
  EXPECT_EQ(a["viewStack"], b["viewStack"]);
}

TEST(Recording, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
  const std::string dir = test::TempDir("seeds");
  // Each run has its own data folder, so no game continues from another's progress. The exit code
  // is checked with EXPECT because an ASSERT returns without a value, which a lambda that returns
  // a string can't do.
  auto record = [&](int seed, const std::string& name) {
    EXPECT_EQ(RunGame(dir, "--autoplay --seed " + std::to_string(seed) + " --seconds 150 --data-dir " + dir + "/" +
                               name + " --record " + dir + "/" + name + ".jsonl"),
              0)
        << ReadAll(dir + "/err.txt");
    return ReadAll(dir + "/" + name + ".jsonl");
  };
  const std::string first = record(8, "first"), again = record(8, "again"), other = record(9, "other");
  // Recordings with no events would be equal too, so more than 1000 characters of input must be
  // there first.
  ASSERT_GT(EventLines(first).size(), 1000u) << "the bot played";
  // Only the event lines are compared, because the set-up line also holds the clock of each run.
  // EXPECT_TRUE on `==` keeps two long recordings out of the failure message.
  EXPECT_TRUE(EventLines(first) == EventLines(again)) << "one seed, one game";
  EXPECT_FALSE(EventLines(first) == EventLines(other)) << "another seed, another game";
}

TEST(Recording, TheSetUpLineHoldsWhatMakesTheRun) {
  const std::string dir = test::TempDir("setup");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // game reads it.
  std::ofstream(dir + "/host.json") << R"({"guide":"N","videoSeconds":1})";
  // There is no --autoplay, so no input follows the set-up and the last line of the recording is
  // its end marker.
  ASSERT_EQ(RunGame(dir, "--seconds 1 --seed 77 --line chinese --lang zh --clock-offset 86400 --host " + dir +
                             "/host.json --data-dir " + dir + "/data --record " + dir + "/run.jsonl"),
            0)
      << ReadAll(dir + "/err.txt");
  std::istringstream lines(ReadAll(dir + "/run.jsonl"));
  std::string first, last, line;
  std::getline(lines, first);
  while (std::getline(lines, line)) last = line;
  const nlohmann::json setup = nlohmann::json::parse(first, nullptr, false);
  ASSERT_TRUE(setup.is_object()) << first;
  EXPECT_EQ(setup["seed"], 77);
  EXPECT_EQ(setup["line"], "chinese");
  // The recording keeps the language's full name, not the short "zh" given on the command line.
  EXPECT_EQ(setup["language"], "ChineseSimplified");
  EXPECT_EQ(setup["clockOffset"], 86400);
  // The options above don't fix the clock, so only a lower bound can be checked, while the offset
  // of 86400, one day, must come back exactly.
  EXPECT_GT(setup["clock"].get<int64_t>(), 1700000000);
  EXPECT_EQ(setup["host"], nlohmann::json::parse(R"({"guide":"N","videoSeconds":1})"));
  EXPECT_TRUE(setup["zone"].is_string());
  // One second of play at 60 frames a second ends at frame 60.
  EXPECT_EQ(last, R"({"frame":60,"end":true})");
}

// A replay starts from the progress the recorded run started from, and never
// writes over a folder that holds progress of its own.
TEST(Recording, AReplayStartsFromTheRecordedProgress) {
  const std::string dir = test::TempDir("progress");
  // The first run only builds up progress in `data`. The second starts from it and is recorded, so
  // its replay in an empty folder can match only if the recording carries that starting progress.
  ASSERT_EQ(RunGame(dir, "--autoplay --seed 4 --seconds 240 --data-dir " + dir + "/data"), 0);
  ASSERT_EQ(RunGame(dir, "--autoplay --seed 4 --seconds 30 --data-dir " + dir + "/data --record " + dir +
                             "/run.jsonl --dump-state " + dir + "/played.json"),
            0);
  ASSERT_EQ(RunGame(dir, "--script " + dir + "/run.jsonl --data-dir " + dir + "/fresh --dump-state " + dir +
                             "/replayed.json"),
            0)
      << ReadAll(dir + "/err.txt");
  const nlohmann::json a = ReadState(dir + "/played.json"), b = ReadState(dir + "/replayed.json");
  // Some gold or at least one cooked dish must be there, or two empty states would pass as equal.
  EXPECT_GT(a["gold"].get<int>() + a["cookCount"].get<int>(), 0);
  EXPECT_EQ(Progress(a).dump(1), Progress(b).dump(1));
  // The same recording aimed at `data`, which now holds the progress of two runs, must stop with
  // exit code 2 and say why.
  EXPECT_EQ(RunGame(dir, "--script " + dir + "/run.jsonl --data-dir " + dir + "/data"), 2);
  EXPECT_NE(ReadAll(dir + "/err.txt").find("holds progress already"), std::string::npos) << ReadAll(dir + "/err.txt");
}

// The network time's answers are part of the recording: a replay asks the
// network nothing (here the service is gone by then) and gets the same answers.
TEST(Recording, AReplayGetsTheRecordedNetworkAnswers) {
  const std::string dir = test::TempDir("nettime");
  {
    // The server lives only inside this block, so it is gone before the replay starts.
    test::LoopbackServer server(test::LoopbackServer::Response(200, "t=1798000000123"));
    // The port is known only once the server is up, so it is put between the two halves of the
    // JSON text.
    std::ofstream(dir + "/host.json") << R"({"timeUrl":"http://127.0.0.1:)" << server.port() << R"(/now"})";
    ASSERT_EQ(RunGame(dir, "--autoplay --seed 6 --seconds 60 --host " + dir + "/host.json --data-dir " + dir +
                               "/played --record " + dir + "/run.jsonl --dump-state " + dir + "/played.json"),
              0)
        << ReadAll(dir + "/err.txt");
  }
  const std::string recording = ReadAll(dir + "/run.jsonl");
  // The answer is stored with its request number, status and body, and the body must be exactly
  // what the server sent.
  EXPECT_NE(recording.find(R"("answer":{"request":1,"ok":true,"status":200,"body":"t=1798000000123")"), std::string::npos)
      << recording.substr(0, 2000);
  ASSERT_EQ(RunGame(dir, "--script " + dir + "/run.jsonl --data-dir " + dir + "/replayed --dump-state " + dir +
                             "/replayed.json"),
            0)
      << ReadAll(dir + "/err.txt");
  const std::string log = ReadAll(dir + "/err.txt");
  // With the server gone, a request made by the replay would fail and log this message. err.txt
  // was written anew by the replay, so a message from the first run can't be found here.
  EXPECT_EQ(log.find("网络时间请求失败"), std::string::npos) << "the replay asked the network";
  EXPECT_EQ(Progress(ReadState(dir + "/played.json")).dump(1), Progress(ReadState(dir + "/replayed.json")).dump(1));
}

TEST(RecordingParse, ADamagedSetUpOrEventIsAnErrorNamingTheLine) {
  const std::string good =
      R"({"recording":1,"seed":3,"line":"google","language":"English","clock":1766600000,"clockOffset":0,"zone":"UTC0","host":{},"store":{}})" "\n";
  // `value` is JSON text: "-3" gives a number and "\"3\"" a string. A key that `good` lacks, such
  // as "speed", is added as an extra field.
  auto with = [&](const std::string& key, const std::string& value) {
    nlohmann::json j = nlohmann::json::parse(good);
    j[key] = nlohmann::json::parse(value);
    return j.dump() + "\n";
  };
  struct Case { std::string script; const char* want; };
  const Case cases[] = {
      {with("seed", "-3"), "script line 1: the recording's first line: \"seed\" needs"},
      {with("seed", "\"3\""), "script line 1: the recording's first line: \"seed\" needs"},
      {with("line", "\"moon\""), "script line 1: the recording's first line: \"line\" needs"},
      {with("language", "\"Klingon\""), "script line 1: the recording's first line: \"language\" needs"},
      {with("clock", "1.5"), "script line 1: the recording's first line: \"clock\" needs"},
      {with("clockOffset", "null"), "script line 1: the recording's first line: \"clockOffset\" needs"},
      {with("zone", "5"), "script line 1: the recording's first line: \"zone\" needs"},
      {with("host", "[]"), "script line 1: the recording's first line: \"host\" needs"},
      {with("store", R"({"UserCurrency":1.5})"), "the saved value \"UserCurrency\" needs"},
      {with("recording", "2"), "script line 1: the recording's first line: \"recording\" needs 1"},
      {with("speed", "2"), "script line 1: the recording's first line: unknown field \"speed\""},
      {good + good, "script line 2: the recording's set-up must be its first line"},
      {"{\"t\":1,\"key\":\"Escape\"}\n" + good, "script line 2: the recording's set-up must be its first line"},
      {good + "{\"frame\":-1,\"down\":[1,2]}\n", "script line 2: \"frame\" needs"},
      {good + "{\"frame\":1.5,\"down\":[1,2]}\n", "script line 2: \"frame\" needs"},
      {good + "{\"frame\":1,\"down\":[1]}\n", "script line 2: \"down\" needs a point"},
      {good + "{\"frame\":1,\"down\":[1,2],\"up\":[1,2]}\n", "script line 2: a recorded event has"},
      {good + "{\"frame\":1,\"fly\":true,\"x\":1}\n", "script line 2: a recorded event has"},
      {good + "{\"frame\":1,\"wave\":[1,2]}\n", "script line 2: unknown recorded event"},
      {good + "{\"frame\":1,\"key\":3}\n", "script line 2: \"key\" needs"},
      {good + "{\"frame\":1,\"answer\":{\"request\":1,\"ok\":true}}\n", "script line 2: \"answer\" needs"},
      {good + "{\"frame\":1,\"answer\":{\"request\":-1,\"ok\":true,\"status\":200,\"body\":\"\",\"error\":\"\"}}\n",
       "script line 2: \"answer\" needs"},
      {good + "{\"frame\":5,\"end\":1}\n", "script line 2: \"end\" needs true"},
      {good + "{\"frame\":5,\"end\":true}\n{\"frame\":6,\"up\":[1,2]}\n", "script line 3: the recording ended"},
      {good + "{\"frame\":9,\"up\":[1,2]}\n{\"frame\":5,\"end\":true}\n", "script line 2: an event at or after the end"},
  };
  for (const Case& c : cases) {
    // Each case gets a new runner, so nothing loaded by an earlier script can affect the result.
    app::ScriptRunner runner;
    std::string error;
    EXPECT_FALSE(runner.LoadText(c.script, error)) << c.script;
    EXPECT_NE(error.find(c.want), std::string::npos) << c.script << "\ngot: " << error;
  }
  app::ScriptRunner runner;
  std::string error;
  // The accepted counterpart: a point may be negative and fractional, and an event at frame 2 lies
  // before the end at frame 9.
  ASSERT_TRUE(runner.LoadText(good + "{\"frame\":2,\"down\":[-4.5,800]}\n{\"frame\":9,\"end\":true}\n", error)) << error;
  ASSERT_TRUE(runner.setup().has_value());
  EXPECT_EQ(runner.setup()->seed, 3u);
  EXPECT_EQ(runner.endFrame(), 9);
}

// The binary names the bad line and stops with exit code 2.
TEST(Recording, TheGameRefusesADamagedRecording) {
  const std::string dir = test::TempDir("damaged");
  std::ofstream(dir + "/run.jsonl") << R"({"recording":1,"seed":"many","line":"google"})" << "\n";
  EXPECT_EQ(RunGame(dir, "--script " + dir + "/run.jsonl --data-dir " + dir + "/data"), 2);
  EXPECT_NE(ReadAll(dir + "/err.txt").find("script line 1: the recording's first line: \"seed\" needs"),
            std::string::npos)
      << ReadAll(dir + "/err.txt");
}

// Orders, turntable and particles draw from the run's seed.
class SeededGame : public test::GameFixture {
 protected:
  app::Options MakeOptions() const override {
    app::Options o = GameFixture::MakeOptions();
    // The member is read when the options are built, so a new seed counts only if it is set before
    // the game is set up.
    o.seed = seed;
    return o;
  }
  // Takes six numbers from one source and three from the other in a fixed order. Results compare
  // only when taken at the same point after a start, since earlier draws would shift the sequence.
  std::vector<int64_t> Draws() {
    std::vector<int64_t> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(RandomHelper::Range(0, 1 << 30));
    for (int i = 0; i < 3; ++i) draws.push_back(WeightRandomHelper::NextSeed());
    return draws;
  }
  void Restart(unsigned newSeed) {
    // The running game is taken down first and the seed changed before SetUp builds the next one.
    // The test framework's own TearDown later ends that last game.
    TearDown();
    seed = newSeed;
    SetUp();
  }
  unsigned seed = 31;
};

TEST_F(SeededGame, EveryGameSourceFollowsTheRunsSeed) {
  const auto first = Draws();
  // Starting again with 31, the fixture's initial seed, must bring the sequence back to its
  // beginning, where a further draw without a restart would only continue it.
  Restart(31);
  EXPECT_EQ(Draws(), first) << "the same seed draws the same";
  Restart(32);
  EXPECT_NE(Draws(), first) << "another seed draws otherwise";
  EXPECT_EQ(RandomSeeds::Root(), 32u);
}

}  // namespace
}  // namespace lp
