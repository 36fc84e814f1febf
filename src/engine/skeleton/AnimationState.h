#pragma once
// Plays one animation at a time (track 0) and reports its events and
// completions. Time only moves in Update; Apply poses a skeleton at the
// current time and may be called any number of times.
//
// Passes: a looping animation starts a new pass each time its time wraps; a
// one-shot animation has a single pass and then holds its last frame. Within
// each pass every event fires exactly once, in the Update whose time step
// reaches it: an event at 0 fires on the first Update after SetAnimation, and
// for later passes right after the completion that started them; an event at
// the duration fires just before its pass completes. A large time step walks
// through every pass it covers, in order. A callback may start another animation; the old one's
// remaining events and completions of that Update are then dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/InlineFunction.h"
#include "engine/skeleton/SkeletonData.h"

namespace lp {

class Skeleton;

// A fired event: the key's values (its declaration's defaults where the key
// gives none).
struct SkeletonEvent {
  const std::string& animation;
  const std::string& name;
  float time;  // seconds into the animation
  int intValue;
  float floatValue;
  const std::string& stringValue;
};

// animation: the one that completed; loopCount: passes completed so far (1 for
// a one-shot animation).
// Held without a heap allocation for small callers: a customer's animations
// end every few seconds, each with a callback.
using SkeletonCompleteCallback = InlineFunction<void(const std::string& animation, int loopCount)>;
using SkeletonEventCallback = InlineFunction<void(const SkeletonEvent& event)>;

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Starts `name` from time 0 (also when it is already playing). `onComplete`
  // belongs to this play only and is dropped when another one starts. Unknown
  // names are logged and leave the track as it was (returns false).
  bool SetAnimation(std::string_view name, bool loop, SkeletonCompleteCallback onComplete = {});
  // Nothing plays afterwards; the pose stays as it is.
  void ClearTrack();

  // Advances by dt * timeScale seconds, firing events and completions.
  void Update(float dt);
  // Poses the skeleton at the current time (no-op with nothing playing).
  void Apply(Skeleton& skeleton) const;

  // Multiplies every time step; 0 freezes the animation (negative counts as 0).
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

  // Listeners for every animation played on this state.
  void SetEventCallback(SkeletonEventCallback cb) { onEvent_ = std::move(cb); }
  void SetCompleteCallback(SkeletonCompleteCallback cb) { onComplete_ = std::move(cb); }

  const Animation* current() const { return current_; }
  // Name of the animation on track 0, or empty.
  const std::string& AnimationName() const;
  bool loop() const { return loop_; }
  // Seconds into the current pass (0..duration).
  float trackTime() const { return static_cast<float>(local_); }
  int completedLoops() const { return loops_; }
  // A one-shot animation that has reached its end.
  bool finished() const { return current_ && !loop_ && done_; }

 private:
  // Fires the events of the current pass in (from, to], or [from, to] at the
  // start of a pass. Returns false when a callback changed the animation.
  bool FireEvents(double from, double to, bool includeFrom);
  bool FireComplete();

  std::shared_ptr<const SkeletonData> data_;
  const Animation* current_ = nullptr;
  bool loop_ = false;
  bool done_ = false;        // one-shot animation completed
  bool passStart_ = true;    // events at time 0 of this pass are still due
  double local_ = 0;         // seconds into the current pass
  int loops_ = 0;
  float timeScale_ = 1;
  std::uint64_t generation_ = 0;  // changes whenever a new animation starts
  SkeletonCompleteCallback entryComplete_;
  SkeletonCompleteCallback onComplete_;
  SkeletonEventCallback onEvent_;
};

}  // namespace lp
