#pragma once
// One running animation: a delay, then `loops` passes over `duration` seconds of
// scene time, each pass easing some value from its start to its end.
//
// Life cycle:
//   created   registered with the current TweenManager; first advanced on the
//             manager's next Tick (a tween made during a Tick waits for the next one)
//   delaying  SetDelay seconds pass; nothing is touched yet
//   started   start values are read now (not at creation); OnStart
//   running   every Tick: value applied, OnUpdate; each pass end: OnStepComplete
//   finished  after the last pass: OnComplete, then OnKill; the manager drops it
// Kill() ends it at once (OnKill only; Kill(true) completes it first).
//
// Binding: SetTarget(object) ties the tween to a scene object. A bound tween
// never outlives it: once the object is destroyed the tween is dropped silently,
// with no callback at all, and never touches the object again.
//
// Loops: SetLoops(n) with n = -1 for endless. Restart replays each pass from the
// start values read once at the first start; Yoyo plays every second pass
// backwards (the ease traced in reverse); Incremental moves start and end on by
// (end - start) each pass.
//
// Setters are fluent and return the tween: Tweens::To(...)->SetEase(..)->OnComplete(..).
// A callback may kill or complete its own tween, but must not replace OnUpdate or
// OnStepComplete from inside itself (that would destroy the running function).
//
// Tweens and their callbacks live in the recycling pool (MakeTween,
// InlineFunction): the coin flights and plate slides that start all through
// play cost no heap allocation once the pool has grown to the busiest moment.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/InlineFunction.h"
#include "engine/core/RecyclingPool.h"
#include "engine/tween/Ease.h"

namespace lp {

class GameObject;
class Sequence;
class TweenManager;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = InlineFunction<void()>;

// A new tween of type T (not yet registered), in the recycling pool.
template <typename T, typename... Args>
std::shared_ptr<T> MakeTween(Args&&... args) {
  return std::allocate_shared<T>(recycling::Allocator<T>{}, std::forward<Args>(args)...);
}

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- configuration (before the tween starts; Ease and callbacks any time)
  TweenPtr SetEase(Ease ease);
  // loops: passes to play, -1 endless; 0 counts as 1.
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr SetDelay(float seconds);
  // nullptr unbinds.
  TweenPtr SetTarget(GameObject* target);
  // The end value is an offset from the start value read at start.
  TweenPtr SetRelative(bool relative = true);
  TweenPtr SetId(std::string id);
  TweenPtr SetId(int id);
  TweenPtr OnStart(TweenCallback fn);
  TweenPtr OnUpdate(TweenCallback fn);
  TweenPtr OnStepComplete(TweenCallback fn);
  TweenPtr OnComplete(TweenCallback fn);
  TweenPtr OnKill(TweenCallback fn);

  // --- control
  // Ends the tween now. complete = true first jumps to the end (see Complete).
  void Kill(bool complete = false);
  // Jumps to the final state (the end of the current pass for endless loops),
  // then OnComplete and OnKill. Callbacks inside a sequence are not replayed.
  void Complete();
  void Pause();
  void Play();

  // --- state
  // Alive and not paused (true during the delay and before its first Tick).
  bool IsPlaying() const;
  // Not yet finished or killed, and its bound object (if any) still lives.
  bool IsActive() const { return alive_ && !TargetGone(); }
  bool IsStarted() const { return started_; }
  // Seconds into the current pass (delay excluded), and seconds per pass.
  float Elapsed() const { return elapsed_; }
  float Duration() const { return duration_; }
  int Loops() const { return loops_; }
  LoopType GetLoopType() const { return loopType_; }
  int CompletedLoops() const { return completedLoops_; }
  float Delay() const { return delay_; }
  Ease GetEase() const { return ease_; }
  bool IsRelative() const { return relative_; }
  const std::string& id() const { return id_; }
  // The bound object, or nullptr when unbound or destroyed.
  GameObject* Target() const;
  bool IsNested() const { return parent_ != nullptr; }
  // True when bound to exactly this object (even if it has died since).
  bool BoundTo(const GameObject* object) const { return hasTarget_ && target_ == object; }

 protected:
  explicit Tween(float duration);
  // Reads start values; called once when the tween starts.
  virtual void CaptureStart() {}
  // Applies eased progress e of pass `loop` (0-based); backward is a Yoyo return pass.
  virtual void ApplyEased(float e, int loop, bool backward) = 0;
  // A new pass begins (not called for the first one).
  virtual void BeginLoop(int loop) {}
  virtual void SnapToEnd(int lastLoop) { Render(duration_, lastLoop); }
  virtual void OnDie() {}
  // Drops every callback (breaks cycles once nothing can run any more).
  virtual void ReleaseCallbacks();
  // Number of passes, endless as -1.
  int LoopCount() const { return loops_ < 0 ? -1 : (loops_ == 0 ? 1 : loops_); }
  // Applies time t (seconds into pass `loop`).
  void Render(float t, int loop);
  bool TargetGone() const;
  // Ends the tween; with callbacks, OnKill runs. Callbacks are released afterwards.
  void Die(bool callbacks);
  void FireStart();
  void FireUpdate() { if (onUpdate_) onUpdate_(); }
  // Moves a callback out before calling it so it may kill or replace itself.
  static void FireOnce(TweenCallback& fn);

  float duration_;
  Ease ease_ = kDefaultEase;

 private:
  friend class TweenManager;
  friend class Sequence;
  // Top-level advance by dt seconds (from TweenManager::Tick).
  void Advance(float dt);
  bool RunPassEnds();
  void Finish();
  // Sequence use: start and render a nested tween at time t of its placement.
  void StartNested(bool callbacks);
  void RenderNested(float t, bool callbacks);
  float PlacementLength() const;

  float delay_ = 0;
  float delayLeft_ = 0;
  float elapsed_ = 0;
  int loops_ = 1;
  int completedLoops_ = 0;
  LoopType loopType_ = LoopType::Restart;
  bool relative_ = false;
  bool alive_ = true;
  bool paused_ = false;
  bool started_ = false;
  bool hasTarget_ = false;
  GameObject* target_ = nullptr;
  std::weak_ptr<GameObject> targetRef_;
  Sequence* parent_ = nullptr;
  std::string id_;
  TweenCallback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace lp
