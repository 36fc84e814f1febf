#pragma once
// Developer log. Lines go to stderr with a level; tests can capture them.
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace lp::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view text);
// A test or tool may observe every line; pass nullptr to stop.
void SetSink(std::function<void(Level, std::string_view)> sink);
// Lines at or above this level reach stderr (default Info; LP_LOG=debug|info|warn|error|off).
void SetStderrLevel(Level level);
void SilenceStderr(bool silent);

template <typename... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) { Write(Level::Info, fmt::format(f, std::forward<Args>(args)...)); }
template <typename... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) { Write(Level::Warn, fmt::format(f, std::forward<Args>(args)...)); }
template <typename... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) { Write(Level::Error, fmt::format(f, std::forward<Args>(args)...)); }
template <typename... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) { Write(Level::Debug, fmt::format(f, std::forward<Args>(args)...)); }

}  // namespace lp::log
