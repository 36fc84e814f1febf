#pragma once
// Reads and writes the player's saved values in the settings store.
#include <string>

namespace lp {

class Prefs;

class SaveGameDataHelper {
 public:
  // The store the game saves into (the engine's); nullptr before start.
  static Prefs* Store();
  static void SaveGameLaguageType(int languageType);
  static int GetGameLaguageType();
};

}  // namespace lp
