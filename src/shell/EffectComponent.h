#pragma once
// Particle effects from the pool.
#include "engine/scene/Component.h"

namespace lp {

class EffectComponent : public Component {
 public:
  static EffectComponent* Instan;
  void Awake() override { Instan = this; }
  void OnDestroy() override {
    if (Instan == this) Instan = nullptr;
  }
};

}  // namespace lp
