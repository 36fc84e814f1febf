#pragma once
// A progress bar from 0 that gains a fixed step once per full second of
// accumulated frame time (the fryer's 5, the oven's 10). Only what the frames
// feed it counts: a paused mini-game simply stops feeding it.
namespace lp {

class SecondsBar {
 public:
  explicit SecondsBar(int step) : step_(step) {}

  void ResetBar() {
    value = 0;
    timer = 0;
  }
  // Adds `dt` seconds; true when a full second stepped the bar.
  bool Advance(float dt) {
    timer += dt;
    if (timer < 1.0f) return false;
    timer = 0;
    value += step_;
    return true;
  }

  int value = 0;
  float timer = 0;  // seconds since the bar last stepped

 private:
  int step_;
};

}  // namespace lp
