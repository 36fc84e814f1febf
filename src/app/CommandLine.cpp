/*
 * Turns argv into an Options record and supplies the help text and the default data folder.
 * ParseCommandLine makes one pass from left to right, fetching values through the need helper and
 * checking numbers with ParseDouble and ParseLong. It stops at the first mistake with a message in
 * error, and whatever was already stored in the record stays there. Options that are absent keep
 * the defaults of the struct; a repeated one overwrites the earlier value, except that screenshots
 * accumulate.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <filesystem>

namespace lp::app {
namespace {

bool ParseDouble(const std::string& s, double& out) {
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    // The whole text must be consumed, so "5x" is refused, and so are negative values. Text with
    // no number in it, or a number out of range, makes stod throw and ends in the catch below.
    return used == s.size() && out >= 0;
  } catch (...) {
    return false;
  }
}

bool ParseLong(const std::string& s, long long& out) {
  try {
    size_t used = 0;
    out = std::stoll(s, &used);
    // Negative numbers pass here because a clock offset may go backwards; the frame count and the
    // seed refuse them at their own call.
    return used == s.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

std::string DefaultDataDir() {
  namespace fs = std::filesystem;
  // A variable that is set but empty is treated as unset, otherwise the data would land in a path
  // relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "lanternpantry").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "lanternpantry").string();
  // With neither variable usable the temporary folder is the last resort, so the result is never
  // empty.
  return (fs::temp_directory_path() / "lanternpantry").string();
}

std::string HelpText() {
  return R"(Lantern Pantry Vale: a cooking game for touch screens.

Usage: lanternpantry [options]
  --headless              no window, silent audio, fixed 1/60 s step, as fast as it goes
  --seconds S             quit after S seconds of game time
  --frames N              quit after N frames
  --data-dir DIR          where the settings store and screenshots live
  --lang zh|en            the device language the game sees
  --line google|chinese   the distribution line (default google)
  --host FILE             the desktop host's settings (JSON)
  --clock-offset SECONDS  shift the device clock (day changes)
  --script FILE           scripted input, JSON Lines: {"t":1.5,"tap":[x,y]} ...
                          (or a recording, which replays its run)
  --record FILE           write this run's input and set-up as a script that replays it
  --screenshot-at T:FILE  write a PNG of the frame at time T (repeatable)
  --dump-state FILE       write the game's state as JSON at exit
  --shots DIR             a PNG of each view the first time it is in play (step views per kind)
  --check-content         check the content tables' cross references and exit
  --autoplay [--seed N]   let the bot play
  --seed N                seed every random source (the bot's too) with N
  --demo NAME             engine demos (media)
  --help                  this text
)";
}

bool ParseCommandLine(int argc, const char* const* argv, Options& o, std::string& error) {
  // Takes the argument after the flag and moves i onto it, so the loop does not read the value as
  // an option. Whatever follows is accepted as the value, even text that begins with "--"; null
  // means the arguments ran out and error is already set.
  auto need = [&](int& i, const std::string& flag) -> const char* {
    if (i + 1 >= argc) {
      error = flag + " needs a value";
      return nullptr;
    }
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* v = nullptr;
    if (a == "--headless") o.headless = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--check-content") o.checkContent = true;
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--seconds") {
      if (!(v = need(i, a))) return false;
      double d;
      // The comma expression stores the message and then returns false; the same form is used for
      // the other checked values.
      if (!ParseDouble(v, d)) return error = "--seconds needs a number of seconds, not " + std::string(v), false;
      o.seconds = d;
    } else if (a == "--frames") {
      if (!(v = need(i, a))) return false;
      long long n;
      if (!ParseLong(v, n) || n < 0) return error = "--frames needs a frame count, not " + std::string(v), false;
      o.frames = n;
    } else if (a == "--data-dir") {
      if (!(v = need(i, a))) return false;
      o.dataDir = v;
    } else if (a == "--lang") {
      if (!(v = need(i, a))) return false;
      o.lang = v;
      if (o.lang != "zh" && o.lang != "en") return error = "--lang is zh or en", false;
    } else if (a == "--line") {
      if (!(v = need(i, a))) return false;
      o.line = v;
      if (o.line != "google" && o.line != "chinese") return error = "--line is google or chinese", false;
    } else if (a == "--host") {
      if (!(v = need(i, a))) return false;
      o.hostFile = v;
    } else if (a == "--clock-offset") {
      if (!(v = need(i, a))) return false;
      if (!ParseLong(v, o.clockOffset)) return error = "--clock-offset needs whole seconds", false;
    } else if (a == "--script") {
      if (!(v = need(i, a))) return false;
      o.scriptFile = v;
    } else if (a == "--record") {
      if (!(v = need(i, a))) return false;
      o.recordFile = v;
    } else if (a == "--screenshot-at") {
      if (!(v = need(i, a))) return false;
      std::string s = v;
      // Only the first colon separates, so the file name may contain more of them. "1.5:out/a.png"
      // gives time 1.5 and file "out/a.png"; a missing colon, a bad time or an empty file name is
      // refused.
      size_t colon = s.find(':');
      double t;
      if (colon == std::string::npos || !ParseDouble(s.substr(0, colon), t) || colon + 1 >= s.size())
        return error = "--screenshot-at needs T:FILE, not " + s, false;
      o.screenshots.push_back({t, s.substr(colon + 1)});
    } else if (a == "--dump-state") {
      if (!(v = need(i, a))) return false;
      o.dumpState = v;
    } else if (a == "--shots") {
      if (!(v = need(i, a))) return false;
      o.shotsDir = v;
    } else if (a == "--seed") {
      if (!(v = need(i, a))) return false;
      long long n;
      if (!ParseLong(v, n) || n < 0) return error = "--seed needs a whole number", false;
      o.seed = static_cast<unsigned>(n);
    } else if (a == "--demo") {
      if (!(v = need(i, a))) return false;
      o.demo = v;
    } else {
      error = "unknown option " + a + " (see --help)";
      return false;
    }
  }
  return true;
}

}  // namespace lp::app
