#pragma once
// The network time request.
#include "engine/scene/Component.h"

namespace lp {

class RequestTimeWedComponent : public Component {
 public:
  static RequestTimeWedComponent* Instan;
  void Awake() override { Instan = this; }
  void OnDestroy() override {
    if (Instan == this) Instan = nullptr;
  }
};

}  // namespace lp
