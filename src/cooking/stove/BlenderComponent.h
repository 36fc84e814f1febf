#pragma once
// The blender and the bowl beside it. Ingredients fall into the jug with a
// wobble and stay in it (see BlenderJug); once all are in, the start button
// pulses until pressed; the jug then shakes for three seconds while the bar
// climbs 60, 70, 80 and its contents blend; then five portions fly into the
// bowl (84 ... 100), or the mango sauce pours as one stream for five seconds
// while the bar glides to 100, and the jug empties as they go.
#include <functional>
#include <string>
#include <vector>

#include "cooking/stove/BlenderJug.h"
#include "data/StepData.h"
#include "data/StepEndData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "shell/EffectComponent.h"

namespace lp {

class BlendStirMoveFoodItem;
class BlenderStirringViewComponent;
class Button;
class FingerComponent;
class Image;

class BlenderComponent : public Component {
 public:
  using Action = std::function<void()>;

  GameObject* trans_Effect = nullptr;       // "Bowl_Img/EffectPos"
  GameObject* trans_ImgBlender = nullptr;   // "Img_Blender"
  Button* btn_UnLock = nullptr;             // "Img_Blender/Btn_Unlock"
  Image* img_BowlFood = nullptr;            // "Bowl_Img/Img_Food"
  Image* img_FoodItemTween = nullptr;       // "Img_Blender/Img_FoodItemTween"
  GameObject* trans_Effect_Mangguojiang = nullptr;  // "Pos_Effect"
  GameObject* obj_Effect_Manguojiang = nullptr;

  float timer = 0, pressTimer = 0;
  float limitTimer = 3;
  float size_PotFoodItem = 0;
  int initPressValue = kPressStart;
  bool stirFinsh = false, stirStart = false, canClick = false, pushMangguo = false;

  Vec3 pos_TweenStart, pos_TweenMid, pos_TweenEnd, pos_FoodItemTweenStart, pos_FoodItemTweenEnd;
  SequencePtr tips_PushFoodItemTween, tips_StirringTween, tips_BtnTipsTween;
  BlenderStirringViewComponent* blenderStirringViewComponent = nullptr;
  std::vector<BlendStirMoveFoodItem*> blendStirMoveFoodItems;
  FingerComponent* fingerComponent = nullptr;
  BlenderJug jug;  // what the jug holds

  std::function<void(int)> Event_PressChange;
  std::function<void(int)> Event_PushFoodItemToBowl;

  static constexpr int kPressStart = 50;
  static constexpr int kPressStep = 10;
  static constexpr int kPortionStep = 4;
  static constexpr int kPortions = 5;
  static constexpr float kPortionEvery = 0.5f;
  static constexpr float kMangoSeconds = 5;
  static constexpr float kStarSeconds = 2;
  static constexpr float kFallSeconds = 0.2f;
  static constexpr float kBowlGrowSeconds = 0.15f;
  static constexpr float kFingerDelay = 3;
  static constexpr int kPressSound = 2;
  static constexpr int kBlendLoopSound = 8;
  static constexpr int kDropSound = 29;

  void Awake() override;
  // Finds the jug, the button and the bowl (once); the view calls it at its initialisation.
  void Init();
  void Update(float dt) override;

  void StartLongPress(const StepEndData& stepEndData);
  void OnUnLockBtnClick();
  // Without a record only the wobble runs, then `callback`.
  void OnPushFoodItemTween(const StepData* stepData, Action callback);
  void OnPushFooItemFoodImgTween(const StepData& stepData, Action callback);
  void OnBlenderTipsTween(Action callback);
  void OnClosePushFoodItemTween();
  void OnBtnTipsTween();
  void OnCloseBtnTipTween();
  void OnStirringTween();
  void OnCloseStirringTween();
  void CreateStirFinshItem();
  void ShowManguojiangEffect();
  void ShowEffect(const std::string& path, Action callback);
  void OnClose();
  void SetShowFingerTips(bool show);

  // Portions that are created so far in this round.
  int PortionsCreated() const { return portionsCreated_; }

 private:
  void OnPortionLanded();
  void CreateNextPortion();
  // `fn` bound to the view's current round (it does nothing once the round ended).
  Action Guarded(Action fn);
  int portionsCreated_ = 0;
  bool found_ = false;
  TweenPtr pourTween_;  // the jug emptying while the mango sauce pours
};

}  // namespace lp
