/*
 * Moves the food being chopped through its stages: it slides in, is split into tiles, is dragged
 * and is either served or sent back. OnEnterTween cuts the picture and locks dragging; the owner
 * sets CanDrop once cutting is done. A release over the plate resets the item and raises
 * Event_OnDropEnd with its record, while a release elsewhere tweens it back to its resting place
 * and shows the finger hint again.
 */
#include "cooking/prep/DropChopItem.h"

#include "cooking/prep/CutTextureComponent.h"
#include "cooking/toolkit/FingerComponent.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "shell/Log.h"
#include "shell/SpriteAssestComponent.h"

namespace lp {

void DropChopItem::Awake() {
  DropItemBase::Awake();
  EnsureInit();
}

void DropChopItem::InitItemInfo() {
  img_Current = gameObject()->GetComponent<Image>();
  if (!img_Current) Log::LogErr("切菜食材没有图片: " + gameObject()->name());
  initLocalPos = gameObject()->localPosition();
  // The resting place is the prefab position with x at 0, which is where the entry slide ends.
  pos_Stay = {0, initLocalPos.y, 0};
  gameObject()->SetActive(false);
}

void DropChopItem::SetAlpha(float a) {
  if (!img_Current) return;
  tempColor = img_Current->color;
  tempColor.a = a;
  img_Current->color = tempColor;
}

void DropChopItem::SetCatchesHits(bool on) {
  if (img_Current) img_Current->raycastTarget = on;
}

void DropChopItem::OnEnterTween(const StepData& stepData, Action onComplete) {
  EnsureInit();
  currentStepData = stepData;
  const Sprite* sprite = SpriteAssestComponent::Instan
                             ? SpriteAssestComponent::Instan->GetChopFoodItemSprite(stepData.StepFoodId)
                             : nullptr;
  if (!sprite) Log::LogErr(fmt::format("切菜食材图片不存在: {}", stepData.StepFoodId));
  if (img_Current) {
    img_Current->SetSprite(sprite);
    img_Current->SetNativeSize();
    SetAlpha(1);
  }
  gameObject()->SetActive(true);
  // Only the tiles show once the picture is cut; an uncut picture stays visible.
  if (CutTextureComponent::Instan && img_Current && CutTextureComponent::Instan->CutTextture(img_Current, sprite))
    SetAlpha(0);
  // Has to follow CutTextture, because the tiles it makes are children of this object and only
  // children present now are recorded for OnClose.
  if (firstEnter) {
    FirstEnterInit();
    firstEnter = false;
  }
  // Locks the drag handlers until the owner allows dragging again for this item.
  CanDrop = false;
  gameObject()->SetLocalPosition(initLocalPos);
  DOLocalMoveX(gameObject(), 0, kEnterSeconds)->OnComplete([onComplete] {
    if (onComplete) onComplete();
  });
}

void DropChopItem::FirstEnterInit() {
  childs_Trans.clear();
  childs_TransInitPos.clear();
  for (auto& child : gameObject()->children()) {
    childs_Trans.push_back(child.get());
    childs_TransInitPos.push_back(child->localPosition());
  }
}

void DropChopItem::ChopHorizontal(int count) {
  if (CutTextureComponent::Instan) CutTextureComponent::Instan->CutByHorizontal(count);
}

void DropChopItem::ChopVertical(int count) {
  if (CutTextureComponent::Instan) CutTextureComponent::Instan->CutByVertical(count);
}

void DropChopItem::OnBeginDrag(PointerEvent& eventData) {
  if (!CanDrop) return;
  DropItemBase::OnBeginDrag(eventData);
  SetShowFinger(false);
}

void DropChopItem::OnDrag(PointerEvent& eventData) {
  if (!CanDrop) return;
  DropItemBase::OnDrag(eventData);
  // The food lies under the pointer while it is dragged, so it must stop catching hits or the
  // plate beneath would not be found.
  SetCatchesHits(false);
}

void DropChopItem::OnEndDrag(PointerEvent& eventData) {
  if (!CanDrop) return;
  DropItemBase::OnEndDrag(eventData);
  SetCatchesHits(false);  // a release without movement still looks beneath the food
  GameObject* hit = ElementUnderPointer(eventData);
  if (hit && hit->CompareTag(kPlateTag)) {
    // The item is reset and locked before the event is raised, so nothing a listener starts on it
    // is undone by the reset.
    OnClose();
    CanDrop = false;
    Raise(Event_OnDropEnd, currentStepData);
  } else {
    Return(nullptr);
  }
  // Hits are turned on again after a miss too, otherwise the food could not be picked up a second
  // time.
  SetCatchesHits(true);
}

void DropChopItem::Return(Action callback) {
  GameObject* self = gameObject();
  DOLocalMove(self, pos_Stay, kReturnSeconds)->OnComplete([this, self, callback] {
    // The scale tween starts when the move is over, and the hint comes after both, so it points
    // from the place where the food has come to rest.
    DOScale(self, 1.0f, kReturnScaleSeconds)->OnComplete([this, callback] {
      SetShowFinger(true);
      if (callback) callback();
    });
  });
}

void DropChopItem::SetShowFinger(bool show) {
  if (show) {
    if (!fingerComponent) fingerComponent = FingerComponent::TakeFromPool();
    // The hint starts at the food's present position, so this has to be called when the food is at
    // rest. Without a fingerParent it hangs on the food's own parent.
    if (fingerComponent)
      fingerComponent->ShowDropTips(fingerParent ? fingerParent : gameObject()->parent(), gameObject()->position(),
                                    fingerTargetPos, kFingerDelay);
  } else if (fingerComponent) {
    fingerComponent->HidleTips();
  }
}

void DropChopItem::OnClose() {
  EnsureInit();
  if (fingerComponent) {
    fingerComponent->OnClose();
    fingerComponent = nullptr;
  }
  GameObject* self = gameObject();
  // Running tweens are killed before the position is reset; a slide still under way would move the
  // food off its start again.
  if (auto* tweens = TweenManager::Current()) tweens->Kill(self);
  self->SetLocalPosition(initLocalPos);
  self->SetLocalScale({1, 1, 1});
  SetAlpha(1);
  SetCatchesHits(true);
  self->SetActive(false);
  // Puts the recorded children, tiles included, back where they were at the first entry, which
  // takes away the gaps made by the cuts.
  for (size_t k = 0; k < childs_Trans.size(); ++k) childs_Trans[k]->SetLocalPosition(childs_TransInitPos[k]);
}

}  // namespace lp
