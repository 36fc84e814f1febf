#pragma once
// When, in seconds of play, each dish was first unlocked and first cooked:
// how long a run took to open the menu, for the bot's summary at exit.
#include <map>
#include <string>

namespace lp::app {

class ProgressTimeline {
 public:
  // Looks at the player's bag once per second of play.
  void AfterFrame(double playSeconds);
  const std::map<int, double>& unlockedAt() const { return unlockedAt_; }
  const std::map<int, double>& firstCookedAt() const { return firstCookedAt_; }
  // {"unlockedAt":{"2":95},"firstCookedAt":{"1":30}}, seconds rounded to whole ones.
  std::string Json() const;

 private:
  double nextLook_ = 0;
  std::map<int, double> unlockedAt_, firstCookedAt_;
};

}  // namespace lp::app
