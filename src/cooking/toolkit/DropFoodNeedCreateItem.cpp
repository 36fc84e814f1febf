/*
 * Lets a food source be dragged while the source itself stays put: a pooled copy follows the
 * finger instead. SetData fetches and dresses the copy, OnMoveTween slides the source in and turns
 * the hint on, and the drag handlers show, move and hide the copy. A drop on the target tag raises
 * Event_OnCollision, and a drop elsewhere raises Event_OnDropEnd. OnClose gives the copy back to
 * the pool, after which drags are ignored until the next SetData.
 */
#include "cooking/toolkit/DropFoodNeedCreateItem.h"

#include "cooking/toolkit/FingerComponent.h"
#include "shell/ItemPool.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "shell/Log.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {
namespace {

// This food item's copy always looks like the source itself.
constexpr int kCopyLooksLikeSourceId = 10019;

// A source without a parent stands in for it, so the copy then becomes a child of the source.
GameObject* SourceParent(GameObject* self) { return self->parent() ? self->parent() : self; }

}  // namespace

void DropFoodNeedCreateItem::InitItemInfo() { img_Self = gameObject()->GetComponent<Image>(); }

void DropFoodNeedCreateItem::SetData(const StepData& stepData, const std::string& targettag, bool playSound) {
  EnsureInit();
  NewRound();
  GameObject* self = gameObject();
  GameObject* parent = SourceParent(self);
  CurrentStepData = stepData;
  tag_Target = targettag;
  isPlaySound = playSound;
  parent->SetActive(true);
  // Stays false until the entering move has ended, so a drag begun before that leaves the hint
  // alone.
  showFinger = false;

  const Sprite* own = ToolkitSprites::ChopFoodItem(stepData.StepFoodId);
  if (img_Self) {
    img_Self->SetSprite(own);
    img_Self->SetNativeSize();
  }

  // A copy left from an earlier SetData is reused, so repeated calls do not take more from the
  // pool.
  if (!obj_Child) obj_Child = ItemPool::GetNewItem(UIItemType::Img_Defual);
  if (!obj_Child) {
    Log::LogErr("拖拽食材的复制品加载失败: " + UIItemType::Img_Defual);
    return;
  }
  img_Child = obj_Child->GetComponent<Image>();
  if (!img_Child) img_Child = obj_Child->AddComponent<Image>();
  obj_Child->SetParent(parent, false);
  // Places the copy directly after its source among the siblings. Without a parent the two are not
  // siblings, so the index is left as it is.
  if (parent != self) obj_Child->SetSiblingIndex(self->GetSiblingIndex() + 1);
  childInitLayerIndex = obj_Child->GetSiblingIndex();
  obj_Child->SetLocalPosition(self->localPosition());
  obj_Child->SetLocalEulerAngles({0, 0, 0});
  obj_Child->SetLocalScale(Vec3::One());

  const Sprite* copySprite = own;
  // CreatePic comes first, then AfterPic, then the source's own sprite: CreatePic = 0 with
  // AfterPic = 205 shows 205, and both 0 show the source's picture.
  if (stepData.StepFoodId != kCopyLooksLikeSourceId) {
    if (stepData.CreatePic != 0) copySprite = ToolkitSprites::ChopFoodItem(stepData.CreatePic);
    else if (stepData.AfterPic != 0) copySprite = ToolkitSprites::ChopFoodItem(stepData.AfterPic);
  }
  img_Child->SetSprite(copySprite);
  img_Child->SetNativeSize();

  // The base class's drag should act on the copy and not on the source; OnClose points this back
  // at the source.
  rect = obj_Child;
  obj_Child->SetActive(false);
  // The copy is under the finger while dragged and must not block the search for the target; the
  // source has to catch the press.
  img_Child->raycastTarget = false;
  if (img_Self) img_Self->raycastTarget = true;
  Candrop = true;
}

void DropFoodNeedCreateItem::OnMoveTween(bool isEnter, Vec3 movetargetPos, Vec3 fingertargetpos, Action complete) {
  EnsureInit();
  pos_FingerTarget = fingertargetpos;
  // Runs after the slide, or right inside this call when x already matches, so the caller must be
  // ready for `complete` before the method returns.
  auto rest = [this, isEnter, done = std::move(complete)] {
    if (isEnter) {
      showFinger = true;
      ShowFingerTips(true);
    }
    Raise(done);
  };
  GameObject* parent = SourceParent(gameObject());
  // Only x is compared: the sources slide in and out sideways.
  if (movetargetPos.x != parent->localPosition().x)
    DOLocalMove(parent, movetargetPos, kMoveSeconds)->OnComplete(std::move(rest));
  else
    rest();
}

void DropFoodNeedCreateItem::ShowFingerTips(bool show) {
  EnsureInit();
  if (!show) {
    FingerComponent::HideHint(fingerComponent);
    return;
  }
  FingerComponent::ShowDropHint(fingerComponent, SourceParent(gameObject()), gameObject()->position(),
                                pos_FingerTarget, kFingerDelay);
}

void DropFoodNeedCreateItem::OnClose() {
  EnsureInit();
  if (obj_Child) {
    // A tween still running would go on moving the object after the pool has handed it to someone
    // else.
    if (auto* tweens = TweenManager::Current()) tweens->Kill(obj_Child);
    ItemPool::InputPool(obj_Child);
  }
  obj_Child = nullptr;
  img_Child = nullptr;
  rect = gameObject();
  NewRound();
  FingerComponent::Release(fingerComponent);
  Candrop = false;
  showFinger = false;
}

void DropFoodNeedCreateItem::OnBeginDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!Candrop || !obj_Child) return;
  DropItemBase::OnBeginDrag(eventData);
  obj_Child->SetActive(true);
  // Last among its siblings, the copy is drawn above them while dragged; OnEndDrag puts back the
  // index saved in SetData.
  obj_Child->SetAsLastSibling();
  if (isPlaySound) SoundSystem::PlaySound(SoundId::Pickup);
  if (showFinger) FingerComponent::HideHint(fingerComponent);
  Raise(Event_OnDropStart, CurrentStepData);
}

void DropFoodNeedCreateItem::OnDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!Candrop || !obj_Child) return;
  DropItemBase::OnDrag(eventData);
  Raise(Event_OnDrop, CurrentStepData);
}

void DropFoodNeedCreateItem::OnEndDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!Candrop || !obj_Child) return;
  DropItemBase::OnEndDrag(eventData);
  GameObject* copy = obj_Child;
  copy->SetSiblingIndex(childInitLayerIndex);
  copy->SetActive(false);
  // Read from the source at drop time, so the copy returns to where its source is now.
  Vec3 home = gameObject()->localPosition();
  if (TargetUnderPointer(eventData, tag_Target)) {
    // The drag's growth may still be running: it must not undo the rest scale.
    if (auto* tweens = TweenManager::Current()) tweens->Kill(copy);
    copy->SetLocalPosition(home);
    copy->SetLocalScale(Vec3::One());
    if (showFinger) FingerComponent::HideHint(fingerComponent);
    // Nothing follows the event, so a listener may close this item from inside it. Candrop is
    // still true here, so unless that happens the source can be dragged again.
    Raise(Event_OnCollision, CurrentStepData, DropEndPos);
    return;
  }
  Raise(Event_OnDropEnd);
  // The copy is already hidden, so this return is not seen; it readies the copy for the next drag
  // and then brings the hint back.
  ReturnHome(copy, home, kReturnSeconds, [this] {
    if (showFinger) ShowFingerTips(true);
  });
}

}  // namespace lp
