#pragma once
// A bowl of food that is tipped over the target (FoodType 3,
// "UI/Item/FoodType_Three"): it slides in, the player drags it onto the target,
// it jumps to the pouring place, tilts to 50 degrees, pours (effect and sound),
// turns back, flies up off the screen and reports Event_Level.
#include <functional>
#include <string>

#include "cooking/toolkit/DropItemBase.h"
#include "data/FoodItemData.h"
#include "data/StepData.h"

namespace lp {

class FingerComponent;
class Image;

class FoodType_Three : public DropItemBase {
 public:
  using Action = std::function<void()>;
  using StepAction = std::function<void(const StepData&)>;

  GameObject* trans_Effect = nullptr;  // child "EffectPos"
  Image* img_Self = nullptr;
  GameObject* rect_Self = nullptr;
  std::string tag_Target;
  bool candrop = false;
  Vec3 eu_Target{0, 0, 50};
  Vec3 pos_Init, pos_Target, pos_TweenStay;
  lp::StepData StepData;
  FoodItemData foodItemData;
  GameObject* effect = nullptr;
  FingerComponent* fingerComponent = nullptr;
  Vec3 pos_FingerTarget;
  Action Event_OnDropStrat, Event_OnDropEnd;
  StepAction Event_EffectStart, Event_EffectEnd, Event_Level;

  static constexpr float kEnterSeconds = 0.8f;
  static constexpr float kTiltSeconds = 0.6f;
  static constexpr float kRiseSeconds = 0.8f;
  static constexpr float kReturnSeconds = 0.2f;
  static constexpr float kEffectLifetime = 2.0f;
  static constexpr float kFingerDelay = 3.0f;

  void SetData(const lp::StepData& stepdata, GameObject* trans_Parent, const std::string& targetTag, Vec3 initPos,
               Vec3 targetpos, Vec3 posTweenStayPos, Vec3 fingertargetpos);
  void OnClose();
  // Plugs this item into StepRecordPlayer for its FoodType (once at start-up).
  static void RegisterPlayer();

  void OnBeginDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;

 protected:
  void InitItemInfo() override;

 private:
  void Pour();
  void Leave();
  void ShowFinger();
};

}  // namespace lp
