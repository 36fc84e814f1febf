#pragma once
// The noodle press: a glass barrel on a wooden stand, a pressing button at its
// side and a plate under its die. Dough put into the barrel waits for the
// button (which pulses, with a tap hint). For noodles one press squeezes the
// whole dough down while the noodles run out onto the plate; for any other
// paste each press pushes out one portion, which grows out of the die and
// drops onto the plate, until the plate holds `limitCount` of them. Then a
// star bursts over the plate and the view's step ends.
#include <functional>
#include <string>
#include <vector>

#include "data/StepData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "shell/EffectComponent.h"

namespace lp {

class Button;
class FingerComponent;
class Image;
class SkeletonAnimation;

class NoodlePress : public Component {
 public:
  using Action = std::function<void()>;

  // The food item whose `BiaoPi` makes the press turn out noodles in one go.
  static constexpr int kNoodlesId = 10201;
  static constexpr float kFingerDelay = 3;
  static constexpr float kPulseUpSeconds = 0.65f;
  static constexpr float kPulseDownSeconds = 0.5f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kNoodleDrop = 60;          // how far the dough sinks for noodles
  static constexpr float kNoodleDropSeconds = 2;
  static constexpr float kNoodleTimeScale = 0.5f;
  static constexpr float kPortionDrop = 15;         // how far it sinks per portion
  static constexpr float kPortionDropSeconds = 0.35f;
  static constexpr float kPortionGrowSeconds = 1;
  static constexpr float kPortionScale = 0.5f;
  static constexpr float kPortionLandSeconds = 0.8f;
  static constexpr float kPlateSpread = 0.1f;       // landing spread, a share of the plate's size
  static constexpr float kStarSeconds = 2;
  static constexpr int kPasteInSound = 23;
  static constexpr int kPressSound = 2;
  static constexpr int kPortionOutSound = 29;
  static constexpr int kPortionLandSound = 13;

  GameObject* trans_Body = nullptr;                 // "Img_Body"
  GameObject* trans_Tips = nullptr;                 // "Img_Tips"
  GameObject* trans_NoodleInit = nullptr;           // "Pos_NoodleInit"
  GameObject* trans_NoodleTarget = nullptr;         // "Pos_NoodleTarget"
  GameObject* trans_UnLock = nullptr;               // "Img_Body/UnLock"
  GameObject* trans_FillPlate = nullptr;            // "FillPlate"
  GameObject* trans_EffectPos = nullptr;            // "FillPlate/EffectPos"
  GameObject* trans_NoodleAnimationPos = nullptr;   // "FillPlate/Animation_Noodle_Pos"
  GameObject* noodle_Object = nullptr;              // the noodle animation, while loaded
  SkeletonAnimation* noodle_SkeletonGraphic = nullptr;
  Button* btn_Unlock = nullptr;                     // "Img_Body/UnLock/Btn_Unlock"
  Image* img_FoodItem = nullptr;                    // "Img_Food": the dough in the barrel

  int limitCount = 4;
  Vec3 pos_FoodItemInit;
  StepData stepData;
  SequencePtr btnTips_Tween;
  std::vector<GameObject*> noodleItemList;          // portions on the plate
  EffectComponent::EffectDic effectDic;
  FingerComponent* fingerComponent = nullptr;
  // Raised with the portion's world position when it leaves the die.
  std::function<void(Vec3, const StepData&)> Event_CreateSingleNoodle;
  // Raised once the plate is full (after the star).
  Action Event_Finsh;

  // Finds the parts; safe to call more than once.
  void Init();

  bool IsNoodles() const { return stepData.BiaoPi == kNoodlesId; }
  bool CanCreate() const { return canCreate_; }
  void SetCanCreate(bool on);
  void SetShowTip(bool show);
  void SetShowFingerTips(bool show);

  void OnPushPaste(const StepData& data, int limit);
  void OnBtnClick();
  void OnBtnTipsTween();
  void OnCloseBtnTipsTween();
  void OnNoodleTween(Action complete);
  void OnPasteTweenBySurface(Action complete);
  GameObject* OnCreateSignleNoodle();
  void OnPressNoodleItemTween(GameObject* portion);
  void OnPlateCreateSingleNoodle(Vec3 world, const StepData& data);
  void OnPlateNoodleItemTween(GameObject* portion, Vec3 localTarget, Action complete);
  void ShowEffect(const std::string& path, Action complete);
  void HidleEffect(const std::string& path);
  void OnFinsh();
  void OnClose();

 private:
  Action Guarded(Action fn);
  void LoadNoodleAnimation();
  void DestroyNoodleAnimation();
  bool initialised_ = false;
  bool canCreate_ = false;
  bool finished_ = false;
  std::vector<GameObject*> movingItems_;  // portions on their way out of the die or to the plate
};

}  // namespace lp
