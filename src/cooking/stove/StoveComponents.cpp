/*
 * Makes the stove's three component types known to the component registry, each under a string
 * equal to its class name.
 */
#include "cooking/StationComponents.h"
#include "cooking/stove/MixingBowl.h"
#include "cooking/stove/NoodlePress.h"
#include "cooking/stove/WokBoard.h"
#include "engine/scene/ComponentRegistry.h"

namespace lp {

void RegisterStoveComponents() {
  RegisterPlainComponentType<WokBoard>("WokBoard");
  RegisterPlainComponentType<MixingBowl>("MixingBowl");
  RegisterPlainComponentType<NoodlePress>("NoodlePress");
}

}  // namespace lp
