#pragma once
// The game's developer log: LogErr wraps its text as "<color=yellow>{0}</color>",
// LogColorInfo as "<color=blue>{0}</color>", LogInfo leaves it as it is.
// Nothing in the game depends on these lines.
#include <string_view>

#include "engine/core/Log.h"

namespace lp {

struct Log {
  static void LogErr(std::string_view info) { log::Warn("<color=yellow>{}</color>", info); }
  static void LogColorInfo(std::string_view info) { log::Info("<color=blue>{}</color>", info); }
  static void LogInfo(std::string_view info) { log::Info("{}", info); }
};

}  // namespace lp
