/*
 * Slides a stirring tool in, counts how long it is dragged over the target, and slides it out.
 * OnEnterTween makes the arrival point the home position, StartDrop sets the time and tag and
 * unlocks dragging, and OnDrag adds time until the limit, then sends the tool home and raises
 * Event_Finsh. Release and completion both bring the tool back over the rim with its collider off.
 * timer is cleared on completion or by OnClose, not by StartDrop.
 */
#include "cooking/toolkit/DropStirTool.h"

#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace lp {

void DropStirTool::InitItemInfo() {
  img_Self = gameObject()->GetComponent<Image>();
  canvas = gameObject()->GetComponent<Canvas>();
  if (GameObject* collider = gameObject()->Find("Collison")) boxCollider2D = collider->GetComponent<BoxCollider2D>();
  pos_Init = gameObject()->localPosition();
  if (img_Self) img_Self->raycastTarget = true;
  CanDrop = false;
  SetCollider(false);
}

void DropStirTool::SetOrder(int order) {
  if (canvas) {
    canvas->sortingOrder = order;
    return;
  }
  // Without its own canvas the tool sorts among its siblings by depth (lower z
  // draws in front): order N is z -N, so a rim sibling at z -3 sits between.
  Vec3 p = gameObject()->localPosition();
  gameObject()->SetLocalPosition({p.x, p.y, -static_cast<float>(order)});
}

// Reads back what SetOrder stored: order 4 becomes z -4 and returns 4. A fractional depth is cut
// off, so z -2.5 gives 2.
int DropStirTool::Order() const {
  if (canvas) return canvas->sortingOrder;
  return static_cast<int>(-gameObject()->localPosition().z);
}

// Without a canvas z holds the draw order, so moves take x and y from the target and keep the
// current z.
Vec3 DropStirTool::AtOwnDepth(Vec3 local) const { return {local.x, local.y, gameObject()->localPosition().z}; }

void DropStirTool::SetCollider(bool on) {
  if (boxCollider2D) boxCollider2D->SetEnabled(on);
}

void DropStirTool::OnEnterTween(Vec3 targetPos, Action complete) {
  EnsureInit();
  gameObject()->SetActive(true);
  DOLocalMove(gameObject(), AtOwnDepth(targetPos), kMoveSeconds)->OnComplete([this, targetPos, done = std::move(complete)] {
    pos_Init = AtOwnDepth(targetPos);
    Raise(done);
  });
}

void DropStirTool::StartDrop(float droplimittimer, const std::string& targettag, Vec3 fingerTargetPos) {
  EnsureInit();
  stirTimer = droplimittimer;
  CanDrop = true;
  StirFinsh = false;
  targetTag = targettag;
  pos_FingerTarget = fingerTargetPos;
  if (img_Self) img_Self->raycastTarget = true;
  ShowFingerTips(true);
  SetOrder(kOrderOverRim);
  SetCollider(false);
}

void DropStirTool::ShowFingerTips(bool show) {
  if (!show) {
    FingerComponent::HideHint(fingerComponent);
    return;
  }
  FingerComponent::ShowDropHint(fingerComponent, gameObject()->parent(), gameObject()->position(), pos_FingerTarget,
                                kFingerDelay);
}

void DropStirTool::OnBeginDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!CanDrop) return;
  DropItemBase::OnBeginDrag(eventData);
  if (img_Self) img_Self->raycastTarget = false;
  ShowFingerTips(false);
  Raise(Event_OnDropStart);
}

void DropStirTool::OnDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!CanDrop) return;
  DropItemBase::OnDrag(eventData);
  if (!TargetUnderPointer(eventData, targetTag) || StirFinsh) {
    SetOrder(kOrderOverRim);
    return;
  }
  // Only drag events over the target count. With a limit of 3, one second before a release leaves
  // two for later drags.
  timer += FrameSeconds();
  if (timer >= stirTimer) {
    timer = 0;
    // The release that follows now returns early from OnEndDrag, so its clean-up is done here and
    // Event_OnDropEnd is not raised. StirFinsh is set before Return so that no hint appears at
    // home.
    CanDrop = false;
    StirFinsh = true;
    SetOrder(kOrderOverRim);
    SetCollider(false);
    if (img_Self) img_Self->raycastTarget = true;
    // Home first: an owner that sends the tool away on completion replaces this move.
    Return(nullptr);
    Raise(Event_Finsh);
    return;
  }
  SetOrder(kOrderBehindRim);
  SetCollider(true);
  Raise(Event_OnDrop);
}

void DropStirTool::OnEndDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!CanDrop) return;
  DropItemBase::OnEndDrag(eventData);
  if (img_Self) img_Self->raycastTarget = true;
  SetOrder(kOrderOverRim);
  SetCollider(false);
  // Raised before the way home starts, so a handler still finds the tool where it was released.
  Raise(Event_OnDropEnd);
  Return(nullptr);
}

void DropStirTool::Return(Action complete) {
  EnsureInit();
  // The depth is taken afresh, since pos_Init may hold the z of an earlier order.
  ReturnHome(gameObject(), AtOwnDepth(pos_Init), kReturnSeconds, [this, done = std::move(complete)] {
    if (!StirFinsh) ShowFingerTips(true);
    Raise(done);
  });
}

void DropStirTool::OnLevelTween(Vec3 targetPos, Action complete) {
  EnsureInit();
  CanDrop = false;
  ShowFingerTips(false);
  // Stops a return still under way, whose end could bring up the hint again, and the drag scaling,
  // which is why the scale is then set by hand.
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  gameObject()->SetLocalScale(Vec3::One());
  DOLocalMove(gameObject(), AtOwnDepth(targetPos), kMoveSeconds)->OnComplete([this, round = round_, done = std::move(complete)] {
    if (round != round_) return;
    gameObject()->SetActive(false);
    Raise(done);
  });
}

void DropStirTool::OnClose() {
  EnsureInit();
  // Silences late callbacks of ReturnHome and OnLevelTween. The tool keeps its x and y, so the
  // next OnEnterTween starts from there unless the owner moves it.
  NewRound();
  timer = 0;
  CanDrop = false;
  if (tween_Tips) tween_Tips->Kill();
  tween_Tips = nullptr;
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  gameObject()->SetLocalScale(Vec3::One());
  SetOrder(kOrderOverRim);
  SetCollider(false);
  FingerComponent::Release(fingerComponent);
}

}  // namespace lp
