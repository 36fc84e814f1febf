#pragma once
// The egg cracked by two taps (FoodType 5, "UI/Animation_Item/Animation_Egg",
// made new for every use): the first tap cracks the shell ("animation"), the
// second opens it over the vessel ("animation2"); when that ends the egg
// reports Event_AnimationComplete and destroys itself. Further taps do nothing.
#include <functional>

#include "data/StepData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class Button;
class FingerComponent;
class SkeletonAnimation;

class Animation_Egg : public Component {
 public:
  Button* button = nullptr;
  SkeletonAnimation* egg = nullptr;  // on the child "Egg"
  int clickCount = 0;
  bool isShowTween = false;
  Vec3 pos_Init, pos_target;
  StepData stepData;
  FingerComponent* fingerComponent = nullptr;
  float timer = 0;  // the tap hint's delay
  std::function<void(const StepData&, Vec3)> Event_AnimationComplete;

  static constexpr float kEnterSeconds = 0.85f;
  static constexpr float kSecondHintDelay = 3.0f;
  static constexpr float kTapTimeScale = 0.75f;
  static constexpr int kCrackSound = 7;
  static constexpr int kTapsNeeded = 2;

  void SetData(const StepData& data, GameObject* parent, Vec3 localInitPos, Vec3 localTargetPos,
               bool showEnterTween);
  void OnClose();
  // Plugs this item into StepRecordPlayer for its FoodType (once at start-up).
  static void RegisterPlayer();
  // One tap on the egg (its button calls this).
  void OnEggClick();

  void Awake() override;

 private:
  void ShowTapHint();
  void HideTapHint();
};

}  // namespace lp
