// The game binary and its store file: what a first run leaves, and that a game
// killed with SIGKILL while it saves leaves a store that opens and holds every
// value it had committed.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/RawStore.h"
#include "player/PlayerGame.h"
#include "player/SaveEncoding.h"
#include "player/TimeServer.h"
#include "player/UserBagcomponent.h"
#include "support/TestSupport.h"

extern char** environ;

namespace lp {
namespace {

using Clock = std::chrono::steady_clock;
constexpr long long kDay = 86400;

std::optional<test::RawRow> Row(const std::string& dir, const std::string& key) {
  for (auto& row : test::ReadRawRows(dir + "/prefs.sqlite3"))
    if (row.key == key) return row;
  return std::nullopt;
}

// The binary with the test's environment: silent audio, no leak report, UTC+8.
pid_t SpawnGame(const std::vector<std::string>& args) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string_view v(*e);
    if (v.rfind("TZ=", 0) == 0 || v.rfind("SDL_AUDIODRIVER=", 0) == 0 || v.rfind("ASAN_OPTIONS=", 0) == 0) continue;
    env.emplace_back(v);
  }
  env.insert(env.end(), {"TZ=CST-8", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0", "LP_LOG=off"});
  std::vector<std::string> argv{test::GameBinary()};
  argv.insert(argv.end(), args.begin(), args.end());
  auto pointers = [](std::vector<std::string>& v) {
    std::vector<char*> p;
    for (auto& s : v) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
  };
  auto argp = pointers(argv);
  auto envp = pointers(env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argp.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int WaitExit(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(GameBinaryStore, AFirstRunOnTheGoogleLineLeavesTheStartUpValues) {
  const std::string dir = test::TempDir("first-run");
  const long long before = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch()).count();
  pid_t pid = SpawnGame({"--headless", "--seconds", "1", "--data-dir", dir, "--lang", "en", "--line", "google",
                         "--dump-state", dir + "/state.json"});
  ASSERT_GT(pid, 0);
  int status = WaitExit(pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const long long after = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch()).count();

  EXPECT_EQ(Row(dir, "UserUnLockFoodId"), (test::RawRow{"UserUnLockFoodId", "text", "1,5,10"}));
  EXPECT_EQ(Row(dir, "GameLaguageType"), (test::RawRow{"GameLaguageType", "integer", "1"}));
  auto midnight = Row(dir, "UserLastLogin_WeeHoursTimestamp");
  ASSERT_TRUE(midnight.has_value());
  EXPECT_EQ(midnight->type, "text");
  const long long stored = std::stoll(midnight->text);
  EXPECT_GE(stored, test::NextMidnightAtOffset(before, 8));
  EXPECT_LE(stored, test::NextMidnightAtOffset(after, 8));

  std::ifstream in(dir + "/state.json");
  nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(state.is_discarded());
  EXPECT_EQ(state["gold"], 0);
  EXPECT_EQ(state["unlocked"], nlohmann::json({1, 5, 10}));
  EXPECT_EQ(state["bag"], nlohmann::json({0, 0, 0}));
  EXPECT_EQ(state["cookCount"], 0);
  EXPECT_EQ(state["guideStep"], 0);
  EXPECT_EQ(state["savePotLevel"], 1);
  EXPECT_EQ(state["savingPot"], (nlohmann::json{{"gold", 0}, {"overflow", 0}, {"total", 0}}));
  EXPECT_EQ(state["voice"], true);
  EXPECT_EQ(state["signDay"], 0);
  EXPECT_EQ(state["lineType"], "Google");
  EXPECT_EQ(state["language"], 1);
}

// Opens the store as the next run would: it must open without being moved aside.
void ExpectStoreOpensClean(const std::string& dir) {
  test::LogCapture log;
  Prefs prefs;
  ASSERT_TRUE(prefs.Open(dir));
  for (auto& line : log.lines()) EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

// The binary, killed at random moments around its start-up saves. Each round
// the time service answers a later day after a random delay, so the day check
// saves a new midnight at a random moment; the kill lands before, during or
// after that commit. The store must always open, hold either the previous
// round's midnight or this round's, and never lose what a round committed.
TEST(GameBinaryStore, SigkillWhileTheBinarySavesLosesNothingCommitted) {
  const std::string dir = test::TempDir("kill-binary");
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> killMs(50, 400), answerMs(0, 300);
  test::TimeServer server;
  std::ofstream(dir + "/host.json") << "{\"timeUrl\":\"" << server.Url() << "\"}";
  const long long base = 1900000000;
  auto midnightOfRound = [&](int round) { return test::NextMidnightAtOffset(base + round * kDay, 8); };

  std::optional<long long> committedMidnight;
  bool unlockCommitted = false;
  int killedMidRun = 0;
  std::string endings;  // how the rounds that were not killed ended
  const auto budget = Clock::now() + std::chrono::milliseconds(2000);
  int round = 0;
  for (; round < 12 && Clock::now() < budget; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    server.Answer(200, "t=" + std::to_string((base + round * kDay) * 1000));
    server.SetDelayMs(answerMs(rng));
    // Long enough that the kill always finds it running: a fast build plays 30 s
    // of the home page in less than the longest wait.
    pid_t pid = SpawnGame({"--headless", "--seconds", "600", "--data-dir", dir, "--lang", "en", "--host",
                           dir + "/host.json"});
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(killMs(rng)));
    kill(pid, SIGKILL);
    int status = WaitExit(pid);
    killedMidRun += WIFSIGNALED(status);
    if (!WIFSIGNALED(status)) endings += fmt::format(" round {} exited by itself with {};", round, status);

    ExpectStoreOpensClean(dir);
    auto midnight = Row(dir, "UserLastLogin_WeeHoursTimestamp");
    if (committedMidnight) {
      ASSERT_TRUE(midnight.has_value()) << "a committed midnight was lost";
    }
    if (midnight) {
      long long value = std::stoll(midnight->text);
      bool previous = committedMidnight && value == *committedMidnight;
      EXPECT_TRUE(previous || value == midnightOfRound(round)) << value;
      committedMidnight = value;
    }
    auto unlock = Row(dir, "UserUnLockFoodId");
    if (unlockCommitted) {
      ASSERT_TRUE(unlock.has_value()) << "the unlocked dishes were lost";
    }
    if (unlock) {
      EXPECT_TRUE(unlock->text == "1,5" || unlock->text == "1,5,10") << unlock->text;
      if (unlock->text == "1,5,10") unlockCommitted = true;
    }
    if (auto lang = Row(dir, "GameLaguageType")) {
      EXPECT_EQ(lang->text, "1");
    }
  }
  EXPECT_GT(killedMidRun, 0) << "the game always ended by itself; the test proved nothing:" << endings;

  // A last, complete run sees a sound store and saves this round's day.
  server.SetDelayMs(0);
  server.Answer(200, "t=" + std::to_string((base + round * kDay) * 1000));
  // Headless frames run faster than real time, so on a busy machine a run can end
  // before the loopback answer arrives; a few complete runs give it the time.
  const std::string want = std::to_string(midnightOfRound(round));
  for (int attempt = 0; attempt < 5; ++attempt) {
    pid_t pid = SpawnGame({"--headless", "--seconds", "120", "--data-dir", dir, "--lang", "en", "--host",
                           dir + "/host.json"});
    int status = WaitExit(pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    if (Row(dir, "UserLastLogin_WeeHoursTimestamp").value_or(test::RawRow{}).text == want) break;
  }
  ExpectStoreOpensClean(dir);
  EXPECT_EQ(Row(dir, "UserUnLockFoodId").value_or(test::RawRow{}).text, "1,5,10");
  EXPECT_EQ(Row(dir, "UserLastLogin_WeeHoursTimestamp").value_or(test::RawRow{}).text,
            std::to_string(midnightOfRound(round)));
}

// ---- the game saving as fast as it can, killed at random moments ----

struct Report {
  std::int64_t gold = 0, cooked = 0;
};

// The child: a whole game that sells and cooks without pause; every bag
// operation saves at once, and each value is reported only after it returned.
[[noreturn]] void RunSavingGame(const std::string& dir, int reportFd) {
  log::SilenceStderr(true);
  app::Options o;
  o.headless = true;
  o.lang = "en";
  o.dataDir = dir;
  app::GameApp game(o);
  if (!game.Start()) _exit(3);
  UserBagcomponent* bag = UserBagcomponent::Instan;
  if (!bag) _exit(4);
  for (std::int64_t n = 0;; ++n) {
    const int dish = static_cast<int>(n % 20) + 1;
    bag->AddGold(1);
    bag->AddFoodInBag(dish);
    bag->ConsumBagFood(dish, 0);
    bag->SetOpen_Voice(n % 2 == 0);
    if (n % 4 == 0) game.StepFrame();  // the write-back keys commit here
    Report r{bag->Gold(), bag->CookFoodCount()};
    if (write(reportFd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(5);
  }
}

// Every report until `deadline`, or until EOF when deadline is max().
Report ReadReports(int fd, Report last, Clock::time_point deadline, int& count) {
  for (;;) {
    int waitMs = -1;
    if (deadline != Clock::time_point::max()) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return last;
      waitMs = static_cast<int>(left);
    }
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, waitMs) <= 0) continue;
    Report r;
    ssize_t got = read(fd, &r, sizeof r);
    if (got == 0) return last;
    if (got == static_cast<ssize_t>(sizeof r)) {
      last = r;
      ++count;
    }
  }
}

TEST(GameBinaryStore, SigkillWhileTheBagSavesKeepsEverySavedValue) {
  const std::string dir = test::TempDir("kill-bag");
  setenv("LP_ASSETS", test::AssetsDir().c_str(), 1);
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> killMs(50, 400);
  Report reported;
  int reports = 0;
  const auto budget = Clock::now() + std::chrono::milliseconds(1500);
  int rounds = 0;
  for (; rounds < 8 && Clock::now() < budget; ++rounds) {
    SCOPED_TRACE("round " + std::to_string(rounds));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      RunSavingGame(dir, fds[1]);
    }
    close(fds[1]);
    const int before = reports;
    reported = ReadReports(fds[0], reported, Clock::now() + std::chrono::milliseconds(killMs(rng)), reports);
    // A loaded machine may still be starting the game: kill it only once it saves.
    const auto startLimit = Clock::now() + std::chrono::seconds(3);
    while (reports == before && Clock::now() < startLimit)
      reported = ReadReports(fds[0], reported, Clock::now() + std::chrono::milliseconds(5), reports);
    kill(child, SIGKILL);
    int status = WaitExit(child);
    reported = ReadReports(fds[0], reported, Clock::time_point::max(), reports);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the game stopped by itself, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

    ExpectStoreOpensClean(dir);
    Prefs after;
    ASSERT_TRUE(after.Open(dir));
    // The child may have committed one more operation than it reported.
    const std::int64_t gold = after.GetInt("UserCurrency", 0);
    const std::int64_t cooked = after.GetInt("CookFoodCount", 0);
    EXPECT_GE(gold, reported.gold);
    EXPECT_LE(gold, reported.gold + 1);
    EXPECT_GE(cooked, reported.cooked);
    EXPECT_LE(cooked, reported.cooked + 1);
    save::Problems problems;
    save::DecodeFoodDataBag(after.GetString("UserFoodDataBag", "0&0,1&0,2&0"), problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(after.GetString("UserUnLockFoodId"), "1,5,10");
    reported = {gold, cooked};
  }
  unsetenv("LP_ASSETS");
  EXPECT_GT(reports, rounds) << "the game hardly saved; the test proved nothing";
}

}  // namespace
}  // namespace lp
