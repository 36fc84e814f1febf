#include "shell/SpriteAssestComponent.h"

#include "engine/resources/Sprites.h"

namespace lp {
SpriteAssestComponent* SpriteAssestComponent::Instan = nullptr;

const Sprite* SpriteAssestComponent::GetLoadingSprite() {
  auto& list = Sprites::Get().AtlasSprites("Texture/LoadingItem_Texture");
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(index++) % list.size()];
}
}  // namespace lp
