#pragma once
// The oven's progress, apart from any scene object: while baking, every full
// second adds 10; the food takes its baked look at 80 and is done at 100, so a
// bake lasts ten seconds.
#include "cooking/toolkit/StepRecordPlayer.h"

namespace lp {

class BakeBar : public TimedProgress {
 public:
  static constexpr int kSecondStep = 10;
  static constexpr int kBakedLook = 80;

  BakeBar() { step = kSecondStep; }

  struct Reached {
    bool baked = false;  // the food looks baked now
    bool done = false;
  };
  Reached Advance(float dt) {
    Reached reached;
    if (!TimedProgress::Advance(dt)) return reached;
    reached.baked = value == kBakedLook;
    reached.done = Full();
    return reached;
  }
};

}  // namespace lp
