/*
 * Lets the player brush food by dragging, and counts only the time spent moving over a target.
 * SetData arms a round with dragging still locked, and OnParentMoveTween unlocks it once the brush
 * has arrived. OnDrag then adds up time until Complete locks dragging again and sends the brush
 * home. The round number from the base class keeps callbacks of an earlier round from acting on a
 * later one.
 */
#include "cooking/toolkit/DropBabecueBrush.h"

#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/RelishSupport.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"

namespace lp {

void DropBabecueBrush::InitItemInfo() {
  img_Self = gameObject()->GetComponent<Image>();
  self_InitPos = gameObject()->localPosition();
}

void DropBabecueBrush::SetData(const StepData& step, const std::string& targettag, float limittimer) {
  EnsureInit();
  NewRound();
  stepData = step;
  targetTag = targettag;
  limitTimer = limittimer;
  timer = 0;
  if (img_Self) img_Self->raycastTarget = true;
  completeIsInvoke = false;
  canDrop = false;
  isPlayerSound = true;
  gameObject()->SetLocalPosition(self_InitPos);
  gameObject()->SetLocalScale(Vec3::One());
}

void DropBabecueBrush::OnParentMoveTween(bool isEnter, Vec3 pos, Vec3 fingerTargetPos, Action complete) {
  EnsureInit();
  GameObject* holder = gameObject()->parent() ? gameObject()->parent() : gameObject();
  DOLocalMove(holder, pos, kParentMoveSeconds)
      ->OnComplete([this, isEnter, fingerTargetPos, round = round_, done = std::move(complete)] {
        // SetData or OnClose has begun another round since this move started, so neither the
        // unlocking nor the caller's callback may run.
        if (round != round_) return;
        if (isEnter) {
          pos_FingerTarget = fingerTargetPos;
          ShowFinger();
          canDrop = true;
        }
        Raise(done);
      });
}

void DropBabecueBrush::ShowFinger() {
  FingerComponent::ShowDropHint(fingerComponent, gameObject()->parent(), gameObject()->position(), pos_FingerTarget,
                                kFingerDelay);
}

void DropBabecueBrush::HideFinger() { FingerComponent::HideHint(fingerComponent); }

void DropBabecueBrush::OnBeginDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop) return;
  DropItemBase::OnBeginDrag(eventData);
  // The brush sits under the finger; as a raycast target it could hide the food from the lookup in
  // OnDrag.
  if (img_Self) img_Self->raycastTarget = false;
  HideFinger();
  SoundSystem::PlaySound(SoundId::Pickup);
  Raise(Event_DropStart);
}

void DropBabecueBrush::OnDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop) return;
  DropItemBase::OnDrag(eventData);
  GameObject* hit = TargetUnderPointer(eventData, targetTag);
  bool moved = eventData.delta.x != 0 || eventData.delta.y != 0;
  if (!hit || !moved) return;
  if (isPlayerSound) {
    isPlayerSound = false;
    RelishSound::Play(kBrushSound);
  }
  // Time adds up across drags, because OnEndDrag does not reset it: with a limit of 2 s, 1.5 s in
  // one drag and 0.5 s in the next complete the step.
  timer += FrameSeconds();
  Raise(Event_OnBrush, hit);
  if (timer >= limitTimer && !completeIsInvoke) Complete();
}

void DropBabecueBrush::Complete() {
  // Set before the return starts, so that the return's callback does not bring the hint back.
  completeIsInvoke = true;
  HideFinger();
  RelishSound::Stop();
  timer = 0;
  // The finger is still down here. With dragging locked, the later OnEndDrag returns at once, so
  // this method stops the sound, restores the raycast and raises Event_DropEnd itself.
  canDrop = false;
  if (img_Self) img_Self->raycastTarget = true;
  OnSelfReturnTween([this] {
    Raise(Event_DropEnd);
    Raise(Event_FinshComplete, stepData);
  });
}

void DropBabecueBrush::OnEndDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop) return;
  DropItemBase::OnEndDrag(eventData);
  isPlayerSound = true;
  RelishSound::Stop();
  if (img_Self) img_Self->raycastTarget = true;
  OnSelfReturnTween(nullptr);
  Raise(Event_DropEnd);
}

void DropBabecueBrush::OnSelfReturnTween(Action complete) {
  EnsureInit();
  ReturnHome(gameObject(), self_InitPos, kReturnSeconds, [this, done = std::move(complete)] {
    if (!completeIsInvoke) ShowFinger();  // a finished brush is on its way out
    Raise(done);
  });
}

void DropBabecueBrush::OnClose() {
  EnsureInit();
  NewRound();
  // This stops tweens on the brush only. A move running on its parent goes on, but NewRound above
  // has made its callback void.
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  FingerComponent::Release(fingerComponent);
  RelishSound::Stop();
  timer = 0;
  completeIsInvoke = false;
  canDrop = false;
}

}  // namespace lp
