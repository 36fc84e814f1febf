/*
 * Gives relish items their effect anchor, effect name and sound, doing nothing when the anchor,
 * tables or sound component is absent.
 */
#include "cooking/toolkit/RelishSupport.h"

#include "data/FoodItemData.h"
#include "data/ReadExcelHelper.h"
#include "engine/scene/GameObject.h"
#include "shell/SoundComponent.h"

namespace lp {

// For a 90 x 60 picture the anchor goes to (0, 30) with topMiddle, else to (-30, 20).
void PlaceEffectAnchor(GameObject* anchor, Vec2 size, bool topMiddle) {
  if (!anchor) return;
  const float w = size.x, h = size.y;
  anchor->SetLocalPosition(topMiddle ? Vec3{0, h / 2, 0} : Vec3{-w / 3, h / 3, 0});
}

// An unknown id gives an empty name and leaves record untouched.
std::string RelishEffectName(int foodItemId, FoodItemData* record) {
  auto* tables = ReadExcelHelper::Instacne;
  const FoodItemData* data = tables ? tables->GetFoodItemDataById(foodItemId) : nullptr;
  if (!data) return {};
  if (record) *record = *data;
  return data->effect;
}

void RelishSound::Play(int soundId, float volume) {
  if (auto* sound = SoundComponent::Instan) sound->PlaySound_Reish(soundId, volume);
}

void RelishSound::Stop() {
  if (auto* sound = SoundComponent::Instan) sound->StopSoundPlay_Relish();
}

}  // namespace lp
