#pragma once
// Puts the game's one scene together on the engine and runs it: the scene root
// with Init, "Root", "MetaHost", the "SoundPlayer" object and the view layers
// under the canvas; then the frame loop with its script, screenshots and exit.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/Recording.h"
#include "app/ScriptRunner.h"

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
  // Starts the engine and the game; false when the engine cannot start or
  // the script cannot be read (startFailureCode() says which).
  bool Start();
  // The exit code for a failed Start(): 2 for a bad script or recording, else 1.
  int startFailureCode() const { return startFailure_; }
  // Runs frames until the time limit, the end of the window or an error; returns the exit code.
  int Run();
  // One fixed frame (headless step); used by tests.
  void StepFrame(float dt = 1.0f / 60.0f);
  // Frames stepped since the start.
  long long frames() const { return frames_; }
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
  // Reads --script; a recording's set-up then decides the run's settings.
  bool LoadScript();
  // The run's settings, from a recording being replayed or from the options.
  void SetUpRun(RunSetup& setup);
  // The root of every random source: the recording's, --seed, the bot's default
  // (1), a fresh one for a run being recorded, or none (unseeded).
  std::optional<uint64_t> RunSeed() const;
  // The saved progress at the start: restored from the recording, or kept for the one being made.
  bool SetUpStore(RunSetup& setup);
  bool StartRecording(const RunSetup& setup);
  // In a window: polls input and draws until real time owes the next fixed step.
  struct Pacer;
  bool WaitForNextStep(Pacer& pacer);
  ScriptRunner script_;
  std::unique_ptr<InputRecorder> recorder_;
  // The device clock follows the frames from this moment when a run is recorded or replayed.
  std::optional<int64_t> frameClock_;
  long long frames_ = 0;
  double time_ = 0;
  int startFailure_ = 1;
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
