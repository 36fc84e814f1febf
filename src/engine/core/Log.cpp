/*
 * Passes each line first to the optional sink, then to stderr. The sink sees lines of every level,
 * even while stderr is silenced, because the threshold and the silent flag guard the print alone.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lp::log {
namespace {

std::function<void(Level, std::string_view)>& Sink() {
  static std::function<void(Level, std::string_view)> sink;
  return sink;
}

// The numbers follow the order of Level, so "warn" gives 2; 99 lies above Error (3) and lets
// nothing through. Unset or unknown names fall back to Info.
int LevelFromEnv() {
  const char* env = std::getenv("LP_LOG");
  if (!env) return static_cast<int>(Level::Info);
  if (!std::strcmp(env, "debug")) return 0;
  if (!std::strcmp(env, "warn")) return 2;
  if (!std::strcmp(env, "error")) return 3;
  if (!std::strcmp(env, "off")) return 99;
  return 1;
}

int& StderrLevel() {
  // The environment is read once, at first use; SetStderrLevel overwrites the result.
  static int level = LevelFromEnv();
  return level;
}
bool g_silent = false;

const char* Tag(Level l) {
  switch (l) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warn: return "warn";
    case Level::Error: return "error";
  }
  return "?";
}

}  // namespace

void Write(Level level, std::string_view text) {
  if (Sink()) Sink()(level, text);
  if (!g_silent && static_cast<int>(level) >= StderrLevel())
    std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(text.size()), text.data());
}

void SetSink(std::function<void(Level, std::string_view)> sink) { Sink() = std::move(sink); }
void SetStderrLevel(Level level) { StderrLevel() = static_cast<int>(level); }
void SilenceStderr(bool silent) { g_silent = silent; }

}  // namespace lp::log
