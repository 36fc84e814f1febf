#pragma once
// What the pouring and shaking items share: where their effect anchor sits,
// which effect a food item pours with, and the relish sound player.
#include <string>

#include "engine/core/Math.h"

namespace lp {

class GameObject;
struct FoodItemData;

// The design screen's height: used items fly up by this much to leave it.
inline constexpr int kDesignScreenHeight = 720;

// Puts the effect anchor of a dish or bowl of `size`: at the top middle for
// seasonings and the dressing (they fall straight down), else at the left lip.
void PlaceEffectAnchor(GameObject* anchor, Vec2 size, bool topMiddle);

// The food item's effect name ("" when it has none or is unknown); copies the
// record into `record` when given.
std::string RelishEffectName(int foodItemId, FoodItemData* record = nullptr);

// The relish player: one sound at a time for pouring, shaking, brushing and hot oil.
struct RelishSound {
  static void Play(int soundId, float volume = 1.0f);
  static void Stop();
};

}  // namespace lp
