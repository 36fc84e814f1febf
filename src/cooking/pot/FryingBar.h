#pragma once
// The deep fryer's progress, apart from any scene object: while the heat is
// on, every full second of frame time adds 5 to a bar that runs to 100. Three
// values of the bar matter: the point where the plate of raw pieces comes
// (the first record's Opportunity, 20 when that is 0), 40 (from where on the
// basket may be shaken) and 100 (fried).
#include <cstdint>

#include "cooking/toolkit/StepRecordPlayer.h"

namespace lp {

class FryingBar : public TimedProgress {
 public:
  static constexpr int TipsShowOpportunity = 40;
  static constexpr int kDefaultPlateAt = 20;

  // What the value just reached.
  struct Reached {
    bool plate = false;  // the plate of raw pieces comes
    bool shake = false;  // shaking becomes possible (its hint shows)
    bool done = false;   // fried
  };

  // A new frying: bar 0, the plate due at `opportunity` (0 means the default).
  void Reset(int32_t opportunity);
  // Adds `dt` seconds of heat; a full second steps the bar.
  Reached Advance(float dt);
  // Shaking counts only past 40 and past the plate's point.
  bool CanShake() const { return value > TipsShowOpportunity && value > plateShow_Opportunity; }

  int plateShow_Opportunity = kDefaultPlateAt;
};

}  // namespace lp
