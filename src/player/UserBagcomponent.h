#pragma once
// The player's bag: gold, unlocked dishes, plates, cook count and timers.
#include "engine/scene/Component.h"

namespace lp {

class UserBagcomponent : public Component {
 public:
  static UserBagcomponent* Instan;
  void Awake() override { Instan = this; }
  static int CookCount() { return cookCount_; }
  static bool UserHasAppraise() { return hasAppraise_; }
  static bool Open_Voice() { return openVoice_; }

 private:
  static inline int cookCount_ = 0;
  static inline bool hasAppraise_ = false;
  static inline bool openVoice_ = true;

 public:
  void OnDestroy() override {
    if (Instan == this) Instan = nullptr;
  }
};

}  // namespace lp
