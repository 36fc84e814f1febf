#pragma once
// Screenshot sharing.
#include "engine/scene/Component.h"

namespace lp {

class ShareComponent : public Component {
 public:
  static ShareComponent* Instan;
  void Awake() override { Instan = this; }
  void OnDestroy() override {
    if (Instan == this) Instan = nullptr;
  }
};

}  // namespace lp
