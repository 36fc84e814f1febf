#pragma once
// A source of food that stays where it is: dragging it pulls out a copy (a
// pooled plain image "UI/Item/Image") and only the copy moves.
//
// Events: Event_OnDropStart(step) when a drag begins, Event_OnDrop(step) on
// every move; at the end either Event_OnCollision(step, DropEndPos) when the
// element under the pointer carries tag_Target (no end event follows), or
// Event_OnDropEnd when it does not (the copy slides back in 0.2 s).
#include <functional>
#include <string>

#include "cooking/toolkit/DropItemBase.h"
#include "data/StepData.h"

namespace lp {

class FingerComponent;
class Image;

class DropFoodNeedCreateItem : public DropItemBase {
 public:
  using Action = std::function<void()>;
  using StepAction = std::function<void(const StepData&)>;
  using StepPointAction = std::function<void(const StepData&, Vec3)>;

  GameObject* obj_Child = nullptr;   // the draggable copy
  Image* img_Self = nullptr;
  Image* img_Child = nullptr;
  std::string tag_Target;
  int childInitLayerIndex = 0;       // the copy's sibling index at rest
  bool isPlaySound = false;          // sound 40 at drag start
  bool Candrop = false;              // drags are ignored while false
  StepData CurrentStepData;
  StepAction Event_OnDropStart, Event_OnDrop;
  StepPointAction Event_OnCollision;
  Action Event_OnDropEnd;
  bool showFinger = false;
  FingerComponent* fingerComponent = nullptr;
  Vec3 pos_FingerTarget;

  static constexpr float kMoveSeconds = 0.7f;
  static constexpr float kReturnSeconds = 0.2f;
  static constexpr float kFingerDelay = 3.0f;

  void SetData(const StepData& stepData, const std::string& targettag, bool isPlaySound);
  void OnMoveTween(bool isEnter, Vec3 movetargetPos, Vec3 fingertargetpos, Action complete);
  void ShowFingerTips(bool show);
  void OnClose();

  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;

 protected:
  void InitItemInfo() override;
};

}  // namespace lp
