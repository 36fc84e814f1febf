/*
 * Walks through the step records one food item at a time. StepMove picks the cut counts and slides
 * the food in, then ChopLineTips reports cuts through OnChop and the counts left through
 * OnFreshLineAndRowNum. When both counts reach zero the star plays, the plate is called in and the
 * food may be dragged; the drop sends the plate away, which leads back to StepMove. Delayed steps
 * go through the view's Guard or EnterAfter, which ties them to the view's current round.
 */
#include "cooking/prep/ChoppingComponent.h"

#include <algorithm>

#include "cooking/prep/ChopLineTips.h"
#include "cooking/prep/ChopVegetablesComponent.h"
#include "cooking/prep/DropChopItem.h"
#include "cooking/toolkit/TrailingTool.h"
#include "data/RandomHelper.h"
#include "data/ReadExcelHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "shell/EffectComponent.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"
#include "shell/SpriteAssestComponent.h"

namespace lp {

void ChoppingComponent::Awake() {
  trans_Effect = gameObject()->FindDeep("EffectPos");
  img_LineNum = ChildComponent<Image>("Line_Icon/Num_Img");
  img_LineSymbol = ChildComponent<Image>("Line_Icon/Symbol_Img");
  img_Rownum = ChildComponent<Image>("Row_Icon/Num_Img");
  img_RowSymbol = ChildComponent<Image>("Row_Icon/Symbol_Img");
  // The two symbol pictures are taken from the prefab: the row icon must start yellow and the line
  // icon grey. They have to be read here, before OnFreshLineAndRowNum starts swapping them.
  sp_YellowX = img_RowSymbol ? img_RowSymbol->sprite() : nullptr;
  sp_GreyX = img_LineSymbol ? img_LineSymbol->sprite() : nullptr;
  txt_TipsChop = Child("txt_Tips_Chop");
  txt_TipsServe = Child("txt_Tips_Serve");

  // Declared in the prefab on the board's children ("Board/...").
  dropChopItem = ChildComponent<DropChopItem>("Board/Ingredients_Img");
  chopLineTips = ChildComponent<ChopLineTips>("Board/TipsLine_Img");
  if (chopLineTips) {
    chopLineTips->TrailingTool = ChildComponent<TrailingTool>("Board/TipsLine_Img/Trailing");
    // The guide needs the food object, so dropChopItem has to be looked up before this.
    chopLineTips->rect_FoodItem = dropChopItem ? dropChopItem->gameObject() : nullptr;
    if (!chopLineTips->rect_FoodItem) Log::LogErr("切菜引导线找不到食材 Ingredients_Img");
  }

  // The hint hangs on the board itself: the food's own parent is scaled up.
  if (dropChopItem) {
    dropChopItem->fingerParent = gameObject();
    dropChopItem->Event_OnDropEnd = [this](const StepData& step) { OnDropChopFoodInPlate(step); };
  }
  if (chopLineTips) {
    chopLineTips->Event_Chop = [this](bool isLine, int line, int row) { OnChop(isLine, line, row); };
    chopLineTips->Event_LineOrRowChange = [this](int line, int row) { OnFreshLineAndRowNum(line, row); };
  }
}

ChopVegetablesComponent* ChoppingComponent::View() {
  // Looked up on first use and then cached; callers still have to handle null when the board has
  // no chopping view above it.
  if (!chopVegetablesComponent) chopVegetablesComponent = gameObject()->GetComponentInParent<ChopVegetablesComponent>();
  if (!chopVegetablesComponent) Log::LogErr("切菜板不在切菜界面下: " + gameObject()->Path());
  return chopVegetablesComponent;
}

void ChoppingComponent::SetData(const std::vector<StepData>& stepDatas, const FoodData& foodData,
                                Vec3 fingertargetPos) {
  pos_FingerTarget = fingertargetPos;
  CurrentFoodData = foodData;
  currentStepDatas = stepDatas;
  index_CurStep = 0;
  if (ChopVegetablesComponent* view = View()) view->EnterAfter(ChopVegetablesComponent::DelayTimer, [this] { OnEnter(); });
}

// The board's start, DelayTimer after the data (the view shows the banner with it).
void ChoppingComponent::OnEnter() { StepMove(); }

bool ChoppingComponent::IsRowsOnly(int32_t dishId, int32_t foodItemId) {
  const ChopRowFoodItemData* rows =
      ReadExcelHelper::Instacne ? ReadExcelHelper::Instacne->GetChopRowFoodItemDataByFoodId(dishId) : nullptr;
  // Without the table or a record for the dish the answer is false, so the item is cut in both
  // directions.
  return rows && rows->Contains(foodItemId);
}

void ChoppingComponent::StepMove() {
  // The index runs one past the last record when all are served: with 3 records it is 3 after the
  // last item has slid in, and the next call finishes the view. An empty list finishes at once.
  if (index_CurStep >= static_cast<int>(currentStepDatas.size())) {
    if (ChopVegetablesComponent* view = View()) view->OnFinsh();
    return;
  }
  CurentData = currentStepDatas[static_cast<size_t>(index_CurStep)];
  ShowServeHint(false);
  const bool rowsOnly = IsRowsOnly(CurrentFoodData.Id, CurentData.StepFoodId);
  RandomHelper::RandomTwoNum(lineNum, rowNum, rowsOnly);
  // Shows the full counts before the food arrives. At least one of them must be above zero here,
  // as 0 and 0 is taken as the item being finished.
  OnFreshLineAndRowNum(lineNum, rowNum);
  if (!dropChopItem || !chopLineTips || !View()) return;
  dropChopItem->OnEnterTween(CurentData, View()->Guard([this] {
    chopLineTips->Show(lineNum, rowNum, true);
    // Moves on once the food is in place, while CurentData still holds the record being cut. Later
    // code must therefore use CurentData and not currentStepDatas[index_CurStep].
    ++index_CurStep;
  }));
}

void ChoppingComponent::OnFreshLineAndRowNum(int line, int row) {
  // Each symbol is yellow while its own direction still has cuts left, so 0 lines and 2 rows gives
  // a grey line symbol and a yellow row symbol.
  if (img_LineSymbol) img_LineSymbol->SetSprite(line > 0 ? sp_YellowX : sp_GreyX);
  if (img_RowSymbol) img_RowSymbol->SetSprite(row > 0 ? sp_YellowX : sp_GreyX);
  if (SpriteAssestComponent* sprites = SpriteAssestComponent::Instan) {
    if (img_LineNum) img_LineNum->SetSprite(sprites->GetChopTipsNumSprite(line));
    if (img_Rownum) img_Rownum->SetSprite(sprites->GetChopTipsNumSprite(row));
  }
  // This display update also detects the end of cutting. With 0 and 1 left the item goes on; at 0
  // and 0 the serving part starts, so a repeated call with two zeros would start it again.
  if (line == 0 && row == 0) {
    Log::LogInfo(fmt::format("菜切完了： ChopFoodItemId: {0}", CurentData.StepFoodId));
    OnSignFoodChopFinsh();
  }
}

void ChoppingComponent::OnChop(bool isLine, int line, int row) {
  SoundSystem::PlaySound(kChopSound);
  if (!dropChopItem) return;
  // The number ends up as the cutcount of the tile grid: a line value of 8 lifts the top 8 of its
  // 24 rows, a row value of 8 moves the left 8 columns.
  if (isLine) dropChopItem->ChopHorizontal(line);
  else dropChopItem->ChopVertical(row);
}

void ChoppingComponent::OnSignFoodChopFinsh() {
  ChopVegetablesComponent* view = View();
  if (!view) return;
  std::function<void()> ready = view->Guard([this, view] {
    view->OnPlateEnter(nullptr);
    if (!dropChopItem) return;
    // The target has to be set before SetShowFinger, which reads it to aim the drag hint. CanDrop
    // stays false until this point, so the food cannot be dragged while it is being cut.
    dropChopItem->fingerTargetPos = pos_FingerTarget;
    dropChopItem->CanDrop = true;
    dropChopItem->SetShowFinger(true);
    ShowServeHint(true);
  });
  EffectComponent* effects = EffectComponent::Instan;
  // Without the effect component the step goes on at once; otherwise the food could never be
  // dragged.
  if (!effects) {
    ready();
    return;
  }
  // An effect of an earlier item has gone back to the pool by now; showing it
  // again from the list would skip its completion, so the list forgets it.
  effectList.erase(std::remove_if(effectList.begin(), effectList.end(),
                                  [](GameObject* e) { return !e || ItemPool::IsFree(e); }),
                   effectList.end());
  effects->ShowEffect_ByList(&effectList, kStarEffect, trans_Effect, 1, kStarSeconds, ready);
}

void ChoppingComponent::OnDropChopFoodInPlate(const StepData& stepData) {
  ChopVegetablesComponent* view = View();
  if (!view) return;
  // The next item is started from the plate's callback and not directly, so it waits until the
  // view is done with the plate.
  view->OnPlateLevel(stepData, view->Guard([this] { StepMove(); }));
}

void ChoppingComponent::ShowServeHint(bool serve) {
  if (txt_TipsChop) txt_TipsChop->SetActive(!serve);
  if (txt_TipsServe) txt_TipsServe->SetActive(serve);
}

// Late tweens and timers of this opening do nothing: the view's close ended its round.
void ChoppingComponent::OnClose() {
  ShowServeHint(false);
  // The effects go back to the pool before the list is cleared, since the list holds the pointers
  // needed to return them.
  if (EffectComponent::Instan) EffectComponent::Instan->InputPool(&effectList);
  effectList.clear();
  if (chopLineTips) chopLineTips->SetIsShow(false);
  if (dropChopItem) dropChopItem->OnClose();
}

}  // namespace lp
