// Whole-process start-up to the first frame: the game binary is spawned as
//   lanternpantry --headless --frames 1 --data-dir DIR
// with SDL_AUDIODRIVER=dummy and timed on the wall clock from spawn to exit
// (loading, engine and game start, one frame, shutdown). Target <= 150 ms.
//
//   BM_StartupFreshData  DIR is a new empty folder each run (first launch:
//                        the settings store is created)
//   BM_StartupWarmData   DIR is one folder kept across runs (a later launch:
//                        the store exists; one untimed run fills it first)
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ScratchDir.h"

extern char** environ;

namespace {


// The parent's environment with SDL_AUDIODRIVER=dummy (replacing any setting).
std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e)
    if (std::string_view(*e).rfind("SDL_AUDIODRIVER=", 0) != 0) env.emplace_back(*e);
  env.emplace_back("SDL_AUDIODRIVER=dummy");
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Runs the game for one headless frame; returns the wall time in seconds, or
// a negative value when it could not start or did not exit cleanly.
double RunOneFrame(const std::string& dataDir, std::string& error) {
  std::vector<std::string> args = {LP_BINARY, "--headless", "--frames", "1", "--data-dir", dataDir};
  std::vector<std::string> env = ChildEnvironment();
  std::vector<char*> argv = Pointers(args), envp = Pointers(env);

  // The game's own log goes to /dev/null so that only start-up is timed, not a terminal.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int rc = posix_spawn(&pid, LP_BINARY, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    error = std::string("cannot start ") + LP_BINARY;
    return -1;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      error = "waitpid failed";
      return -1;
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "the game did not exit cleanly (status " + std::to_string(status) + ")";
    return -1;
  }
  return seconds;
}

void BM_StartupFreshData(benchmark::State& state) {
  std::string error;
  for (auto _ : state) {
    lp::bench::ScratchDir dir("lp_startup");  // made and removed outside the timed span
    double seconds = RunOneFrame(dir.path(), error);
    if (seconds < 0) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_StartupFreshData)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupWarmData(benchmark::State& state) {
  lp::bench::ScratchDir dir("lp_startup");
  std::string error;
  if (RunOneFrame(dir.path(), error) < 0) {  // the first launch fills the folder
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    double seconds = RunOneFrame(dir.path(), error);
    if (seconds < 0) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_StartupWarmData)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
