/*
 * Runs one plate-and-food step from the plate's arrival to its departure. SetData stores the
 * target tag, positions and callbacks and has to come before OnPlateEnterTween, which slides to
 * the stored position and unlocks dragging on arrival. OnEndDrag then picks between Return, which
 * slides the food back for another try, and GoodDrop, which reports the step and may send the
 * plate away. canDrop gates the three drag operations.
 */
#include "cooking/toolkit/DropPlateFoodItem.h"

#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "shell/GameConst.h"
#include "shell/TweenEffect.h"

namespace lp {
namespace {

// The shredded pork pieces are drawn smaller than their sprite.
constexpr float kShreddedPorkScale = 0.7f;

}  // namespace

// An item without a parent acts as its own plate, so the plate slides then move the item itself.
GameObject* DropPlateFoodItem::Plate() const {
  GameObject* self = gameObject();
  return self->parent() ? self->parent() : self;
}

void DropPlateFoodItem::InitItemInfo() {
  img_Food = gameObject()->GetComponent<Image>();
  // Captured once, on first use, so both objects must be at rest by then; later slides and OnClose
  // return to these values.
  parent_InitPos = Plate()->localPosition();
  self_InitPos = gameObject()->localPosition();
}

void DropPlateFoodItem::SetData(const StepData& stepData, Vec3 platetargetpos, const std::string& collisiontag,
                                Action collisioncomplete, StepAction changespriteevent, bool plateneedlevel,
                                bool needhidleitem) {
  EnsureInit();
  needShowFingerTips = false;
  curentStepData = stepData;
  if (img_Food) {
    img_Food->SetSprite(ToolkitSprites::ChopFoodItem(stepData.StepFoodId));
    // The native size comes first, so the 0.7 factor does not build up: a sprite 100 wide gives 70
    // on each SetData, not 49 on the second.
    img_Food->SetNativeSize();
    if (stepData.StepFoodId == GameConst::ZhurouxianId)
      gameObject()->SetSize(gameObject()->size() * kShreddedPorkScale);
  }
  currentJudgeTag = collisiontag;
  parent_TargetPos = platetargetpos;
  collisionTargetEvent = std::move(collisioncomplete);
  changeSpriteEvent = std::move(changespriteevent);
  needLevel = plateneedlevel;
  finshHidleItem = needhidleitem;
  gameObject()->SetActive(true);
}

void DropPlateFoodItem::OnPlateEnterTween(Vec3 fingerTargetPos, Action complete) {
  EnsureInit();
  gameObject()->SetActive(true);
  if (img_Food) {
    img_Food->SetEnabled(true);
    img_Food->raycastTarget = true;
  }
  pos_FingerTarget = fingerTargetPos;
  needShowFingerTips = true;
  GameObject* plate = Plate();
  plate->SetActive(true);
  // Dragging is unlocked on arrival, and the completion callback comes last, so it finds the item
  // already draggable.
  DOLocalMove(plate, parent_TargetPos, kPlateSeconds)->OnComplete([this, done = std::move(complete)] {
    ShowFingerTips(true);
    canDrop = true;
    Raise(done);
  });
}

void DropPlateFoodItem::OnPlateLevelTween(Action complete) {
  EnsureInit();
  // Locked before the slide, so the food cannot be dragged off a leaving plate. It is put back in
  // its place first and travels along.
  canDrop = false;
  OnCloseTipsTween();
  gameObject()->SetLocalPosition(self_InitPos);
  GameObject* plate = Plate();
  DOLocalMove(plate, parent_InitPos, kPlateSeconds)->OnComplete([plate, done = std::move(complete)] {
    plate->SetActive(false);
    Raise(done);
  });
}

void DropPlateFoodItem::OnTipsTween() {
  EnsureInit();
  if (twennTips && twennTips->IsPlaying()) return;
  twennTips = TweenEffect::BreatheLoopTweenEffect(Plate(), TweenEffect::kPlateHintBreathe);
}

void DropPlateFoodItem::OnCloseTipsTween() {
  EnsureInit();
  if (twennTips && twennTips->IsPlaying()) twennTips->Kill();
  // Killing a breath midway leaves the plate at whatever scale it had reached, so the scale is set
  // back to one.
  Plate()->SetLocalScale(Vec3::One());
}

void DropPlateFoodItem::ShowFingerTips(bool show) {
  EnsureInit();
  if (!show) {
    if (fingerComponent) fingerComponent->HidleTips();
    return;
  }
  if (!fingerComponent) fingerComponent = FingerComponent::TakeFromPool();
  if (fingerComponent)
    fingerComponent->ShowDropTips(Plate(), gameObject()->position(), pos_FingerTarget, kFingerDelay);
}

void DropPlateFoodItem::Return() {
  EnsureInit();
  GameObject* self = gameObject();
  DOLocalMove(self, self_InitPos, kReturnSeconds)->OnComplete([this, self] {
    if (needShowFingerTips) ShowFingerTips(true);
    Raise(Event_OnShowDropFingerTips);
    DOScale(self, 1.0f, kDragScaleSeconds);
  });
}

void DropPlateFoodItem::OnClose() {
  EnsureInit();
  needShowFingerTips = false;
  canDrop = false;
  GameObject* plate = Plate();
  plate->SetLocalPosition(parent_InitPos);
  plate->SetActive(false);
  if (fingerComponent) fingerComponent->OnClose();
  // Cleared so that the next ShowFingerTips takes a finger from the pool instead of using the one
  // closed here.
  fingerComponent = nullptr;
  OnCloseTipsTween();
  twennTips.reset();
}

void DropPlateFoodItem::OnBeginDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop) return;
  DropItemBase::OnBeginDrag(eventData);
  if (img_Food) img_Food->raycastTarget = false;
  if (needShowFingerTips && fingerComponent) fingerComponent->HidleTips();
  Raise(Event_OnHidleDropFingerTips);
  Raise(Event_OnDropStart);
}

void DropPlateFoodItem::OnDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop) return;
  DropItemBase::OnDrag(eventData);
  Raise(Event_OnDrop);
}

void DropPlateFoodItem::OnEndDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!canDrop) return;
  DropItemBase::OnEndDrag(eventData);
  // Looked up before raycastTarget comes back on; otherwise the food itself could be the hit and
  // its tag could fail the drop.
  GameObject* hit = ElementUnderPointer(eventData);
  // A release over nothing that takes hits counts as a good drop.
  if (hit && !hit->CompareTag(currentJudgeTag)) Return();
  else GoodDrop();
  if (img_Food) img_Food->raycastTarget = true;
  Raise(Event_OnDropEnd);
}

void DropPlateFoodItem::GoodDrop() {
  if (needShowFingerTips && fingerComponent) fingerComponent->HidleTips();
  // Only an item that hides is locked here. With both flags false the food jumps back to the plate
  // and can be dragged again.
  if (finshHidleItem) {
    canDrop = false;
    gameObject()->SetActive(false);
  }
  if (needLevel) {
    Raise(changeSpriteEvent, curentStepData, DropEndPos);
    OnPlateLevelTween(collisionTargetEvent);
    return;
  }
  // The drag scale stays as it is after a good drop.
  gameObject()->SetLocalPosition(self_InitPos);
  Raise(changeSpriteEvent, curentStepData, DropEndPos);
  Raise(collisionTargetEvent);
}

}  // namespace lp
