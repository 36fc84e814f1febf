#pragma once
// The game's command line (a contract: scripts and tests rely on these names).
#include <optional>
#include <string>
#include <vector>

namespace lp::app {

struct ScreenshotAt {
  double time = 0;
  std::string file;
};

struct Options {
  bool headless = false;
  std::optional<double> seconds;
  std::optional<long long> frames;
  std::string dataDir;       // "" = the user's data folder
  std::string lang;          // "zh" | "en" | "" (from the environment)
  std::string line = "google";
  std::string hostFile;
  long long clockOffset = 0;  // seconds added to the device clock
  std::string scriptFile;
  std::string recordFile;  // --record: the run's input and set-up, as a script that replays it
  std::vector<ScreenshotAt> screenshots;
  std::string dumpState;
  std::string shotsDir;  // --shots: one PNG per view (and step kind) in play, "" = none
  bool help = false;
  bool checkContent = false;
  bool autoplay = false;
  std::optional<unsigned> seed;
  std::string demo;
};

// Parses argv; on a bad option returns false and sets `error`.
bool ParseCommandLine(int argc, const char* const* argv, Options& out, std::string& error);
std::string HelpText();
// The default data folder: $XDG_DATA_HOME/lanternpantry or ~/.local/share/lanternpantry.
std::string DefaultDataDir();

}  // namespace lp::app
