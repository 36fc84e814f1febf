#pragma once
// Shared set-up of the fryer and oven tests: the step-view fixture with the
// view opened the way the sequencer opens it (with an end record of the test's
// choosing), and taps and drags through the real event system at 1/60 s frames.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/StepViewFixture.h"

namespace lp::test {

class PotViewTest : public StepViewFixture {
 protected:
  using StepViewFixture::StepsOf;
  static Vec2 At(GameObject* o) { return ToDesign(o->position()); }

  // Shows the view `key` and hands it `steps` of `kind` with an end record of `endId` (0: none).
  template <typename View>
  View* OpenView(const std::string& key, int dishId, int kind, std::vector<StepData> steps, int endId) {
    StepViewArgs args;
    args.kind = kind;
    args.dish = Dish(dishId);
    args.steps = std::move(steps);
    args.hasEnd = endId != 0;
    args.end.EndId = endId;
    return OpenStepView<View>(key, args);
  }

  void Swipe(Vec2 from, Vec2 to, int frames = 10) { StepViewFixture::Swipe(from, to, frames); }
  void TapOn(GameObject* o) {
    Tap(At(o));
    Frames(1);
  }
};

}  // namespace lp::test
