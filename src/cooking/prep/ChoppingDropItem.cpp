/*
 * Shows the wrapper's current picture and counts its fillings. ChangeFoodSprite starts a wrapper
 * and resets the count; each ChangeFoodItemSprite then adds one filling and calls exactly one of
 * its two callbacks, if that one is set. SetBiaopiToEnd swaps in the folded picture from the end
 * record stored at the start.
 */
#include "cooking/prep/ChoppingDropItem.h"

#include <fmt/format.h>

#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "shell/Log.h"

namespace lp {

void ChoppingDropItem::Awake() {
  img_ChoppingFood = gameObject()->GetComponent<Image>();
  if (!img_ChoppingFood) Log::LogErr("包馅的表皮缺少图片");
  gameObject()->SetActive(false);
}

void ChoppingDropItem::ShowSprite(const Sprite* sprite) {
  if (!img_ChoppingFood) return;
  img_ChoppingFood->SetSprite(sprite);
  // Restores full opacity, as a wrapper without a starting picture was made transparent.
  img_ChoppingFood->color = Color::White();
  img_ChoppingFood->SetNativeSize();
}

void ChoppingDropItem::ChangeFoodSprite(const StepData& stepData, const StepEndData* end, int count) {
  hasEnd = end != nullptr;
  stepEndData = end ? *end : StepEndData{};
  sprite_InitBiaopi = stepData.BiaoPi != 0 ? ToolkitSprites::ChopFoodItem(stepData.BiaoPi) : nullptr;
  if (img_ChoppingFood) {
    img_ChoppingFood->SetSprite(sprite_InitBiaopi);
    // Without a wrapper picture the wrapper stays invisible until its first filling.
    img_ChoppingFood->color = sprite_InitBiaopi ? Color::White() : Color{1, 1, 1, 0};
    img_ChoppingFood->SetNativeSize();
  }
  stuffingtCount = count;
  pushStuffingtCount = 0;
  Log::LogInfo(fmt::format("需要包 {} 个馅料", count));
  SetShow(true);
}

void ChoppingDropItem::ChangeFoodItemSprite(const StepData& stepData, Action singleComplete, Action complete) {
  // AfterPic wins over CreatePic. With both 0 the present picture stays and is only made opaque.
  if (stepData.AfterPic != 0) ShowSprite(ToolkitSprites::ChopFoodItem(stepData.AfterPic));
  else if (stepData.CreatePic != 0) ShowSprite(ToolkitSprites::ChopFoodItem(stepData.CreatePic));
  else if (img_ChoppingFood) img_ChoppingFood->color = Color::White();
  ++pushStuffingtCount;
  SetShow(true);
  // With 3 fillings needed, the first and second call singleComplete and the third calls complete.
  // A needed count of 0 is full at the first filling.
  if (pushStuffingtCount >= stuffingtCount) {
    Log::LogInfo(fmt::format("放完了馅料，当前的馅料的数量为： {}", pushStuffingtCount));
    if (complete) complete();
    return;
  }
  if (singleComplete) singleComplete();
}

void ChoppingDropItem::SetShow(bool show) { gameObject()->SetActive(show); }

void ChoppingDropItem::SetBiaopiToInit() {
  if (sprite_InitBiaopi) ShowSprite(sprite_InitBiaopi);
}

void ChoppingDropItem::SetBiaopiToEnd() {
  if (!hasEnd) {
    Log::LogErr("最终的表皮数据为空..........");
    return;
  }
  ShowSprite(ToolkitSprites::ChopFoodItem(stepEndData.EndId));
}

void ChoppingDropItem::OnClose() {
  // Only the count and visibility are reset here; pictures and the end record stay until the next
  // ChangeFoodSprite replaces them.
  pushStuffingtCount = 0;
  SetShow(false);
}

}  // namespace lp
