/*
 * Steps the fryer's bar with heat time and reports, on the frame the value changes, which of its
 * three points it has just met.
 */
#include "cooking/pot/FryingBar.h"

namespace lp {

void FryingBar::Reset(int32_t opportunity) {
  TimedProgress::Reset();
  plateShow_Opportunity = opportunity == 0 ? kDefaultPlateAt : opportunity;
}

FryingBar::Reached FryingBar::Advance(float dt) {
  Reached reached;
  if (!TimedProgress::Advance(dt)) return reached;
  reached.plate = value == plateShow_Opportunity;
  reached.shake = value == TipsShowOpportunity;
  reached.done = Full();
  return reached;
}

}  // namespace lp
