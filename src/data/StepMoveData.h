#pragma once
// The icon of a cooking kind in the step sequencer (table T_Move): ids 1..14
// are the kinds, 15..18 the packet-stuffing icons of dishes 6, 4, 15 and 13.
#include <cstdint>
#include <string>

namespace lp {

struct StepMoveData {
  int32_t Id = 0;
  std::string MoveName;  // carried, not used
  std::string Icon;      // sprite in "Texture/StepMoveIcon_Texture"
};

}  // namespace lp
