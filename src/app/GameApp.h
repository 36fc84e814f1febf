#pragma once
// Puts the game's one scene together on the engine and runs it: the scene root
// with Init, "Root", "MetaHost", the "SoundPlayer" object and the view layers
// under the canvas; then the frame loop with its script, screenshots and exit.
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace lp {
class Engine;
class DesktopHost;
class GameObject;
class SaveTroubleNotice;
}

namespace lp::app {

class GameApp {
 public:
  explicit GameApp(Options options);
  ~GameApp();
  // Starts the engine and the game; false when the engine cannot start.
  bool Start();
  // Runs frames until the time limit, the end of the window or an error; returns the exit code.
  int Run();
  // One fixed frame (headless step); used by tests.
  void StepFrame(float dt = 1.0f / 60.0f);
  Engine& engine() { return *engine_; }
  DesktopHost& host() { return *host_; }
  // A normal quit: settles what the game still owes the player (the gold of
  // dishes served but not yet paid) so it reaches the store. Run() calls it
  // before the state dump, the destructor again (the second time finds nothing).
  void SettleBeforeQuit();
  // The state as --dump-state writes it.
  std::string StateJson() const;
  static std::string CurrentStateJson();

 private:
  void BuildSceneLayout();
  // False, with the problems shown and logged, when a content table cannot be read.
  bool ContentIsReadable();
  static GameApp* current_;
  Options options_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<DesktopHost> host_;
  std::unique_ptr<SaveTroubleNotice> saveNotice_;
};

// Registers the component class of every view key the game can show.
void RegisterGameViews();

}  // namespace lp::app
