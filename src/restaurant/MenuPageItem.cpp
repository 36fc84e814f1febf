/*
 * Fills one menu leaf with its four dishes and places the slots for whichever side of the book it
 * lies on. Init gathers the slots and their layout positions once, and filling, turning and
 * resetting all build on those. The leaf does not animate itself: it only sets end poses, and
 * kills the tweens stored in tween1 and tween2 on a reset.
 */
#include "restaurant/MenuPageItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "restaurant/MenuFoodItem.h"
#include "shell/GameError.h"
#include "shell/LanguageComponent.h"
#include "shell/Log.h"

namespace lp {

void MenuPageItem::Init() {
  if (initialised_) return;
  initialised_ = true;
  GameObject* self = gameObject();
  for (int i = 0; i < kSlots; ++i) {
    GameObject* slot = self->Find(fmt::format("FoodItem{}", i + 1));
    if (!slot) {
      Log::LogErr(fmt::format("{} 找不到子物体 FoodItem{}", self->name(), i + 1));
      continue;
    }
    auto* item = slot->GetComponent<MenuFoodItem>();
    if (!item) item = slot->AddComponent<MenuFoodItem>();
    item->Init();
    pageItems[i] = item;
    // Recorded once, from the untouched layout. Later placements are computed from this value, so
    // repeated calls never mirror an x that is already mirrored.
    slotPos_[i] = slot->anchoredPosition();
  }
  GameObject* note = self->Find("txt_CoomingSoon");
  txt_TipsCoomingsoon = note ? note->GetComponent<Text>() : nullptr;
  if (note) note->SetActive(false);
  obj_IconImg = self->Find("Icon_Img");
}

void MenuPageItem::SetPageData(const std::vector<const FoodData*>* foods) {
  if (!foods) throw GameError("菜单页传入的菜品集合为空");
  // A list of the wrong length leaves the leaf exactly as it was, old dishes included.
  if (foods->size() != kSlots) {
    Log::LogErr("菜单页传入的菜品集合长度有误：   lenght:  " + std::to_string(foods->size()));
    return;
  }
  Init();
  // One dish is enough to clear the flag: a list with a dish and three nulls shows the decoration
  // and hides the note.
  allIsNull = true;
  for (int i = 0; i < kSlots; ++i) {
    if (!pageItems[i]) continue;
    const FoodData* dish = (*foods)[i];
    if (dish) {
      pageItems[i]->SetData(dish);
      allIsNull = false;
    } else {
      pageItems[i]->SetNull();
    }
  }
  if (obj_IconImg) obj_IconImg->SetActive(!allIsNull);
  if (txt_TipsCoomingsoon) {
    txt_TipsCoomingsoon->gameObject()->SetActive(allIsNull);
    if (allIsNull) txt_TipsCoomingsoon->SetText(LanguageComponent::GetMultilingual(kComingSoonText));
  }
}

// A slot laid out at x -120 moves to 120 on a turned leaf and back to -120 afterwards; y stays the
// same. Needs Init first, as slots not yet found are skipped.
void MenuPageItem::SetSlotsTurned(bool turned) {
  for (int i = 0; i < kSlots; ++i) {
    if (!pageItems[i]) continue;
    GameObject* slot = pageItems[i]->gameObject();
    slot->SetLocalEulerAngles(turned ? Vec3{0, -180, 0} : Vec3{0, 0, 0});
    slot->SetAnchoredPosition({turned ? -slotPos_[i].x : slotPos_[i].x, slotPos_[i].y});
  }
}

void MenuPageItem::PageToRight() {
  gameObject()->SetLocalEulerAngles(vec_TweenRight);
  SetSlotsTurned(false);
}

void MenuPageItem::PageToLeft() {
  gameObject()->SetLocalEulerAngles(vec_TweenLeft);
  SetSlotsTurned(true);
}

void MenuPageItem::OnMenuFoodItemTips(int32_t id) {
  for (MenuFoodItem* item : pageItems) {
    const FoodData* dish = item ? item->currentFoodData() : nullptr;
    if (dish && dish->Id == id) {
      item->ItemTipsTween();
      return;
    }
  }
}

void MenuPageItem::ResetPage() {
  Init();
  // A turn still running would rotate the leaf away again after the reset below.
  if (tween1) tween1->Kill();
  if (tween2) tween2->Kill();
  gameObject()->SetLocalEulerAngles({0, 0, 0});
  if (txt_TipsCoomingsoon) txt_TipsCoomingsoon->gameObject()->SetActive(false);
  for (MenuFoodItem* item : pageItems)
    if (item) item->ResetItem();
  SetSlotsTurned(false);
}

}  // namespace lp
