// A process killed with SIGKILL at any moment must leave a store that opens and
// holds every value it had saved. A child process writes and saves an
// increasing counter as fast as it can and reports each saved value through a
// pipe; the parent kills it at random moments and checks what the next run sees.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

using Clock = std::chrono::steady_clock;

// Padding keys whose sizes change with the counter, so a commit writes from a
// few to a dozen pages and a kill can land in the middle of one.
constexpr int kPaddingKeys = 6;
std::string PaddingKey(int i) { return "padding" + std::to_string(i); }
std::string PaddingFor(std::int64_t n, int i) {
  return std::string(static_cast<std::size_t>((n * 37 + i * 1013) % 7000), static_cast<char>('a' + i));
}

// The child: never returns. Exit codes name the step that failed.
[[noreturn]] void RunWriter(const std::string& dir, int reportFd) {
  log::SilenceStderr(true);
  Prefs prefs;
  if (!prefs.Open(dir)) _exit(3);
  std::int64_t n = prefs.GetInt("counter", 0);
  for (;;) {
    ++n;
    prefs.SetInt("counter", n);
    prefs.SetString("counterText", std::to_string(n));
    for (int i = 0; i < kPaddingKeys; ++i) prefs.SetString(PaddingKey(i), PaddingFor(n, i));
    if (n % 5 == 0) prefs.DeleteKey(PaddingKey(0));
    if (!prefs.Save()) _exit(4);
    if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(5);
  }
}

// Reads every report available until `deadline` (or EOF when deadline is
// max()); answers the last value reported, else `last`.
std::int64_t ReadReports(int fd, std::int64_t last, Clock::time_point deadline, int& count) {
  for (;;) {
    int waitMs = -1;
    if (deadline != Clock::time_point::max()) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return last;
      waitMs = static_cast<int>(left);
    }
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, waitMs) <= 0) continue;
    std::int64_t value = 0;
    ssize_t got = read(fd, &value, sizeof value);
    if (got == 0) return last;  // the child is gone and the pipe drained
    if (got == static_cast<ssize_t>(sizeof value)) {
      last = value;
      ++count;
    }
  }
}

TEST(PrefsKillTest, EverySavedValueSurvivesSigkillAtRandomMoments) {
  const std::string dir = test::TempDir("prefs-kill");
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayMs(3, 80);

  constexpr int kRounds = 20;
  std::int64_t lastReported = 0;
  int reports = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      RunWriter(dir, fds[1]);
    }
    close(fds[1]);
    const auto killAt = Clock::now() + std::chrono::milliseconds(delayMs(rng));
    lastReported = ReadReports(fds[0], lastReported, killAt, reports);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    lastReported = ReadReports(fds[0], lastReported, Clock::time_point::max(), reports);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

    test::LogCapture log;
    Prefs after;
    ASSERT_TRUE(after.Open(dir));
    EXPECT_TRUE(log.lines().empty()) << "a killed writer must never leave a store that looks damaged";
    const std::int64_t counter = after.GetInt("counter", 0);
    // The child may have committed one value it had no time to report.
    EXPECT_GE(counter, lastReported);
    EXPECT_LE(counter, lastReported + 1);
    // All keys of a Save() land together or not at all.
    EXPECT_EQ(after.GetString("counterText", "0"), std::to_string(counter));
    for (int i = 0; counter > 0 && i < kPaddingKeys; ++i) {
      if (i == 0 && counter % 5 == 0) {
        EXPECT_FALSE(after.HasKey(PaddingKey(i)));
      } else {
        EXPECT_EQ(after.GetString(PaddingKey(i)), PaddingFor(counter, i)) << PaddingKey(i);
      }
    }
    lastReported = counter;
  }
  EXPECT_GT(reports, kRounds) << "the writer hardly ran; the test proved nothing";
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace lp
