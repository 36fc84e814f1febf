#pragma once
// Runs every top-level tween once per frame, on scene time (tweens keep running
// while their object is inactive; they stop only with Kill, Pause or the death
// of a bound object).
//
// One manager is current at a time: a new manager makes itself current, and the
// Engine (or a test) may set another. Tween factories register with the current
// one. The manager is a frame service: add it to the scene with scene.AddService.
//
// Per Tick: tweens made since the last Tick join first (so a tween made during a
// Tick waits for the next one), then every tween advances by dt in the order it
// was made, then finished, killed and nested tweens leave the list. In steady
// state a Tick allocates nothing: both lists keep their capacity.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace lp {

class TweenManager final : public FrameService {
 public:
  // Tweens run after physics-like services of lower order, before drawing.
  static constexpr int kOrder = 0;

  TweenManager();
  ~TweenManager() override;  // drops every tween without callbacks
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager* Current();
  static void SetCurrent(TweenManager* manager);
  // Hands a new tween to the current manager; logs a warning when there is none
  // (the tween then never plays).
  static void Register(const TweenPtr& tween);

  void Tick(float dt) override;
  int Order() const override { return kOrder; }

  void Add(TweenPtr tween);
  // Kills every top-level tween (complete = true completes them first).
  void KillAll(bool complete = false);
  // Kills the top-level tweens bound to `target`; returns how many.
  int Kill(const GameObject* target, bool complete = false);
  // Kills the top-level tweens whose id is `id`; returns how many.
  int KillById(std::string_view id, bool complete = false);
  // Top-level tweens alive and not paused.
  int CountPlaying() const;
  // Top-level tweens alive (paused ones included).
  int CountActive() const;
  // Pre-sizes the lists for `count` simultaneous tweens.
  void Reserve(size_t count);

 private:
  template <typename Pick>
  int KillWhere(Pick pick, bool complete);
  void MergePending();
  void DropFinished();

  std::vector<TweenPtr> running_;
  std::vector<TweenPtr> pending_;  // made since the last Tick
  bool ticking_ = false;
};

}  // namespace lp
