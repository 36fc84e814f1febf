#pragma once
// Swipe gestures over the interface.
#include "engine/scene/Component.h"

namespace lp {

class GesturesTool : public Component {
 public:
  static GesturesTool* Instan;
  void Awake() override { Instan = this; }
  void OnDestroy() override {
    if (Instan == this) Instan = nullptr;
  }
};

}  // namespace lp
