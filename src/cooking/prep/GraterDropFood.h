#pragma once
// The food on the grating board ("Img_GraterDropFood"). It slides in beside the
// grater; the player drags it and rubs it up and down over the grater. Its box
// trigger tells when it touches the grater (tag_Target) and stops counting
// once it reaches the pile (tag_Limit); the stretches are counted by GraterRub.
// Every fourth stretch raises Event_CreateSignChild. Let go, it slides back.
#include <functional>
#include <string>

#include "cooking/prep/GraterRub.h"
#include "cooking/toolkit/DropItemBase.h"
#include "data/StepData.h"
#include "engine/physics/ContactListener.h"

namespace lp {

class BoxCollider2D;
class FingerComponent;
class Image;

class GraterDropFood : public DropItemBase, public ContactListener {
 public:
  using Action = std::function<void()>;
  using StepAction = std::function<void(const StepData&)>;

  static constexpr float kEnterSeconds = 0.45f;
  static constexpr float kReturnSeconds = 0.2f;
  static constexpr float kLevelSeconds = 0.3f;
  static constexpr float kFingerDelay = 3.0f;
  static constexpr float kColliderHeight = 0.8f;  // of the picture's height

  Image* img_Self = nullptr;
  BoxCollider2D* boxCollider2D = nullptr;
  Vec3 pos_SelfInit;     // off screen
  Vec3 pos_SelfTarget;   // resting place beside the grater
  std::string tag_Target, tag_Limit;
  bool canDrop = false, isTrigger = false, isLevel = false;
  GraterRub rub;
  StepData currentStepData;
  Action Event_OnDropCollisionStart;
  StepAction Event_CreateSignChild;
  Action Event_OnDropStart, Event_OnCloseTips;
  FingerComponent* fingerComponent = nullptr;
  Vec3 pos_FinggerTarget;

  int graterCount() const { return rub.graterCount; }

  void OnEnterTween(const StepData& stepData, const std::string& targettag, const std::string& limittag,
                    Vec3 postarget, Vec3 fingetTargetPos, Action complete);
  void OnLevelTween(Action callback);
  void OnReturnTween();
  void OnClose();

  void Awake() override;
  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;
  void OnTriggerEnter2D(const Contact2D& contact) override;
  void OnTriggerExit2D(const Contact2D& contact) override;

 protected:
  void InitItemInfo() override;

 private:
  void ShowFinger(bool show);
};

}  // namespace lp
