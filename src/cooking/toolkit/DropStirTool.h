#pragma once
// The spoon or whisk dragged over a bowl or pot to stir it. It slides in to
// its working place, counts the time it is dragged over its target (kept
// across drags), raises one event per stirring frame so its view can turn the
// food, draws itself behind the vessel's rim while stirring (drawing order 2
// instead of 5; the rim sits between: a nested canvas's sorting order when the
// tool has a Canvas, else its depth among its siblings, z = -order) and
// reports completion once.
#include <functional>
#include <string>

#include "cooking/toolkit/DropItemBase.h"
#include "engine/tween/Sequence.h"

namespace lp {

class BoxCollider2D;
class Canvas;
class FingerComponent;
class Image;

class DropStirTool : public DropItemBase {
 public:
  using Action = std::function<void()>;

  Image* img_Self = nullptr;
  BoxCollider2D* boxCollider2D = nullptr;  // on the child "Collison": pushes the pieces while stirring
  bool CanDrop = false;
  bool StirFinsh = false;
  float stirTimer = 0;  // seconds of stirring needed
  float timer = 0;      // stirred so far, kept across drags
  std::string targetTag;
  Vec3 pos_Init;
  Canvas* canvas = nullptr;
  SequencePtr tween_Tips;
  Vec3 pos_FingerTarget;
  FingerComponent* fingerComponent = nullptr;
  Action Event_OnDropStart, Event_OnDrop, Event_OnDropEnd, Event_Finsh;

  static constexpr int kOrderOverRim = 5;
  static constexpr int kOrderBehindRim = 2;
  static constexpr float kMoveSeconds = 0.8f;
  static constexpr float kReturnSeconds = 0.2f;
  static constexpr float kFingerDelay = 3.0f;

  void StartDrop(float droplimittimer, const std::string& targettag, Vec3 fingerTargetPos);
  void OnEnterTween(Vec3 targetPos, Action complete);
  void OnLevelTween(Vec3 targetPos, Action complete);
  void Return(Action complete);
  void ShowFingerTips(bool show);
  void OnClose();
  // The drawing order now (5 over the rim, 2 behind it).
  int Order() const;

  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;

 protected:
  void InitItemInfo() override;

 private:
  void SetOrder(int order);
  Vec3 AtOwnDepth(Vec3 local) const;
  void SetCollider(bool on);
};

}  // namespace lp
