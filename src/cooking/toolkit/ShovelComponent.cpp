/*
 * Moves a draggable tool between a home place and a working place, and raises a callback on drag
 * frames that find the tagged target under the pointer. SetData has to come first, since it takes
 * home from the current local position; SetEnter then tweens the tool in, and its completion opens
 * dragging. SetLevel closes dragging but moves nothing itself: the next OnDrag does so through
 * Return, which picks its destination by `level`.
 */
#include "cooking/toolkit/ShovelComponent.h"

#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace lp {

void ShovelComponent::InitItemInfo() { img_Self = gameObject()->GetComponent<Image>(); }

void ShovelComponent::SetData(Vec3 fingerTargetpos, Vec3 moveTargetPos, const std::string& targetTag) {
  EnsureInit();
  pos_Init = gameObject()->localPosition();
  pos_FingerTarget = fingerTargetpos;
  pos_Target = moveTargetPos;
  tag_Target = targetTag;
  if (!fingerComponent) fingerComponent = FingerComponent::TakeFromPool();
}

void ShovelComponent::SetEnter(bool enter) {
  EnsureInit();
  if (!enter) return;
  level = false;
  NewRound();
  returning_ = false;
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  // The captured round is compared on arrival, so a tween outdated by a newer SetEnter or OnClose,
  // or overtaken by SetLevel, cannot open dragging.
  DOLocalMove(gameObject(), pos_Target, kEnterSeconds)->OnComplete([this, round = round_] {
    if (round != round_ || level) return;
    if (img_Self) img_Self->raycastTarget = true;
    canDrop = true;
    FingerComponent::ShowDropHint(fingerComponent, gameObject(), gameObject()->position(), pos_FingerTarget,
                                  kFingerDelay);
  });
}

void ShovelComponent::SetLevel(bool leave) {
  EnsureInit();
  if (!leave) return;
  canDrop = false;
  level = true;
  FingerComponent::HideHint(fingerComponent);
  // OnEndDrag returns early once canDrop is false, so a drag cut short here gets its raycasts back
  // now.
  if (img_Self) img_Self->raycastTarget = true;
}

void ShovelComponent::OnBeginDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop) return;
  DropItemBase::OnBeginDrag(eventData);
  FingerComponent::HideHint(fingerComponent);
  if (img_Self) img_Self->raycastTarget = false;
}

void ShovelComponent::OnDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop) {
    Return();
    return;
  }
  DropItemBase::OnDrag(eventData);
  if (TargetUnderPointer(eventData, tag_Target)) Raise(Event_OnShovel);
}

void ShovelComponent::OnEndDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop) return;
  DropItemBase::OnEndDrag(eventData);
  Return();
}

void ShovelComponent::Return() {
  if (img_Self) img_Self->raycastTarget = true;
  if (returning_) return;  // one return at a time: later drag frames of a sent-away spatula wait for it
  returning_ = true;
  // A sent-away tool takes 0.7 s to pos_Init; one merely let go takes 0.2 s back to pos_Target.
  ReturnHome(gameObject(), level ? pos_Init : pos_Target, level ? kHomeSeconds : kBackSeconds,
             [this] { returning_ = false; });
}

void ShovelComponent::OnClose() {
  EnsureInit();
  NewRound();
  // Cleared by hand because the return's callback may not run after the kill; left true, it would
  // make Return skip its move.
  returning_ = false;
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  FingerComponent::Release(fingerComponent);
  level = true;
  gameObject()->SetLocalPosition(pos_Init);
  gameObject()->SetLocalScale(Vec3::One());
  canDrop = false;
}

}  // namespace lp
