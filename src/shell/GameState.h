#pragma once
// The game's process-wide state that every layer reads: the scene root and the
// parking object of closed views, the host's tutorial answer, the popup rotation
// and the start-up steps. The game root (game/Game.h) fills it in and derives
// from it, so `Game::Scene` and `GameState::Scene` are the same object.
#include <string>
#include <vector>

namespace lp {

class GameObject;

struct GameState {
  static GameObject* Scene;  // the scene root carrying Init, Game and every manager
  static GameObject* Root;   // "Root": closed views are parked here
  static bool ShowGuide;     // the host asked for the first-run guide
  static std::vector<std::string> PopViewKeys;

  // The start-up steps done so far, in order ("managers", "tables", ..., "first view").
  static std::vector<std::string>& StartupLog();

  // Spreads the rotation's weights over its views so that they sum to 100;
  // a player who has rated the game no longer gets the rating popup.
  static void SetPopViewRotate(bool playerHasRated);
};

}  // namespace lp
