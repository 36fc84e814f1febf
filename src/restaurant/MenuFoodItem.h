#pragma once
// One dish slot of a menu page ("FoodItem1..4"): the dish picture, its name
// ribbon, and for a locked dish the veil with the padlock and the price tag
// (or, for a free dish on the Chinese line, the watch-a-video marker).
// A click cooks an unlocked dish, or unlocks a locked one with gold.
#include "data/FoodData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace lp {

class Button;
class Image;
class Text;

class MenuFoodItem : public Component {
 public:
  // Finds the children, deactivates the slot and hooks its button (once).
  void Init();
  // Shows `dish`; null deactivates the slot (SetNull).
  void SetData(const FoodData* dish);
  void SetNull();
  // The slot's object is inactive (no dish on it).
  bool Null() const;
  // The dish is not among the player's unlocked dishes.
  bool Lock() const;
  void SetLock(bool locked);
  // A free dish earned by videos (Chinese line only).
  bool isFreeFoodId() const;
  const FoodData* currentFoodData() const { return hasDish_ ? &dish_ : nullptr; }

  // The attention pulse: four 0.25 s scale tweens of the picture, 1 s in all.
  void ItemTipsTween();
  void KillTips();
  bool TipsPlaying() const { return sequence_Tips && sequence_Tips->IsActive(); }
  // Back to rest for a closed menu: no rotation, no pulse, picture at rest scale.
  void ResetItem();

  void OnMenuItemBtnClick();

  static constexpr int kBagFullText = 10022;
  static constexpr int kUnlockAskText = 10048;
  static constexpr int kUnlockSound = 17;
  static constexpr int kReceiveGoldOffer = 15;
  const Vec3 page1ScaleOne{-1, 1, 1};

  Button* btn_Item = nullptr;
  GameObject* price = nullptr;
  Text* txt_Price = nullptr;
  GameObject* lockIcon = nullptr;
  Image* img_Food = nullptr;
  Text* txt_FoodName = nullptr;
  GameObject* obj_Video = nullptr;
  GameObject* txt_Video = nullptr;
  SequencePtr sequence_Tips;

 private:
  void StartCooking();
  void AskUnlock();
  void Unlock();
  bool initialised_ = false;
  bool hasDish_ = false;
  FoodData dish_;
};

}  // namespace lp
