#pragma once
// The sauce brush, the child "Brush" of the brush item (FoodType_Six). The
// player drags it back and forth over the food; only frames in which the
// finger moves over an object of the target tag count. Every brushed object is
// reported (so the view can tint it) and once the brushing time is reached the
// brush goes home and reports completion, once per SetData.
#include <functional>
#include <string>

#include "cooking/toolkit/DropItemBase.h"
#include "data/StepData.h"

namespace lp {

class FingerComponent;
class Image;

class DropBabecueBrush : public DropItemBase {
 public:
  using Action = std::function<void()>;

  Image* img_Self = nullptr;
  Vec3 self_InitPos;
  StepData stepData;
  std::string targetTag;
  float limitTimer = 0;
  float timer = 0;
  bool canDrop = false;
  bool completeIsInvoke = false;
  bool isPlayerSound = true;  // the brushing sound has not started in this drag
  FingerComponent* fingerComponent = nullptr;
  Vec3 pos_FingerTarget;
  std::function<void(GameObject*)> Event_OnBrush;
  Action Event_DropStart, Event_DropEnd;
  std::function<void(const StepData&)> Event_FinshComplete;

  static constexpr float kParentMoveSeconds = 0.5f;
  static constexpr float kReturnSeconds = 0.2f;
  static constexpr float kFingerDelay = 3.0f;
  static constexpr int kBrushSound = 36;

  void SetData(const StepData& step, const std::string& targettag, float limittimer);
  // Moves the brush item (the brush's parent) to `pos`; entering, it then shows
  // the drag hint towards `fingerTargetPos` and allows dragging.
  void OnParentMoveTween(bool isEnter, Vec3 pos, Vec3 fingerTargetPos, Action complete);
  void OnSelfReturnTween(Action complete);
  void OnClose();

  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;

 protected:
  void InitItemInfo() override;

 private:
  void ShowFinger();
  void HideFinger();
  void Complete();
};

}  // namespace lp
