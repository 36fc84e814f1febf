/*
 * Runs the life of a tween: delay, start, loop passes, completion and death. Advance drives a
 * free-running tween, while a Sequence uses StartNested and RenderNested, which set the loop and
 * local time from a position; both routes end in Render, which eases the progress and hands it to
 * ApplyEased. Start values are captured before the first render. User callbacks may kill the tween
 * at several points, so the code checks alive_ again before it goes on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"

namespace lp {

// A negative, infinite or NaN duration becomes 0, and a zero-length tween renders directly at its
// end.
Tween::Tween(float duration) : duration_(std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f) {}

Tween::~Tween() = default;

// ---------------------------------------------------------------- configuration

TweenPtr Tween::SetEase(Ease ease) { ease_ = ease; return shared_from_this(); }

TweenPtr Tween::SetLoops(int loops, LoopType type) {
  // Every negative count is stored as -1, the single mark for endless.
  loops_ = loops < 0 ? -1 : loops;
  loopType_ = type;
  return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
  // Once started, the delay has been used up, so a change is ignored.
  if (!started_) {
    delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    delayLeft_ = delay_;
  }
  return shared_from_this();
}

TweenPtr Tween::SetTarget(GameObject* target) {
  target_ = target;
  // The weak reference tells whether the raw pointer may still be used. hasTarget_ separates a
  // tween that never had a target from one whose target is gone.
  targetRef_ = target ? target->weak() : std::weak_ptr<GameObject>{};
  hasTarget_ = target != nullptr;
  return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) { relative_ = relative; return shared_from_this(); }
TweenPtr Tween::SetId(std::string id) { id_ = std::move(id); return shared_from_this(); }
TweenPtr Tween::SetId(int id) { id_ = std::to_string(id); return shared_from_this(); }
TweenPtr Tween::OnStart(TweenCallback fn) { onStart_ = std::move(fn); return shared_from_this(); }
TweenPtr Tween::OnUpdate(TweenCallback fn) { onUpdate_ = std::move(fn); return shared_from_this(); }
TweenPtr Tween::OnStepComplete(TweenCallback fn) { onStepComplete_ = std::move(fn); return shared_from_this(); }
TweenPtr Tween::OnComplete(TweenCallback fn) { onComplete_ = std::move(fn); return shared_from_this(); }
TweenPtr Tween::OnKill(TweenCallback fn) { onKill_ = std::move(fn); return shared_from_this(); }

// ---------------------------------------------------------------- state

bool Tween::IsPlaying() const {
  if (!IsActive() || paused_) return false;
  // A nested tween plays only while each enclosing sequence does.
  return parent_ ? parent_->IsPlaying() : true;
}

bool Tween::TargetGone() const {
  // The order matters: target_ is dereferenced only after the weak reference has proved to be
  // alive.
  return hasTarget_ && (targetRef_.expired() || target_->destroyed());
}

GameObject* Tween::Target() const { return hasTarget_ && !TargetGone() ? target_ : nullptr; }

// ---------------------------------------------------------------- control

void Tween::Kill(bool complete) {
  if (!alive_) return;
  if (complete) {
    Complete();
    return;
  }
  // When the target is gone, onKill is not fired.
  Die(!TargetGone());
}

void Tween::Complete() {
  if (!alive_) return;
  if (TargetGone()) { Die(false); return; }
  // A tween completed early still needs its start values and its onStart, so the remaining delay
  // is dropped and it starts now.
  if (!started_) {
    delayLeft_ = 0;
    FireStart();
    if (!alive_) return;
  }
  int count = LoopCount();
  // An endless tween finishes its current loop. With 4 loops and 1 completed, last is 3 and
  // completedLoops_ becomes 4; step callbacks for the skipped loops do not fire.
  int last = count < 0 ? completedLoops_ : count - 1;
  SnapToEnd(last);
  completedLoops_ = last + 1;
  elapsed_ = duration_;
  Finish();
}

// Ignored for a nested tween, whose time comes from its sequence.
void Tween::Pause() { if (!parent_) paused_ = true; }
void Tween::Play() { if (!parent_) paused_ = false; }

// ---------------------------------------------------------------- running

void Tween::FireOnce(TweenCallback& fn) {
  if (!fn) return;
  // Moved out and cleared before the call, so a callback that re-enters the tween cannot fire
  // itself a second time.
  TweenCallback call = std::move(fn);
  fn = nullptr;
  call();
}

void Tween::FireStart() {
  // Set before onStart runs, so code called from it already sees a started tween and cannot change
  // the delay.
  started_ = true;
  CaptureStart();
  FireOnce(onStart_);
}

void Tween::Render(float t, int loop) {
  if (TargetGone()) return;
  bool backward = loopType_ == LoopType::Yoyo && (loop % 2 == 1);
  float p = duration_ > 0 ? Clamp01(t / duration_) : 1.0f;
  // Mirrored before easing, so a return pass retraces the same curve. With duration 2, t = 0.5 and
  // loop 1, p goes from 0.25 to 0.75.
  if (backward) p = 1 - p;
  ApplyEased(EaseValue(ease_, p), loop, backward);
}

void Tween::Advance(float dt) {
  if (!alive_) return;
  if (TargetGone()) { Die(false); return; }
  if (paused_) return;
  // A bad time step counts as 0; the tween can still start and render with it.
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // Time left over from the delay goes into the tween: with 0.1 left and a step of 0.25, it
    // starts with 0.15.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  if (!started_) {
    FireStart();
    if (!alive_) return;
  }
  elapsed_ += dt;
  if (!RunPassEnds()) return;
  Render(elapsed_, completedLoops_);
  FireUpdate();
}

// Closes every pass that elapsed_ has run past. False when the tween ended.
bool Tween::RunPassEnds() {
  while (duration_ <= 0 || elapsed_ >= duration_) {
    if (TargetGone()) { Die(false); return false; }
    // Each pass is rendered at its exact end before the next begins, even if one step covers
    // several passes.
    Render(duration_, completedLoops_);
    ++completedLoops_;
    int count = LoopCount();
    bool last = count >= 0 && completedLoops_ >= count;
    if (last) elapsed_ = duration_;
    FireUpdate();
    if (alive_ && onStepComplete_) onStepComplete_();
    if (!alive_) return false;
    if (last) { Finish(); return false; }
    BeginLoop(completedLoops_);
    if (!alive_) return false;
    if (duration_ <= 0) {  // an endless zero-length tween plays one pass per Tick
      elapsed_ = 0;
      return true;
    }
    // The surplus carries over. With duration 1, elapsed 2.5 and enough loops, two passes close
    // and 0.5 remains for the third.
    elapsed_ -= duration_;
  }
  return alive_;
}

void Tween::Finish() {
  FireOnce(onComplete_);
  // onComplete may have killed the tween already; otherwise onKill follows it.
  if (alive_) Die(true);
}

void Tween::Die(bool callbacks) {
  if (!alive_) return;
  // Cleared first, so a Kill from within OnDie or onKill returns at once.
  alive_ = false;
  OnDie();
  if (callbacks) FireOnce(onKill_);
}

void Tween::ReleaseCallbacks() {
  onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
}

// ---------------------------------------------------------------- nested in a sequence

float Tween::PlacementLength() const {
  int count = LoopCount();
  // A count below 1, including endless, takes up one pass.
  return delay_ + duration_ * static_cast<float>(count < 1 ? 1 : count);
}

// Like FireStart, but onStart can be held back; the delay is not consulted because the sequence
// has built it into the position.
void Tween::StartNested(bool callbacks) {
  started_ = true;
  CaptureStart();
  if (callbacks) FireOnce(onStart_);
}

void Tween::RenderNested(float t, bool callbacks) {
  int count = std::max(1, LoopCount());
  int loop = count - 1;
  float local = duration_;
  if (duration_ > 0) {
    // The cap keeps the very end in the last loop. With duration 1 and 3 loops, t = 3 gives loop 2
    // at local time 1, while t = 1 is already loop 1 at local time 0.
    loop = std::min(static_cast<int>(t / duration_), count - 1);
    local = std::min(t - duration_ * static_cast<float>(loop), duration_);
  }
  completedLoops_ = loop;
  elapsed_ = local;
  Render(local, loop);
  if (callbacks) FireUpdate();
}

}  // namespace lp
