#pragma once
// One tutorial step (table T_Guide).
#include <cstdint>
#include <string>

namespace lp {

struct GuideData {
  int32_t Id = 0;      // step number, from 1
  std::string View;    // object name of the view holding the control (no "(Clone)")
  std::string Follow;  // child names from the view's root to the control, joined by "&"
};

}  // namespace lp
