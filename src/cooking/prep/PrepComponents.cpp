/*
 * Registers seven prep component types with the component registry, each under a string equal to
 * its class name. The strings are separate literals, so renaming a class leaves the name it is
 * registered under unchanged until its string is edited too.
 */
#include "cooking/StationComponents.h"
#include "cooking/prep/ChopLineTips.h"
#include "cooking/prep/ChopPlate.h"
#include "cooking/prep/ChoppingArea.h"
#include "cooking/prep/ChoppingDropItem.h"
#include "cooking/prep/ChoppingComponent.h"
#include "cooking/prep/DropChopItem.h"
#include "cooking/prep/TrayContainer.h"
#include "engine/scene/ComponentRegistry.h"

namespace lp {

void RegisterPrepComponents() {
  RegisterPlainComponentType<ChoppingComponent>("ChoppingComponent");
  RegisterPlainComponentType<ChopPlate>("ChopPlate");
  RegisterPlainComponentType<DropChopItem>("DropChopItem");
  RegisterPlainComponentType<ChopLineTips>("ChopLineTips");
  RegisterPlainComponentType<ChoppingDropItem>("ChoppingDropItem");
  RegisterPlainComponentType<ChoppingArea>("ChoppingArea");
  RegisterPlainComponentType<TrayContainer>("TrayContainer");
}

}  // namespace lp
