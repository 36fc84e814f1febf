#pragma once
// A pouring bowl (FoodType 7, "UI/Item/FoodType_Seven"): it slides in, the
// player drags it onto the target, it tilts to 30 degrees and pours. Hot oil
// (20027) bubbles in the bowl from the start, sizzles while it pours and stops
// when the bowl is empty. Reports Event_EffectFinsh, then Event_Level once the
// bowl is back at its start.
#include <functional>
#include <string>

#include "cooking/toolkit/DropItemBase.h"
#include "data/FoodItemData.h"
#include "data/StepData.h"

namespace lp {

class FingerComponent;
class Image;

class FoodType_Seven : public DropItemBase {
 public:
  using Action = std::function<void()>;

  Image* image_Self = nullptr;
  Image* img_FoodItem = nullptr;         // child "Food_Img"
  GameObject* trans_EffectPos = nullptr;  // child "Effect_Pos"
  GameObject* trans_Effect_Mid = nullptr; // child "Effect_Pos_Mid"
  std::string tag_Target;
  bool canDrop = false;
  GameObject* effect = nullptr;
  GameObject* effect_Reyou = nullptr;     // the hot oil bubbling in the bowl
  FoodItemData foodItemData;
  StepData currentStepData;
  Vec3 eu_RotateTarget{0, 0, 30};
  Vec3 pos_TweenStay, pos_Init, pos_Target, pos_FingerTarget;
  FingerComponent* fingerComponent = nullptr;
  std::function<void(const StepData&)> Event_EffectFinsh;
  Action Event_Level;

  static constexpr float kEnterSeconds = 1.0f;
  static constexpr float kTiltSeconds = 0.8f;
  static constexpr float kTurnBackSeconds = 0.75f;
  static constexpr float kHomeSeconds = 0.8f;
  static constexpr float kReturnSeconds = 0.2f;
  static constexpr float kEffectLifetime = 3.0f;
  static constexpr float kBubbleLifetime = 0.5f;
  static constexpr float kFingerDelay = 3.0f;
  static constexpr int kHotOilSound = 11;

  void SetData(const StepData& stepData, GameObject* parent, const std::string& targetTag, Vec3 initPos,
               Vec3 targetPos, Vec3 tweenStayPos, Vec3 fingerTargetPos);
  void OnClose();
  // Plugs this item into StepRecordPlayer for its FoodType (once at start-up).
  static void RegisterPlayer();

  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;

 protected:
  void InitItemInfo() override;

 private:
  void ShowFinger();
  void Pour();
  void Finish();
  bool pouring_ = false;
};

}  // namespace lp
