/*
 * Registers CookPotItem and FreezerHandle as plain component types, each under a string equal to
 * its class name.
 */
#include "cooking/StationComponents.h"
#include "cooking/pot/CookPotItem.h"
#include "cooking/pot/FreezerHandle.h"
#include "engine/scene/ComponentRegistry.h"

namespace lp {

void RegisterPotComponents() {
  RegisterPlainComponentType<CookPotItem>("CookPotItem");
  RegisterPlainComponentType<FreezerHandle>("FreezerHandle");
}

}  // namespace lp
