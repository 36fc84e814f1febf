#pragma once
// The popup fixture for the receive-gold popup and the lucky turntable, with
// the device clock's current time at hand.
#include <cstdint>

#include "player/SystemTimeHelper.h"
#include "support/PopupFixture.h"

namespace lp::test {

class RewardsFixture : public PopupFixture {
 protected:
  const char* ShotsVariable() const override { return "LP_REWARDS_SHOTS"; }
  int64_t Now() { return SystemTimeHelper::DeviceNow(); }
  // A time stamp the game wrote a moment ago.
  bool JustNow(int64_t stamp) {
    int64_t now = Now();
    return stamp <= now && stamp >= now - 2;
  }
};

}  // namespace lp::test
