#pragma once
// The freezer's crank ("Refrigerator/Handle") and the needle on the door that
// follows it. While the finger is held anywhere on the screen, its turn about
// the crank's centre turns the crank (either way, within five turns each
// side); only clockwise turning counts toward freezing: every 18 degrees of it
// move the needle 1.8 degrees, and the needle is at its end (half a turn)
// after 1800 degrees, five full turns, in any number of presses.
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class FreezerHandle : public Component {
 public:
  static constexpr float handleSingleAugle = 18;
  static constexpr float progessSingleAugle = 1.8f;
  static constexpr int allAngle = 1800;
  static constexpr float kNeedleEnd = -180;

  GameObject* trans_Progess = nullptr;  // the needle
  float handleValidRotate = 0;          // clockwise turn so far, degrees (0 or negative)
  Vec2 premousePos, mousepos;
  float cross = 0, angle = 0;
  int dir = 0;
  // Raised on each press, on each held frame that turns clockwise (or not at
  // all), on release, and once when the needle reaches its end.
  std::function<void()> Event_Press, Event_TurnClockwise, Event_Release, Event_Frozen;

  void Reset();
  // One frame of the finger: `down` whether it is held, `world` where it is.
  void Feel(bool down, Vec2 world);
  float HandleRotation() const;
  float NeedleRotation() const;
  bool Frozen() const { return frozen_; }

 private:
  void Turn(Vec2 world);
  bool wasDown_ = false;
  bool frozen_ = false;
};

}  // namespace lp
