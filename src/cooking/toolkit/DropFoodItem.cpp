/*
 * Handles a dish slot on the counter whose image is dragged onto a customer. SetData fills the
 * slot and SetNull empties it, and whether the image is enabled is the only mark of a filled slot.
 * OnEndDrag decides between handing over and sliding back, then reports to the caller, who is
 * expected to refill or clear the slot.
 */
#include "cooking/toolkit/DropFoodItem.h"

#include "cooking/toolkit/DishTaker.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"

namespace lp {

void DropFoodItem::InitItemInfo() {
  img_Food = gameObject()->GetComponent<Image>();
  // ResetPlacement and ReturnToSlot aim at the place recorded here, so it must be read while the
  // item rests in its slot.
  vec_InitPos = gameObject()->localPosition();
  eu_SelfInit = gameObject()->localEulerAngles();
  if (img_Food) img_Food->SetEnabled(false);  // the slot starts empty
}

void DropFoodItem::SetData(const FoodData& foodData, int fooddataindex, const std::string& targettag,
                           CollisionAction collisionComplete) {
  EnsureInit();
  currentFoodData = foodData;
  currentFoodDataIndex = fooddataindex;
  if (img_Food) img_Food->SetSprite(ToolkitSprites::Dish(foodData.Icon));
  targetTag = targettag;
  ResetPlacement();
  collisionEvent = std::move(collisionComplete);
  if (img_Food) img_Food->SetEnabled(true);
}

void DropFoodItem::SetNull() {
  EnsureInit();
  currentFoodDataIndex = -1;
  currentFoodData = FoodData{};
  ResetPlacement();
  if (img_Food) img_Food->SetEnabled(false);
  collisionEvent = nullptr;
  targetTag.clear();
}

// A slot whose dish was just handed over already counts as empty, though its index and dish data
// stay until SetData or SetNull.
bool DropFoodItem::IsNull() const { return !img_Food || !img_Food->enabled(); }

void DropFoodItem::OnBeginDrag(PointerEvent& eventData) {
  EnsureInit();
  DropItemBase::OnBeginDrag(eventData);
  personClient = nullptr;
  SoundSystem::PlaySound(SoundId::Pickup);
  // Keeps the dragged dish from being found instead of the customer beneath it; OnEndDrag turns it
  // back on for every outcome.
  if (img_Food) img_Food->raycastTarget = false;
}

void DropFoodItem::OnDrag(PointerEvent& eventData) {
  EnsureInit();
  DropItemBase::OnDrag(eventData);
}

void DropFoodItem::OnEndDrag(PointerEvent& eventData) {
  EnsureInit();
  DropItemBase::OnEndDrag(eventData);
  GameObject* hit = ElementUnderPointer(eventData);
  if (!hit || !hit->CompareTag(targetTag)) {
    ReturnToSlot();
  } else {
    personClient = hit->GetComponentInParent<DishTaker>();
    const FoodData* order = personClient ? personClient->OrderedDish() : nullptr;
    // Ids decide: dish 3 on an order for 3 is kept, on an order for 5 it slides back. A tagged
    // element without a DishTaker has no order, so the dish returns and the report carries a null
    // customer.
    if (order && order->Id == currentFoodData.Id) {
      // Handed over: the slot hides until the caller fills or clears it, back
      // at its own place and size so that the next dish on it matches the others.
      if (img_Food) img_Food->SetEnabled(false);
      ResetPlacement();
    } else {
      ReturnToSlot();
    }
    if (collisionEvent) {
      // Calls a copy, since the callback may call SetData or SetNull, which replace collisionEvent
      // while it would still be running. The slot was hidden before this point, so a refill made
      // inside the callback stays visible.
      CollisionAction report = collisionEvent;
      report(currentFoodDataIndex, currentFoodData, personClient);
    }
  }
  if (img_Food) img_Food->raycastTarget = true;
}

void DropFoodItem::ResetPlacement() {
  GameObject* self = gameObject();
  if (auto* tweens = TweenManager::Current()) tweens->Kill(self);  // a drag scale still growing
  self->SetLocalPosition(vec_InitPos);
  self->SetLocalEulerAngles(eu_SelfInit);
  self->SetLocalScale({1, 1, 1});
}

void DropFoodItem::ReturnToSlot() {
  GameObject* self = gameObject();
  // The size is restored only after the slide ends, so the dish travels at its dragged size.
  DOLocalMove(self, vec_InitPos, kReturnSeconds)->OnComplete([self] { DOScale(self, 1.0f, kDragScaleSeconds); });
}

}  // namespace lp
