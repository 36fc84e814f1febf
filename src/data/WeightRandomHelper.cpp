/*
 * Seeds each turntable draw from the system without a root seed, else from one generator kept
 * between calls.
 */
#include "data/WeightRandomHelper.h"

#include "engine/core/RandomSeeds.h"

namespace lp {

int32_t WeightRandomHelper::GetRandomSpeed() { return static_cast<int32_t>(RandomSeeds::FromSystem()); }

int32_t WeightRandomHelper::NextSeed() {
  if (!RandomSeeds::Root()) return GetRandomSpeed();
  static SeededGenerator seeds{"turntable"};
  return static_cast<int32_t>(seeds.get()());
}

}  // namespace lp
