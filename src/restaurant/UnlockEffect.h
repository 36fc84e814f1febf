#pragma once
// The short golden burst "Effect/effect_jiesuo" played where something unlocks
// (a menu dish bought, the next kind icon of the sequencer lighting up).
#include <functional>

namespace lp {

class GameObject;

struct UnlockEffect {
  static constexpr const char* kPath = "Effect/effect_jiesuo";
  static constexpr float kLifetime = 1.2f;  // seconds until the burst goes back to the pool
  static constexpr float kOffsetZ = -50;    // in front of the parent's other children
  // Plays the burst on `parent` at scale 1; `complete` runs when it is given
  // back (at once when the effect cannot be made).
  static void Show(GameObject* parent, std::function<void()> complete = {});
};

}  // namespace lp
