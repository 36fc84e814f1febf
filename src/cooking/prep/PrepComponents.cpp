#include "cooking/StationComponents.h"
#include "cooking/prep/ChopLineTips.h"
#include "cooking/prep/ChopPlate.h"
#include "cooking/prep/ChoppingComponent.h"
#include "cooking/prep/DropChopItem.h"
#include "engine/scene/ComponentRegistry.h"

namespace lp {

void RegisterPrepComponents() {
  RegisterPlainComponentType<ChoppingComponent>("ChoppingComponent");
  RegisterPlainComponentType<ChopPlate>("ChopPlate");
  RegisterPlainComponentType<DropChopItem>("DropChopItem");
  RegisterPlainComponentType<ChopLineTips>("ChopLineTips");
}

}  // namespace lp
