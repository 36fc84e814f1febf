/*
 * Plays tweens and callbacks from a list sorted by start time. The building calls turn each
 * addition into an Item with an absolute start and length and extend the duration; they work only
 * until the sequence starts. During play the base class eases the progress and calls ApplyEased,
 * which moves the playhead, and UpdateItem then starts, renders or completes what the move
 * touched. Between loops the done flags are cleared and, except for Yoyo, the elements are put
 * back to their start. Element callbacks can kill the sequence mid-move, so alive_ is checked
 * again after they run.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenManager.h"

namespace lp {
namespace {
// NaN, infinity and negative times all become 0, which keeps the list sortable and the duration
// finite.
float NonNegative(float s) { return std::isfinite(s) && s > 0 ? s : 0.0f; }
}  // namespace

Sequence::Sequence(Key) : Tween(0) { ease_ = Ease::Linear; }

SequencePtr Sequence::Create() {
  SequencePtr s = MakeTween<Sequence>(Key{});
  TweenManager::Register(s);
  return s;
}

// Elements may outlive the sequence if someone else holds a pointer to them. Their raw parent_
// must be cleared, because IsPlaying follows it.
Sequence::~Sequence() {
  for (auto& item : items_)
    if (item.tween) item.tween->parent_ = nullptr;
}

// ---------------------------------------------------------------- building

bool Sequence::CanEdit(const char* what) const {
  // MoveTo holds a fixed count and references into items_ while callbacks run; an insertion at
  // that point could invalidate them.
  if (alive_ && !started_) return true;
  log::Warn("Sequence: {} refused, the sequence has already started or ended", what);
  return false;
}

bool Sequence::Adoptable(const TweenPtr& tween) const {
  if (!tween) {
    log::Warn("Sequence: cannot add an empty tween");
    return false;
  }
  // Walks up through the enclosing sequences too, since adding an ancestor would create an
  // ownership cycle and an endless parent chain.
  for (const Sequence* s = this; s; s = s->parent_)
    if (s == tween.get()) {
      log::Warn("Sequence: cannot add a sequence to itself");
      return false;
    }
  if (tween->parent_ || tween->started_ || !tween->alive_) {
    log::Warn("Sequence: a tween that is nested elsewhere, started or ended cannot be added");
    return false;
  }
  return true;
}

void Sequence::Place(Item item, bool beforeTies) {
  auto byStart = [](const Item& a, const Item& b) { return a.start < b.start; };
  // With starts 0, 1, 1, 2 and a new item at 1, lower_bound inserts at index 1 and upper_bound at
  // index 3.
  auto at = beforeTies ? std::lower_bound(items_.begin(), items_.end(), item, byStart)
                       : std::upper_bound(items_.begin(), items_.end(), item, byStart);
  items_.insert(at, std::move(item));
}

void Sequence::AddTween(float at, TweenPtr tween, bool beforeTies) {
  if (tween->loops_ < 0) {
    log::Warn("Sequence: an endless tween inside a sequence plays once");
    tween->loops_ = 1;
  }
  tween->parent_ = this;
  Item item;
  // The delay becomes part of the position. Adding at 2 with delay 0.5, duration 1 and 3 loops
  // gives start 2.5, length 3 and a timeline end of 5.5.
  item.start = at + tween->delay_;
  item.length = tween->PlacementLength() - tween->delay_;
  duration_ = std::max(duration_, at + tween->PlacementLength());
  item.tween = std::move(tween);
  // Stored without the delay, so a joined tween lines up with the slot and not with the delayed
  // start.
  lastAddedStart_ = at;
  Place(std::move(item), beforeTies);
}

void Sequence::ShiftAll(float seconds) {
  for (auto& item : items_) item.start += seconds;
  duration_ += seconds;
  lastAddedStart_ += seconds;
}

SequencePtr Sequence::Append(TweenPtr tween) {
  if (CanEdit("Append") && Adoptable(tween)) AddTween(duration_, std::move(tween), false);
  return Self();
}

SequencePtr Sequence::Join(TweenPtr tween) {
  if (CanEdit("Join") && Adoptable(tween)) AddTween(lastAddedStart_, std::move(tween), false);
  return Self();
}

SequencePtr Sequence::Insert(float time, TweenPtr tween) {
  if (CanEdit("Insert") && Adoptable(tween)) AddTween(NonNegative(time), std::move(tween), false);
  return Self();
}

SequencePtr Sequence::Prepend(TweenPtr tween) {
  if (CanEdit("Prepend") && Adoptable(tween)) {
    // Room is made first, then the tween takes the gap at 0. It goes before ties so that it also
    // precedes a zero-length neighbour.
    ShiftAll(tween->PlacementLength());
    AddTween(0, std::move(tween), true);
  }
  return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
  if (CanEdit("AppendInterval")) duration_ += NonNegative(seconds);
  return Self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
  if (CanEdit("PrependInterval")) ShiftAll(NonNegative(seconds));
  return Self();
}

SequencePtr Sequence::AppendCallback(TweenCallback fn) { return InsertCallback(duration_, std::move(fn)); }

SequencePtr Sequence::InsertCallback(float time, TweenCallback fn) {
  if (!CanEdit("InsertCallback")) return Self();
  Item item;
  item.start = NonNegative(time);
  item.callback = std::move(fn);
  duration_ = std::max(duration_, item.start);
  // A Join after a callback starts at the callback's time.
  lastAddedStart_ = item.start;
  Place(std::move(item), false);
  return Self();
}

// ---------------------------------------------------------------- playing

void Sequence::ApplyEased(float e, int loop, bool backward) { MoveTo(e * duration_, !backward); }

void Sequence::MoveTo(float pos, bool forwardPass) {
  float lo = std::min(playhead_, pos), hi = std::max(playhead_, pos);
  // This is the actual direction of the playhead, which an overshooting ease can reverse even in a
  // forward pass. Moving back visits the items in reverse, so the earliest one writes a shared
  // property last.
  bool forward = pos >= playhead_;
  playhead_ = pos;
  size_t n = items_.size();
  for (size_t k = 0; k < n && alive_; ++k) UpdateItem(items_[forward ? k : n - 1 - k], lo, hi, pos, forwardPass);
}

void Sequence::UpdateItem(Item& item, float lo, float hi, float pos, bool forwardPass) {
  if (!item.tween) {  // a callback
    if (forwardPass && !item.done && pos >= item.start) {
      // Marked before the call and also when silent, so the callback counts as fired for this
      // pass.
      item.done = true;
      if (!silent_ && item.callback) item.callback();
    }
    return;
  }
  Tween& t = *item.tween;
  float end = item.start + item.length;
  if (!t.alive_ || item.start > hi || end < lo) return;  // not crossed by this move
  if (!t.started_ && pos < item.start) return;
  // Only this element ends, without callbacks; the rest of the timeline goes on.
  if (t.TargetGone()) { t.Die(false); return; }
  if (!t.started_) {
    t.StartNested(!silent_);
    if (!alive_ || !t.alive_) return;
  }
  // Clamping lets a move that jumps over the whole element still render its final state.
  t.RenderNested(Clamp(pos - item.start, 0, item.length), !silent_);
  if (forwardPass && !item.done && pos >= end && alive_ && t.alive_) {
    item.done = true;
    // Called in place and not through FireOnce, so it can fire again in the next pass. The element
    // stays alive for replays.
    if (!silent_ && t.onComplete_) t.onComplete_();
  }
}

void Sequence::BeginLoop(int loop) {
  for (auto& item : items_) item.done = false;
  // A Yoyo pass continues from where the playhead stands, so nothing is reset.
  if (loopType_ != LoopType::Yoyo) Rewind();
}

// Puts every started element back to its start, latest first, so the earliest
// element's start value is what remains.
void Sequence::Rewind() {
  for (size_t k = items_.size(); k-- > 0;) {
    Tween* t = items_[k].tween.get();
    if (t && t->alive_ && t->started_ && !t->TargetGone()) t->RenderNested(0, false);
  }
  playhead_ = 0;
}

void Sequence::SnapToEnd(int lastLoop) {
  // Elements still start and render, but their own callbacks stay quiet during the jump.
  silent_ = true;
  Render(duration_, lastLoop);
  silent_ = false;
}

void Sequence::OnDie() {
  // Nested tweens end without their onKill; alive_ is already false here, so a repeated Die does
  // nothing.
  for (auto& item : items_)
    if (item.tween) item.tween->Die(false);
}

// Recursive, so closures that hold tween pointers cannot keep a nested tree alive through a
// reference cycle.
void Sequence::ReleaseCallbacks() {
  Tween::ReleaseCallbacks();
  for (auto& item : items_) {
    item.callback = nullptr;
    if (item.tween) item.tween->ReleaseCallbacks();
  }
}

}  // namespace lp
