#pragma once
// The sprite atlases, loaded at start.
#include <string>

#include "engine/scene/Component.h"

namespace lp {

struct Sprite;

class SpriteAssestComponent : public Component {
 public:
  static SpriteAssestComponent* Instan;
  void Awake() override { Instan = this; }
  // The loading atlas's sprites in turn.
  const Sprite* GetLoadingSprite();
  int index = 0;
  void OnDestroy() override {
    if (Instan == this) Instan = nullptr;
  }
};

}  // namespace lp
