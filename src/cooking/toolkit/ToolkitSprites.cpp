/*
 * Finds pictures through the shared SpriteAssestComponent, allowing for its instance being null.
 */
#include "cooking/toolkit/ToolkitSprites.h"

#include "engine/resources/Sprites.h"
#include "shell/SpriteAssestComponent.h"

namespace lp {

const Sprite* ToolkitSprites::ChopFoodItem(int32_t foodItemId) {
  auto* atlases = SpriteAssestComponent::Instan;
  return atlases ? atlases->GetChopFoodItemSprite(foodItemId) : nullptr;
}

const Sprite* ToolkitSprites::Dish(const std::string& iconName) {
  auto* atlases = SpriteAssestComponent::Instan;
  // Without the component a dish is still looked up by name in Sprites, whereas chopped food gives
  // null.
  return atlases ? atlases->GetFootSprite(iconName) : Sprites::Get().Find(iconName);
}

}  // namespace lp
