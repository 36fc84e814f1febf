#pragma once
// The hint on a station's fire switch (the wok, the pot, the fryer): a tap
// hint on the switch after 3 s, and the switch icon pulsing from white to red
// every 0.8 s, over and over, until the player presses it. Lives beside the
// station's timed bar (StepRecordPlayer.h's TimedProgress).
#include "engine/tween/Tween.h"

namespace lp {

class FingerComponent;
class GameObject;
class Image;

class FireSwitchHint {
 public:
  static constexpr float kFingerDelay = 3.0f;
  static constexpr float kPulseSeconds = 0.8f;

  // Starts the hint: the finger (taken from the pool once, kept) taps on
  // `switchButton` under `hintParent`; `icon` pulses.
  void Start(GameObject* hintParent, GameObject* switchButton, Image* icon);
  // Hides the finger, stops the pulse and paints the icon white.
  void Stop();
  // Stop, and the finger goes back to the pool (the station's close).
  void Close();
  bool Pulsing() const;
  FingerComponent* finger() const { return finger_; }

 private:
  FingerComponent* finger_ = nullptr;
  Image* icon_ = nullptr;
  TweenPtr pulse_;
};

}  // namespace lp
