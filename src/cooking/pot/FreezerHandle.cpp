/*
 * Turns the finger's movement about the crank's centre into two angles. Feel takes one frame at a
 * time, finds presses and releases by comparing with the last frame, and hands held frames to
 * Turn. The crank's own angle lives in its transform and goes both ways, while `handleValidRotate`
 * sums clockwise turning only and sets the needle. Once the needle is at its end, input has no
 * effect and raises no event, not even the release, until Reset.
 */
#include "cooking/pot/FreezerHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace lp {
namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kEndTolerance = 1e-3f;

float UnsignedAngle(Vec2 a, Vec2 b) {
  const float la = a.Length(), lb = b.Length();
  if (la < 1e-6f || lb < 1e-6f) return 0;
  // Rounding can push the cosine slightly past 1, where acos gives NaN.
  const float c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f);
  return std::acos(c) * kRadToDeg;
}

void Raise(const std::function<void()>& fn) {
  if (fn) fn();
}

}  // namespace

void FreezerHandle::Reset() {
  handleValidRotate = 0;
  cross = angle = 0;
  dir = 0;
  wasDown_ = false;
  frozen_ = false;
  gameObject()->SetLocalEulerAngles({0, 0, 0});
  if (trans_Progess) trans_Progess->SetLocalEulerAngles({0, 0, 0});
}

float FreezerHandle::HandleRotation() const { return gameObject()->localEulerAngles().z; }

float FreezerHandle::NeedleRotation() const { return trans_Progess ? trans_Progess->localEulerAngles().z : 0; }

void FreezerHandle::Feel(bool down, Vec2 world) {
  const bool pressed = down && !wasDown_, released = !down && wasDown_;
  wasDown_ = down;
  if (frozen_) return;
  if (pressed) {
    // A press only stores the starting point; otherwise the crank would jump by the angle from
    // where the last press ended.
    premousePos = world;
    Raise(Event_Press);
    return;
  }
  if (down) Turn(world);
  if (released) Raise(Event_Release);
}

void FreezerHandle::Turn(Vec2 world) {
  mousepos = world;
  const Vec3 c3 = gameObject()->position();
  const Vec2 centre{c3.x, c3.y};
  const Vec2 v1 = premousePos - centre, v2 = mousepos - centre;
  // The sign gives the direction, as the angle itself has none. From (1, 0) to (0, -1) about the
  // centre, cross is -1 and the angle 90: clockwise, so the sum falls by 90 and the needle by 9.
  cross = v1.x * v2.y - v1.y * v2.x;
  angle = UnsignedAngle(v1, v2);
  dir = cross > 0 ? 1 : -1;
  if (cross <= 0) {
    Raise(Event_TurnClockwise);
    handleValidRotate -= angle;
    const float needle = std::clamp(handleValidRotate * progessSingleAugle / handleSingleAugle, kNeedleEnd, 0.0f);
    if (trans_Progess) trans_Progess->SetLocalEulerAngles({0, 0, needle});
    // The angles are summed in floats: five turns may come out a hair short.
    if (needle <= kNeedleEnd + kEndTolerance) {
      frozen_ = true;
      Raise(Event_Frozen);
    }
  }
  const float shown = std::clamp(HandleRotation() + angle * static_cast<float>(dir), -static_cast<float>(allAngle),
                                 static_cast<float>(allAngle));
  gameObject()->SetLocalEulerAngles({0, 0, shown});
  premousePos = mousepos;
}

}  // namespace lp
