#pragma once
// One sound (table T_Sound). The clip is the resource "Sound/" + name; the
// sound service loads it on first use and keeps it.
#include <cstdint>
#include <string>

namespace lp {

struct SoundData {
  int32_t Id = 0;
  std::string name;  // clip resource name under "Sound/"
  std::string sum;   // carried, not used
};

}  // namespace lp
