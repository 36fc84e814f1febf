#pragma once
// Cuts food pictures into tiles for the chopping board.
#include "engine/scene/Component.h"

namespace lp {

class CutTextureComponent : public Component {
 public:
  static CutTextureComponent* Instan;
  void Awake() override { Instan = this; }
  void OnDestroy() override {
    if (Instan == this) Instan = nullptr;
  }
};

}  // namespace lp
