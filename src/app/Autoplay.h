#pragma once
// The autoplay bot: plays through the same pointer input path as a person,
// deciding from what is on screen. Each frame it either continues a gesture in
// flight (a tap, a drag, a swipe) or looks at the top of the screen and picks
// the next gesture from the skill of the view it sees. Skills live beside the
// game, never inside its logic; each mini-game teaches the bot its own skill.
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lp {
class Engine;
class GameObject;
}

namespace lp::app {

class Autoplay;

// A skill looks at its view and queues at most one gesture; true when it acted.
using BotSkill = std::function<bool(Autoplay& bot, GameObject& view)>;

class Autoplay {
 public:
  Autoplay(Engine& engine, unsigned seed);
  // Called once per frame before the step.
  void Tick(float dt);

  // Gestures, in design pixels (origin top left), sent over the next frames.
  void Tap(Vec2 p);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.5f);
  // One press that moves through every point in turn, `secondsPerLeg` per leg, then lifts.
  void DragPath(const std::vector<Vec2>& points, float secondsPerLeg = 0.1f);
  void Swipe(Vec2 from, Vec2 to, float seconds = 0.25f) { Drag(from, to, seconds); }
  void Wait(float seconds) { waitLeft_ = std::max(waitLeft_, seconds); }
  // The design-space centre of an object, when it is live and on screen.
  static std::optional<Vec2> CenterOf(const GameObject* o);
  bool TapObject(const GameObject* o);
  // True when the object is what a finger at its centre would touch: it is
  // live, on screen, facing the player, and nothing covers it.
  bool Touchable(const GameObject* o);
  // True once a popup body has finished popping open or shrinking away (its
  // scale is back at 1; no body, nothing to wait for). A tap on a button that
  // is still growing can miss: the button moves between press and release.
  static bool Settled(const GameObject* body);
  bool busy() const { return !steps_.empty() || waitLeft_ > 0; }
  std::mt19937& rng() { return rng_; }
  Engine& engine() { return engine_; }

  // Skills by view object name (without "(Clone)"); the topmost live view that has one acts.
  static void RegisterSkill(const std::string& viewName, BotSkill skill);
  // A short account of what the bot did, for the summary at exit.
  std::string Summary() const;
  int actions() const { return actions_; }
  // What the bot remembers between decisions, by name (what a skill tried and
  // when, in seconds of play); each bot starts with an empty memory.
  float Recall(const std::string& key, float otherwise) const {
    auto it = memory_.find(key);
    return it == memory_.end() ? otherwise : it->second;
  }
  void Remember(const std::string& key, float value) { memory_[key] = value; }
  // Different for every bot made in this process: skills that keep richer
  // state of their own start it afresh for a new bot.
  unsigned serial() const { return serial_; }
  // Seconds of play the bot has seen.
  float playTime() const { return playTime_; }

 private:
  void Decide();
  struct Step { int kind; Vec2 pos; };  // 0 down, 1 move, 2 up
  Engine& engine_;
  std::mt19937 rng_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  float waitLeft_ = 0;
  float idle_ = 0;
  int actions_ = 0;
  float playTime_ = 0;
  std::map<std::string, float> memory_;
  unsigned serial_ = NextSerial();
  static unsigned NextSerial() {
    static unsigned next = 0;
    return ++next;
  }
};

}  // namespace lp::app
