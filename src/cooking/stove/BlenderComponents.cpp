/*
 * Registers BlenderComponent and BlendStirMoveFoodItem with the component registry, each under a
 * string equal to its class name.
 */
#include "cooking/StationComponents.h"
#include "cooking/stove/BlendStirMoveFoodItem.h"
#include "cooking/stove/BlenderComponent.h"
#include "engine/scene/ComponentRegistry.h"

namespace lp {

void RegisterBlenderComponents() {
  RegisterPlainComponentType<BlenderComponent>("BlenderComponent");
  RegisterPlainComponentType<BlendStirMoveFoodItem>("BlendStirMoveFoodItem");
}

}  // namespace lp
