#pragma once
// The finished product of one cooking kind of one dish (table T_End). Its
// picture (EndSprite) is the food item sprite of EndId, looked up by the
// sprite service.
#include <cstdint>

namespace lp {

struct StepEndData {
  int32_t Id = 0;
  int32_t MenuId = 0;  // carried, not used
  int32_t EndId = 0;   // food item id of the product
};

}  // namespace lp
