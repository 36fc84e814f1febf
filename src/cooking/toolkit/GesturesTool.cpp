#include "cooking/toolkit/GesturesTool.h"

#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"

namespace lp {

GesturesTool* GesturesTool::Instan = nullptr;

namespace {
long long CurrentFrame() {
  Scene* scene = Scene::Current();
  return scene ? scene->time().frameCount : 0;
}
}  // namespace

void GesturesTool::Awake() {
  Instan = this;
  if (auto* events = EventSystem::Current())
    listener_ = events->AddRawListener([this](int kind, Vec2 design) { OnRawPointer(kind, design); });
}

void GesturesTool::OnDestroy() {
  if (listener_)
    if (auto* events = EventSystem::Current()) events->RemoveRawListener(listener_);
  listener_ = 0;
  if (Instan == this) Instan = nullptr;
}

// Raw pointer events arrive during the input step at the start of a frame;
// the movement they add up to belongs to that frame only.
void GesturesTool::OnRawPointer(int kind, Vec2 design) {
  long long frame = CurrentFrame();
  if (frame != frame_) {
    frame_ = frame;
    frameMove_ = {};
  }
  if (kind == 0 || !haveLast_) {
    last_ = design;
    haveLast_ = true;
    return;
  }
  // Screen y grows downwards; the game's y grows upwards.
  frameMove_ += Vec2{design.x - last_.x, last_.y - design.y};
  last_ = design;
}

void GesturesTool::Read() {
  if (frame_ == CurrentFrame()) {
    x = frameMove_.x;
    y = frameMove_.y;
  } else {
    x = 0;
    y = 0;
  }
}

bool GesturesTool::MoveHorizontal() {
  Read();
  return std::fabs(x) > std::fabs(y);
}

bool GesturesTool::MoveVertical() {
  Read();
  return std::fabs(y) > std::fabs(x);
}

bool GesturesTool::MouseIsMove() {
  Read();
  return x != 0 || y != 0;
}

int GesturesTool::LeftToRight() {
  Read();
  if (x == 0) return 0;
  return x > 0 ? 1 : 2;
}

int GesturesTool::ButtomToTop() {
  Read();
  if (y == 0) return 0;
  return y > 0 ? 1 : 2;
}

}  // namespace lp
