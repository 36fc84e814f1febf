#pragma once
// --shots DIR: one PNG of every view the first time it is in play during a run,
// and of every step view once for each cooking kind it plays, for looking over
// what a run showed. Files are named after the view's prefab, and for a step
// view "-" and the kind: UIMain_Panel.png, ChopVegetables_Panel-1.png.
//
// When the frame is taken: a view is "in play" while it is shown and the
// loading overlay is not over it (the overlay itself is in play while shown).
// A step view is taken once its mini-game has been under way
// (StepViewBase::UnderWay: started, the first ingredient in) for
// kUnderWaySettleSeconds and it has been in play kStepSettleSeconds at least,
// or after kStepGiveUpSeconds in play when it never gets under way; any other
// view kSettleSeconds into play, or sooner, at the first press of the finger
// once it has been in play kOpenSeconds (its opening effect is over), because
// a popup is often answered before a second is up. A view that leaves play
// before its frame is taken starts again next time.
#include <map>
#include <set>
#include <string>

namespace lp {
class Engine;
}

namespace lp::app {

class ViewShots {
 public:
  static constexpr float kStepSettleSeconds = 1.5f;
  static constexpr float kUnderWaySettleSeconds = 1.0f;
  static constexpr float kStepGiveUpSeconds = 20.0f;
  static constexpr float kSettleSeconds = 1.0f;
  static constexpr float kOpenSeconds = 0.35f;

  ViewShots(Engine& engine, std::string dir);
  ~ViewShots();
  ViewShots(const ViewShots&) = delete;
  ViewShots& operator=(const ViewShots&) = delete;

  // Called after each frame of `dt` seconds; false when a file could not be written.
  bool AfterFrame(float dt);
  const std::set<std::string>& taken() const { return taken_; }

  // The file name (without ".png") for the view `key` as it plays now; empty
  // for a step view between two rounds.
  static std::string ShotName(const std::string& key);

 private:
  struct Play {
    float seconds = 0;    // in play so far
    float underWay = 0;   // of which the mini-game was under way (step views)
  };
  bool Ready(const std::string& name, const Play& play, bool stepView) const;
  Engine& engine_;
  std::string dir_;
  int listener_ = -1;
  bool pressed_ = false;                 // a finger went down during the last frame
  std::map<std::string, Play> inPlay_;  // by shot name
  std::set<std::string> taken_;
};

}  // namespace lp::app
