/*
 * Lays finished pieces on the tray as pooled images and shows effects over it. SetData must give
 * the tray's size before the first piece, because that number selects the grid or the two rows.
 * OnCreateSignItem keeps the last record and end record, which the id checks read, and adds each
 * image to FoodItemList. OnClose uses that list to return the images to the pool.
 */
#include "cooking/prep/TrayContainer.h"

#include <algorithm>

#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroups.h"
#include "shell/GameConst.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/UIType.h"

namespace lp {
namespace {

template <typename T>
T* LayoutOn(GameObject* self, const char* name) {
  GameObject* o = self->Find(name);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void TrayContainer::Awake() {
  GameObject* self = gameObject();
  trans_Effect = self->Find("EffectPos");
  if (!trans_Effect) trans_Effect = self;
  gridLayoutGroup1 = LayoutOn<GridLayoutGroup>(self, "FoodItemGrid1");
  horizontalLayoutGroup1 = LayoutOn<HorizontalLayoutGroup>(self, "FoodItemGrid2");
  horizontalLayoutGroup2 = LayoutOn<HorizontalLayoutGroup>(self, "FoodItemGrid3");
  if (!gridLayoutGroup1 || !horizontalLayoutGroup1 || !horizontalLayoutGroup2) Log::LogErr("托盘缺少排列的格子");
}

void TrayContainer::SetData(int limitCount) { limitChildCount = limitCount; }

// Either id may match: with an end record the picture comes from EndId, yet AfterPic still counts
// here.
bool TrayContainer::Is(int foodItemId) const {
  return (hasEnd && stepEndData.EndId == foodItemId) || stepData.AfterPic == foodItemId;
}
bool TrayContainer::IsTangguoJiaozi() const { return Is(GameConst::TangguoJiaoziId); }
bool TrayContainer::IsTusijiDan() const { return Is(GameConst::TusijiDanId); }

void TrayContainer::OnCreateSignItem(const StepData& record, const StepEndData* end, Action complete) {
  stepData = record;
  hasEnd = end != nullptr;
  stepEndData = end ? *end : StepEndData{};
  GameObject* piece = ItemPool::GetNewItem(UIItemType::FoodItemImg);
  Image* image = piece ? piece->GetComponent<Image>() : nullptr;
  if (!image) {
    Log::LogErr("托盘上的食物图片加载失败: " + UIItemType::FoodItemImg);
    // Completing without a piece lets the caller's sequence go on when the image can't be loaded.
    if (complete) complete();
    return;
  }
  image->SetSprite(ToolkitSprites::ChopFoodItem(hasEnd ? stepEndData.EndId : record.AfterPic));
  image->raycastTarget = false;
  image->SetNativeSize();
  piece->SetLocalEulerAngles({0, 0, 0});
  if (limitChildCount > kFirstRowPieces) {
    if (IsTangguoJiaozi()) piece->SetLocalEulerAngles({0, 0, 90});
    // The size is read before this piece is added: with a limit of 5, sizes 0 and 1 choose the
    // first row and 2 to 4 the second.
    HorizontalLayoutGroup* row = FoodItemList.size() < kFirstRowPieces ? horizontalLayoutGroup1 : horizontalLayoutGroup2;
    if (row) piece->SetParent(row->gameObject(), true);
  } else {
    // Shrinks before LayInGrid, which takes the cell size from the piece.
    if (IsTusijiDan()) piece->SetSizeDelta(piece->sizeDelta() * kToastEggScale);
    LayInGrid(piece);
  }
  Vec3 at = piece->localPosition();
  at.z = 0;  // drawn in its row's plane
  piece->SetLocalPosition(at);
  piece->SetLocalScale(Vec3::One());
  piece->SetActive(true);
  FoodItemList.push_back(image);
  if (complete) complete();
}

void TrayContainer::LayInGrid(GameObject* piece) {
  if (!gridLayoutGroup1) return;
  GameObject* grid = gridLayoutGroup1->gameObject();
  piece->SetParent(grid, true);
  const Vec2 cell = piece->sizeDelta();
  gridLayoutGroup1->cellSize = cell;
  // Centres one row vertically: a grid 200 high with a cell of 120 gets 40 on top, and a taller
  // cell gets 0.
  gridLayoutGroup1->padding.top = std::max(0.0f, (grid->size().y - cell.y) * 0.5f);
}

void TrayContainer::ShowEffect(const std::string& effectType, Action complete) {
  EffectComponent* effects = EffectComponent::Instan;
  if (!effects) {
    if (complete) complete();
    return;
  }
  effects->ShowEffect_ByDic(&effectDic, effectType, trans_Effect, 1, kEffectSeconds, std::move(complete));
}

void TrayContainer::HidleEffect(const std::string& effectType) {
  if (EffectComponent::Instan) EffectComponent::Instan->HidleEffect(&effectDic, effectType);
}

void TrayContainer::OnClose() {
  if (EffectComponent::Instan) EffectComponent::Instan->InputPool(&effectDic);
  for (Image* piece : FoodItemList) {
    // Undoes the 90 degree turn before the image goes back to the shared pool.
    piece->gameObject()->SetLocalEulerAngles({0, 0, 0});
    ItemPool::InputPool(piece->gameObject());
  }
  FoodItemList.clear();
  limitChildCount = 0;
}

}  // namespace lp
