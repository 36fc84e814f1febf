#pragma once
// The state of one day of the seven-day sign-in calendar.

namespace lp {

enum class SignType : int {
  NotAchieve = 1,  // a later day: not yet claimable
  Achieve = 2,     // the day that can be claimed now
  Signed = 3,      // already claimed
};

const char* SignTypeName(SignType type);

}  // namespace lp
