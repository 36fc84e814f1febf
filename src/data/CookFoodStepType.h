#pragma once
// The fourteen cooking kinds. A dish's `Step` string lists them in cooking
// order; a step record's `StepOrder` names the kind it belongs to. Kinds 1, 13
// and 14 share the chopping-board view.
#include <cstdint>

namespace lp {

enum class CookFoodStepType : int32_t {
  Chop = 1,
  StirFry = 2,
  ManualStirring = 3,
  kebab = 4,
  Barbecue = 5,
  BlenderStirring = 6,
  Bake = 7,
  PacketStuffing = 8,
  Fried = 9,
  Cook = 10,
  PressureNoodle = 11,
  Frozen = 12,
  Grater = 13,
  Peel = 14,
};

constexpr int32_t kFirstCookFoodStepType = 1;
constexpr int32_t kLastCookFoodStepType = 14;

constexpr bool IsCookFoodStepType(int32_t kind) {
  return kind >= kFirstCookFoodStepType && kind <= kLastCookFoodStepType;
}

}  // namespace lp
