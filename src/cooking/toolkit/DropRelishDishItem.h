#pragma once
// One small dish of sauce, oil or seasoning that the player tips over a pot,
// wok, bowl or grill. It holds one step record (FoodType 2) and is carried on
// screen by a relish holder (Five_RelishDishItem or Three_RelishDishItem).
//
// Granular seasonings (food ids 30000-39999) are shaken: once the finger has
// passed over the target during a drag the dish tilts to 145 degrees, the
// seasoning falls and after 2 s of shaking (kept across drags) the dish is done.
// Everything else is poured: released after passing over the target, the dish
// jumps to the pouring place, tilts to 75 degrees and pours until its effect ends.
// A used dish flies up off the screen and reports event_Level.
#include <functional>
#include <string>

#include "cooking/toolkit/DropItemBase.h"
#include "data/FoodItemData.h"
#include "data/StepData.h"
#include "engine/tween/Tween.h"

namespace lp {

class Image;

class DropRelishDishItem : public DropItemBase {
 public:
  using Action = std::function<void()>;
  using StepAction = std::function<void(const StepData&)>;

  GameObject* rect_Self = nullptr;
  Image* img_Self = nullptr;
  GameObject* trans_Effect = nullptr;  // child "Effect": where the pouring or shaking shows
  Vec3 initPos;
  int initLayerIndex = 0;
  Vec3 eu_YitiRelishTarget{0, 0, 75};   // pouring tilt of a liquid
  Vec3 eu_KeliRelishtarget{0, 0, 145};  // shaking tilt of a seasoning
  int limitTimer = 2;                   // seconds of shaking a seasoning needs
  float timer = 0;                      // shaking so far, kept across drags
  GameObject* tweenStayTrans = nullptr; // the pouring place of liquids
  std::string collisionTargetTag;
  GameObject* effect = nullptr;
  StepData currentStepData;
  lp::FoodItemData FoodItemData;
  TweenPtr tween_RotateByKeli;
  bool keliRelishIsRotate = false, downTimerStart = false, isCollision = false;
  bool isKeli = false;
  bool CanDrop = false, InDrop = false;
  Action event_StarDrop;
  StepAction event_EffectStart;  // kept for the owner; the dish never raises it
  StepAction event_EffectPlayFinsh;
  StepAction event_Level;
  Action Event_ShowFingerTips, Evetn_HidleFingerTips;

  static constexpr float kTiltSeconds = 0.8f;
  static constexpr float kShakeReturnSeconds = 0.2f;
  static constexpr float kReturnSeconds = 0.2f;
  static constexpr float kLeaveSeconds = 1.2f;
  static constexpr float kEffectLifetime = 3.5f;
  static constexpr int kShakeSound = 13;
  static constexpr int kDressingSound = 41;

  // True for the granular seasonings, which are shaken instead of poured.
  static bool IsGranular(int foodItemId) { return foodItemId - 30000 >= 0 && foodItemId - 30000 < 10000; }

  void SetData(const StepData& stepdata, GameObject* tweenstaytrans, const std::string& targettag,
               Action startDropBegan, StepAction effectStartPlay, StepAction effectPlayFinsh,
               StepAction levelcomplete);
  void OnClsoe();
  // Finds its parts; the holder calls it once at creation.
  void Prepare() { EnsureInit(); }

  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;

 protected:
  void InitItemInfo() override;

 private:
  void ShakeOverTarget();
  void FinishShaking();
  void Pour();
  void ShowEffect(Action complete);
  void GiveBackEffect();
  void Return();
  void Leave();

  int round_ = 0;  // each SetData and close starts a new round; late effect ends of an old one are dropped
};

}  // namespace lp
