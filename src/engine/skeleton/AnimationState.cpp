#include "engine/skeleton/AnimationState.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace lp {
namespace {
// Times closer than this count as equal, so that summed frame steps (1/60 in
// float) land on a key or the end exactly when they should.
constexpr double kTimeEpsilon = 1e-5;
// A tiny looping animation and a huge step must not spin forever.
constexpr int kMaxPassesPerUpdate = 1000;
const std::string kNoAnimation;
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

bool AnimationState::SetAnimation(std::string_view name, bool loop, SkeletonCompleteCallback onComplete) {
  const Animation* anim = data_ ? data_->FindAnimation(name) : nullptr;
  if (!anim) {
    log::Warn("skeleton: {}: no animation '{}'", data_ ? data_->name() : std::string("(no rig)"), name);
    return false;
  }
  current_ = anim;
  loop_ = loop;
  done_ = false;
  passStart_ = true;
  local_ = 0;
  loops_ = 0;
  ++generation_;
  entryComplete_ = std::move(onComplete);
  return true;
}

void AnimationState::ClearTrack() {
  current_ = nullptr;
  entryComplete_ = nullptr;
  ++generation_;
}

const std::string& AnimationState::AnimationName() const { return current_ ? current_->name : kNoAnimation; }

void AnimationState::Apply(Skeleton& skeleton) const {
  if (current_) current_->Apply(skeleton, static_cast<float>(local_));
}

void AnimationState::Update(float dt) {
  if (!current_ || done_) return;
  double remaining = static_cast<double>(dt) * timeScale_;
  if (!(remaining > 0)) return;  // frozen (also rejects NaN)
  const double duration = current_->duration;
  for (int pass = 0; pass < kMaxPassesPerUpdate; ++pass) {
    double end = local_ + remaining;
    if (end < duration - kTimeEpsilon) {
      if (!FireEvents(local_, end, passStart_)) return;
      passStart_ = false;
      local_ = end;
      return;
    }
    // This step reaches the end of the pass.
    if (!FireEvents(local_, duration, passStart_)) return;
    remaining = end > duration ? end - duration : 0;
    if (!loop_) {
      local_ = duration;
      done_ = true;
      FireComplete();
      return;
    }
    local_ = 0;
    passStart_ = true;
    ++loops_;
    if (!FireComplete()) return;
    // The new pass has begun at this instant: the next round fires its events
    // at 0. An empty animation completes once per Update, not endlessly.
    if (duration <= kTimeEpsilon) return;
  }
  // Gave up walking passes: land somewhere inside the current one.
  local_ = duration > 0 ? std::fmod(remaining, duration) : 0;
  passStart_ = false;
}

bool AnimationState::FireEvents(double from, double to, bool includeFrom) {
  const std::uint64_t generation = generation_;
  const Animation* anim = current_;
  for (const EventKey& key : anim->events) {
    double t = key.time;
    bool after = includeFrom ? t >= from - kTimeEpsilon : t > from + kTimeEpsilon;
    if (!after) continue;
    if (t > to + kTimeEpsilon) break;
    if (onEvent_) {
      const EventData& def = data_->events()[key.event];
      auto cb = onEvent_;  // the callback may replace itself
      cb(SkeletonEvent{anim->name, def.name, key.time, key.intValue, key.floatValue, key.stringValue});
      if (generation != generation_) return false;
    }
  }
  return true;
}

bool AnimationState::FireComplete() {
  const std::uint64_t generation = generation_;
  // A callback may start another animation: the name stays with the rig's
  // data, which `keep` holds for as long as the callbacks run.
  const std::shared_ptr<const SkeletonData> keep = data_;
  const std::string& name = current_->name;
  const int loops = loop_ ? loops_ : 1;
  if (onComplete_) {
    auto cb = onComplete_;  // the callback may replace itself
    cb(name, loops);
    if (generation != generation_) return false;
  }
  if (entryComplete_) {
    auto cb = entryComplete_;  // the callback may start another animation and drop its own slot
    cb(name, loops);
    if (generation != generation_) return false;
  }
  return true;
}

}  // namespace lp
