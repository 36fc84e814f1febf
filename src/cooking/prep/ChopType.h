#pragma once
// The direction of one cut on the chopping board. A horizontal cut is a
// horizontal swipe along a horizontal guide (a "line"); a vertical cut is a
// vertical swipe along a vertical guide (a "row").
#include <cstdint>

namespace lp {

enum class ChopType : int32_t {
  None = 0,
  Horizontal = 1,
  Vertical = 2,
};

}  // namespace lp
