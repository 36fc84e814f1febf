#include "cooking/StationComponents.h"
#include "cooking/pot/CookPotItem.h"
#include "engine/scene/ComponentRegistry.h"

namespace lp {

void RegisterPotComponents() { RegisterPlainComponentType<CookPotItem>("CookPotItem"); }

}  // namespace lp
