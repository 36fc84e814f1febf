#pragma once
// One sector of the lucky turntable: where the wheel may stop for it, how
// likely it is drawn and what it pays.
#include <cstdint>
#include <vector>

namespace lp {

struct TurntableEulangleLimitInfo {
  int32_t Max = 0;            // upper end of the stop angle, degrees, exclusive
  int32_t Min = 0;            // lower end, inclusive (negative = clockwise on screen)
  int32_t Weight = 0;         // draw weight
  int32_t ReviveGoldNum = 0;  // gold won; 0 means a free turn

  TurntableEulangleLimitInfo() = default;
  TurntableEulangleLimitInfo(int32_t min, int32_t max, int32_t weight, int32_t gold)
      : Max(max), Min(min), Weight(weight), ReviveGoldNum(gold) {}
  bool operator==(const TurntableEulangleLimitInfo&) const = default;
};

// The five sectors of the wheel, in this order. The wheel picture is drawn so
// that a rotation inside [Min, Max) of a sector puts that sector under the
// pointer; the picture's layout is documented with the art.
inline std::vector<TurntableEulangleLimitInfo> TurntableSectors() {
  return {
      {-288, -219, 20, 10},
      {-216, -147, 15, 30},
      {-144, -74, 10, 50},
      {-72, -4, 5, 200},
      {-360, -297, 50, 0},
  };
}

}  // namespace lp
