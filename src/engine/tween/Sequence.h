#pragma once
// A timeline of tweens and callbacks, itself a tween (so it has loops, a delay,
// an ease, a target and callbacks of its own).
//
// Building (before the sequence starts; later additions are refused with a warning):
//   Append(t)            t starts where the timeline currently ends
//   Join(t)              t starts together with the element added last
//   Insert(time, t)      t starts at `time` seconds
//   AppendInterval(s)    the timeline grows by s seconds of nothing
//   AppendCallback(fn) / InsertCallback(time, fn)
//   Prepend(t) / PrependInterval(s)   everything moves later by t's length or s
// A nested tween occupies its own delay plus duration x loops; configure it
// before adding it (endless loops are not allowed inside and count as one).
// The sequence owns its tweens: they leave the manager's list and are driven only
// by the sequence. A nested tween reads its start values when the timeline first
// reaches it; later passes of the sequence replay the same values.
//
// Order: elements run in timeline order, ties in the order they were added, so a
// tween that follows another on the same property starts from where that one ended
// even when one Tick jumps over both. Callbacks fire once per forward pass (not
// on a Yoyo return pass). A sequence eases its timeline with Linear by default;
// Incremental loops play like Restart for a sequence.
#include <vector>

#include "engine/tween/Tween.h"

namespace lp {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence final : public Tween {
 public:
  // A new empty sequence registered with the current TweenManager.
  static SequencePtr Create();
  // Only Create makes sequences (the key keeps the constructor out of other hands).
  class Key {
    friend class Sequence;
    Key() = default;
  };
  explicit Sequence(Key);
  ~Sequence() override;

  SequencePtr Append(TweenPtr tween);
  SequencePtr Join(TweenPtr tween);
  SequencePtr Insert(float time, TweenPtr tween);
  SequencePtr Prepend(TweenPtr tween);
  SequencePtr AppendInterval(float seconds);
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(TweenCallback fn);
  SequencePtr InsertCallback(float time, TweenCallback fn);

  // The Tween setters, returning the sequence.
  SequencePtr SetEase(Ease ease) { Tween::SetEase(ease); return Self(); }
  SequencePtr SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return Self(); }
  SequencePtr SetDelay(float seconds) { Tween::SetDelay(seconds); return Self(); }
  SequencePtr SetTarget(GameObject* target) { Tween::SetTarget(target); return Self(); }
  SequencePtr SetId(std::string id) { Tween::SetId(std::move(id)); return Self(); }
  SequencePtr SetId(int id) { Tween::SetId(id); return Self(); }
  SequencePtr OnStart(TweenCallback fn) { Tween::OnStart(std::move(fn)); return Self(); }
  SequencePtr OnUpdate(TweenCallback fn) { Tween::OnUpdate(std::move(fn)); return Self(); }
  SequencePtr OnStepComplete(TweenCallback fn) { Tween::OnStepComplete(std::move(fn)); return Self(); }
  SequencePtr OnComplete(TweenCallback fn) { Tween::OnComplete(std::move(fn)); return Self(); }
  SequencePtr OnKill(TweenCallback fn) { Tween::OnKill(std::move(fn)); return Self(); }

  // Elements on the timeline (tweens, callbacks and the trailing interval excluded).
  size_t ElementCount() const { return items_.size(); }

 protected:
  void ApplyEased(float e, int loop, bool backward) override;
  void BeginLoop(int loop) override;
  void SnapToEnd(int lastLoop) override;
  void OnDie() override;
  void ReleaseCallbacks() override;

 private:
  struct Item {
    float start = 0;     // seconds on the timeline (a tween's own delay included)
    float length = 0;    // seconds it occupies after start (0 for callbacks)
    TweenPtr tween;      // or
    TweenCallback callback;
    bool done = false;   // finished (or fired) in the current pass
  };
  SequencePtr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
  bool CanEdit(const char* what) const;
  bool Adoptable(const TweenPtr& tween) const;
  void Place(Item item, bool beforeTies);
  void AddTween(float at, TweenPtr tween, bool beforeTies);
  void ShiftAll(float seconds);
  // Moves the playhead to pos (seconds), touching only elements it crosses.
  void MoveTo(float pos, bool forwardPass);
  void UpdateItem(Item& item, float lo, float hi, float pos, bool forwardPass);
  void Rewind();

  std::vector<Item, recycling::Allocator<Item>> items_;  // sorted by start; ties keep insertion order
  float lastAddedStart_ = 0;
  float playhead_ = 0;
  bool silent_ = false;  // snapping to the end: no element callbacks
};

}  // namespace lp
