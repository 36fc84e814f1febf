/*
 * Drives one food item through its slide in, the rubbing and its slide out. The owner starts each
 * item with OnEnterTween and ends it with OnLevelTween or OnClose. In between, canDrop lets the
 * drag handlers work, the trigger callbacks keep isTrigger, and OnDrag hands that to the rub
 * counter. A counted stretch closes the rubbing hint, and a due shred goes to the owner through
 * Event_CreateSignChild.
 */
#include "cooking/prep/GraterDropFood.h"

#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "shell/Log.h"

namespace lp {
void GraterDropFood::Awake() {
  DropItemBase::Awake();
  EnsureInit();
}

// The position found here becomes the home that OnLevelTween and OnClose go back to, so it has to
// be read before the first slide.
void GraterDropFood::InitItemInfo() {
  GameObject* self = gameObject();
  img_Self = self->GetComponent<Image>();
  boxCollider2D = self->GetComponent<BoxCollider2D>();
  if (!boxCollider2D) {
    BoxColliderSettings trigger;
    trigger.isTrigger = true;
    boxCollider2D = self->AddComponent<BoxCollider2D>(trigger);
  }
  pos_SelfInit = self->localPosition();
}

void GraterDropFood::OnEnterTween(const StepData& stepData, const std::string& targettag, const std::string& limittag,
                                  Vec3 postarget, Vec3 fingetTargetPos, Action complete) {
  EnsureInit();
  isTrigger = false;
  isLevel = false;
  rub.Reset();
  currentStepData = stepData;
  pos_FinggerTarget = fingetTargetPos;
  if (img_Self) {
    img_Self->SetSprite(ToolkitSprites::ChopFoodItem(stepData.StepFoodId));
    img_Self->SetNativeSize();
    if (!img_Self->sprite()) Log::LogErr(fmt::format("刨丝食材图片不存在: {}", stepData.StepFoodId));
  }
  // Read after SetNativeSize, so the box follows the new picture: one 200 high gets a box 160
  // high.
  Vec2 size = gameObject()->size();
  if (boxCollider2D) {
    boxCollider2D->SetTrigger(true);
    boxCollider2D->SetSize({size.x, size.y * kColliderHeight});
  }
  tag_Target = targettag;
  tag_Limit = limittag;
  pos_SelfTarget = postarget;
  DOLocalMove(gameObject(), postarget, kEnterSeconds)->OnComplete([this, done = std::move(complete)] {
    ShowFinger(true);
    Raise(done);
    canDrop = true;
  });
}

// This can run in the middle of a drag, when the last shred fills the pile. Clearing canDrop makes
// the rest of that drag do nothing, and isLevel keeps OnReturnTween from pulling the food back.
void GraterDropFood::OnLevelTween(Action callback) {
  EnsureInit();
  isLevel = true;
  canDrop = false;
  ShowFinger(false);
  DOLocalMove(gameObject(), pos_SelfInit, kLevelSeconds)->OnComplete([done = std::move(callback)] { Raise(done); });
}

void GraterDropFood::OnReturnTween() {
  if (isLevel) return;
  GameObject* self = gameObject();
  DOLocalMove(self, pos_SelfTarget, kReturnSeconds)->OnComplete([this, self] {
    ShowFinger(true);
    DOScale(self, 1.0f, kDragScaleSeconds);
  });
}

void GraterDropFood::ShowFinger(bool show) {
  if (!show) {
    if (fingerComponent) fingerComponent->HidleTips();
    return;
  }
  if (!fingerComponent) fingerComponent = FingerComponent::TakeFromPool();
  GameObject* parent = gameObject()->parent() ? gameObject()->parent() : gameObject();
  if (fingerComponent) fingerComponent->ShowDropTips(parent, gameObject()->position(), pos_FinggerTarget, kFingerDelay);
}

void GraterDropFood::OnClose() {
  EnsureInit();
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  gameObject()->SetLocalPosition(pos_SelfInit);
  gameObject()->SetLocalScale(Vec3::One());
  if (fingerComponent) fingerComponent->OnClose();
  fingerComponent = nullptr;
  isTrigger = false;
  isLevel = false;
  canDrop = false;
  rub.Reset();
}

void GraterDropFood::OnBeginDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop) return;
  DropItemBase::OnBeginDrag(eventData);
  Raise(Event_OnDropStart);
  // Each drag restarts the measuring point, so the gap from where the last drag ended is not
  // counted as rubbing.
  rub.Begin(pos);
  ShowFinger(false);
}

void GraterDropFood::OnDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop) return;
  DropItemBase::OnDrag(eventData);
  if (!rub.Move(pos, isTrigger)) return;
  Raise(Event_OnCloseTips);
  // Asked only right after a counted stretch; otherwise a count resting at 4 would drop a shred on
  // each further move. Stretches 4, 8 and so on to 48 give 12 shreds.
  if (rub.ShredDue()) {
    Log::LogInfo("刨出来一条丝.......");
    Raise(Event_CreateSignChild, currentStepData);
  }
}

void GraterDropFood::OnEndDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop) return;
  DropItemBase::OnEndDrag(eventData);
  OnReturnTween();
  Raise(Event_OnCloseTips);
}

void GraterDropFood::OnTriggerEnter2D(const Contact2D& contact) {
  if (contact.otherTag == tag_Target) {
    isTrigger = true;
    Raise(Event_OnDropCollisionStart);
  } else if (contact.otherTag == tag_Limit) {
    // Reaching the limit stops the count even if the food still overlaps the grater; it must enter
    // the grater again to resume.
    isTrigger = false;
  }
}

void GraterDropFood::OnTriggerExit2D(const Contact2D& contact) {
  if (contact.otherTag == tag_Target) isTrigger = false;
}

}  // namespace lp
