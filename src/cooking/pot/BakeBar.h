#pragma once
// The oven's progress, apart from any scene object: while baking, every full
// second adds 10; the food takes its baked look at 80 and is done at 100, so a
// bake lasts ten seconds.
#include "cooking/toolkit/SecondsBar.h"

namespace lp {

class BakeBar : public SecondsBar {
 public:
  static constexpr int kStep = 10;
  static constexpr int kBakedLook = 80;
  static constexpr int kFull = 100;

  BakeBar() : SecondsBar(kStep) {}

  struct Reached {
    bool baked = false;  // the food looks baked now
    bool done = false;
  };
  Reached Advance(float dt) {
    Reached reached;
    if (!SecondsBar::Advance(dt)) return reached;
    reached.baked = value == kBakedLook;
    reached.done = value == kFull;
    return reached;
  }
};

}  // namespace lp
