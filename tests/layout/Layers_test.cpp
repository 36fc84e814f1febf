// The include arrows of src/ point down the layers: a file includes from its own
// layer or from one below it, never from one above. The one table of layers is
// kLayers; a folder gets the layer of the longest entry its path starts with.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

// Bottom to top.
const std::vector<std::string> kLayers = {
    "engine",           // knows nothing of the game
    "shell",            // services every other layer uses: views, overlay, popup, texts, sound
    "data",             // the content tables
    "player",           // the bag, the save store, the time sources
    "platform",         // the host bridge and the ads front
    "tutorial",         // the first-run guide
    "cooking/toolkit",  // the drag contract and tools the stations stand on
    "cooking",          // the step-view base and protocol, the stations
    "meta",             // rewards, shop, settings, info popups
    "restaurant",       // home page, counter, customers, menu, sequencer
    "game",             // the game root, which assembles everything below
    "app",              // the program
};

// The rank of the layer `path` (relative to src/) belongs to; -1 for none.
int LayerOf(const std::string& path) {
  int found = -1;
  size_t foundLength = 0;
  for (size_t i = 0; i < kLayers.size(); ++i) {
    const std::string& layer = kLayers[i];
    if (path.rfind(layer + "/", 0) == 0 && layer.size() > foundLength) {
      found = static_cast<int>(i);
      foundLength = layer.size();
    }
  }
  return found;
}

// The file a line includes in quotes (`#include "a/b.h"`, spaces allowed
// around the `#`), or nothing.
std::optional<std::string> QuotedInclude(const std::string& line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  const std::string directive = "include";
  if (at == std::string::npos || line.compare(at, directive.size(), directive) != 0) return std::nullopt;
  at = line.find_first_not_of(" \t", at + directive.size());
  if (at == std::string::npos || line[at] != '"') return std::nullopt;
  const size_t end = line.find('"', at + 1);
  if (end == std::string::npos || end == at + 1) return std::nullopt;
  return line.substr(at + 1, end - at - 1);
}

// "file:line: <what is wrong>" for every include that leaves the layers'
// order, every file outside the layers and every quoted include naming none.
std::vector<std::string> LayerFaults(const fs::path& srcRoot) {
  std::vector<std::string> faults;
  for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = fs::relative(entry.path(), srcRoot).generic_string();
    const int own = LayerOf(file);
    if (own < 0) {
      faults.push_back(file + ": is in no layer");
      continue;
    }
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::optional<std::string> included = QuotedInclude(line);
      if (!included) continue;
      const std::string& target = *included;
      const int theirs = LayerOf(target);
      const std::string where = file + ":" + std::to_string(number) + ": ";
      if (theirs < 0) faults.push_back(where + "includes \"" + target + "\", which is in no layer");
      else if (theirs > own)
        faults.push_back(where + kLayers[own] + " includes " + target + " from " + kLayers[theirs] + " above it");
    }
  }
  std::sort(faults.begin(), faults.end());
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

TEST(Layers, NoSourceIncludesFromALayerAboveItsOwn) {
  const std::vector<std::string> faults = LayerFaults(fs::path(LP_SOURCE_DIR) / "src");
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(Layers, TheCheckFindsEachWayOfLeavingTheLayers) {
  struct Case {
    const char* file;
    const char* text;
    size_t faults;
  };
  const Case cases[] = {
      {"restaurant/Counter.cpp", "#include \"cooking/toolkit/DropFoodItem.h\"\n#include \"shell/Log.h\"\n", 0},
      {"cooking/prep/Board.cpp", "#include \"cooking/StepViewBase.h\"\n", 0},
      {"cooking/toolkit/Plate.cpp", "#include \"restaurant/PersonClient.h\"\n", 1},
      {"cooking/toolkit/Tool.cpp", "#include \"cooking/prep/Board.h\"\n", 1},
      {"shell/Pool.cpp", "  #  include \"game/Game.h\"\n#include \"player/Bag.h\"\n", 2},
      {"engine/core/Log.h", "#include \"shell/Log.h\"\n", 1},
      {"meta/Popup.cpp", "// #include \"restaurant/Menu.h\" was here\n#include <restaurant/Menu.h>\n", 0},
      {"data/Tables.cpp", "#include \"Tables.h\"\n", 1},
      {"tools/Thing.cpp", "", 1},
  };
  for (const Case& c : cases) {
    const fs::path root = test::TempDir("layers");
    fs::create_directories((root / c.file).parent_path());
    std::ofstream(root / c.file) << c.text;
    const std::vector<std::string> faults = LayerFaults(root);
    EXPECT_EQ(faults.size(), c.faults) << c.file << "\n" << Joined(faults);
  }
}

}  // namespace
}  // namespace lp
