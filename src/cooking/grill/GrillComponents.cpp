/*
 * Registers the skewer, the kebab plate grid and the grill under their class names; the two step
 * views are not registered here.
 */
#include "cooking/StationComponents.h"
#include "cooking/grill/GrillComponent.h"
#include "cooking/grill/KebabDropFoodItemGrid.h"
#include "cooking/grill/PegwoodItem.h"
#include "engine/scene/ComponentRegistry.h"

namespace lp {

void RegisterGrillComponents() {
  RegisterPlainComponentType<PegwoodItem>("PegwoodItem");
  RegisterPlainComponentType<KebabDropFoodItemGrid>("KebabDropFoodItemGrid");
  RegisterPlainComponentType<GrillComponent>("GrillComponent");
}

}  // namespace lp
