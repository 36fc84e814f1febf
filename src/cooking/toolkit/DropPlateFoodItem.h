#pragma once
// A food item lying on a plate: the plate slides in, the item is dragged onto
// a target, and the plate may slide out again. The item's parent object is its
// plate; at rest the plate sits off-screen, inactive.
//
// Events in the order they fire during one drag:
//   begin:        Event_OnHidleDropFingerTips, Event_OnDropStart
//   every move:   Event_OnDrop
//   good drop:    changeSpriteEvent(step, DropEndPos); without needLevel then
//                 collisionTargetEvent; then Event_OnDropEnd. With needLevel
//                 collisionTargetEvent comes 0.5 s later, when the plate has left.
//   failed drop:  Event_OnDropEnd at once, Event_OnShowDropFingerTips when the
//                 item is back on the plate (0.2 s).
// A release over another tag fails; a release over nothing that takes hits is good.
#include <functional>
#include <string>

#include "cooking/toolkit/DropItemBase.h"
#include "data/StepData.h"
#include "engine/tween/Sequence.h"

namespace lp {

class FingerComponent;
class Image;

class DropPlateFoodItem : public DropItemBase {
 public:
  using Action = std::function<void()>;
  using StepAction = std::function<void(const StepData&, Vec3)>;

  Image* img_Food = nullptr;
  bool canDrop = false;            // drags are ignored while false
  StepData curentStepData;
  Vec3 parent_InitPos;             // the plate's local rest position (off-screen)
  Vec3 parent_TargetPos;           // where the plate slides in to
  Vec3 self_InitPos;               // the item's local position on the plate
  std::string currentJudgeTag;
  bool needLevel = false;          // after a good drop the plate slides out
  bool finshHidleItem = false;     // after a good drop the item hides
  Action collisionTargetEvent;
  StepAction changeSpriteEvent;
  Action Event_OnDropStart, Event_OnDrop, Event_OnDropEnd;
  Action Event_OnShowDropFingerTips, Event_OnHidleDropFingerTips;
  SequencePtr twennTips;           // the plate's breathing hint, when running
  bool needShowFingerTips = false;
  FingerComponent* fingerComponent = nullptr;
  Vec3 pos_FingerTarget;

  static constexpr float kPlateSeconds = 0.5f;
  static constexpr float kReturnSeconds = 0.2f;
  static constexpr float kFingerDelay = 3.0f;

  void SetData(const StepData& stepData, Vec3 platetargetpos, const std::string& collisiontag,
               Action collisioncomplete, StepAction changespriteevent, bool plateneedlevel, bool needhidleitem);
  void OnPlateEnterTween(Vec3 fingerTargetPos, Action complete);
  void OnPlateLevelTween(Action complete);
  void OnTipsTween();
  void OnCloseTipsTween();
  void ShowFingerTips(bool show);
  void Return();
  void OnClose();

  GameObject* Plate() const;

  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;

 protected:
  void InitItemInfo() override;

 private:
  void GoodDrop();
};

}  // namespace lp
