#pragma once
// One video-earned dish's progress: videos watched toward it, videos needed,
// when the last one was watched and whether the reward was claimed.
#include <cstdint>

namespace lp {

struct FreeFoodItemInfo {
  int32_t FoodId = 0;
  int32_t Count = 0;       // videos watched so far
  int32_t LimitCount = 0;  // videos needed
  int64_t LastReciveTimer = 0;  // Unix seconds of the last watched video; 0 at first
  bool HadRecive = false;  // the reward was claimed
  bool CanRecive() const { return !HadRecive && Count >= LimitCount; }
  bool operator==(const FreeFoodItemInfo&) const = default;
};

}  // namespace lp
