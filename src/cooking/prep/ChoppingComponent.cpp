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
#include "platform/ChinaBannerControl.h"
#include "shell/EffectComponent.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"
#include "shell/SpriteAssestComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

namespace {
Image* ImageAt(GameObject* root, const char* path) {
  GameObject* o = root->Find(path);
  if (!o) Log::LogErr(fmt::format("切菜板找不到子物体 {}", path));
  return o ? o->GetComponent<Image>() : nullptr;
}

template <typename T>
T* EnsureComponent(GameObject* o) {
  if (!o) return nullptr;
  T* c = o->GetComponent<T>();
  return c ? c : o->AddComponent<T>();
}
}  // namespace

void ChoppingComponent::Awake() {
  GameObject* self = gameObject();
  trans_Effect = self->FindDeep("EffectPos");
  img_LineNum = ImageAt(self, "Line_Icon/Num_Img");
  img_LineSymbol = ImageAt(self, "Line_Icon/Symbol_Img");
  img_Rownum = ImageAt(self, "Row_Icon/Num_Img");
  img_RowSymbol = ImageAt(self, "Row_Icon/Symbol_Img");
  sp_YellowX = img_RowSymbol ? img_RowSymbol->sprite() : nullptr;
  sp_GreyX = img_LineSymbol ? img_LineSymbol->sprite() : nullptr;
  txt_TipsChop = self->Find("txt_Tips_Chop");
  txt_TipsServe = self->Find("txt_Tips_Serve");

  GameObject* guide = self->FindDeep("TipsLine_Img");
  GameObject* food = self->FindDeep("Ingredients_Img");
  if (!guide || !food) Log::LogErr("切菜板找不到引导线或食材");
  // The food first: the guide measures it when it is made.
  dropChopItem = EnsureComponent<DropChopItem>(food);
  lp::TrailingTool* trail = guide ? EnsureComponent<TrailingTool>(guide->Find("Trailing")) : nullptr;
  chopLineTips = EnsureComponent<ChopLineTips>(guide);
  if (chopLineTips) chopLineTips->TrailingTool = trail;

  // The hint hangs on the board itself: the food's own parent is scaled up.
  if (dropChopItem) dropChopItem->fingerParent = self;
  if (dropChopItem)
    dropChopItem->Event_OnDropEnd = [this](const StepData& step) { OnDropChopFoodInPlate(step); };
  if (chopLineTips) {
    chopLineTips->Event_Chop = [this](bool isLine, int line, int row) { OnChop(isLine, line, row); };
    chopLineTips->Event_LineOrRowChange = [this](int line, int row) { OnFreshLineAndRowNum(line, row); };
  }
  RegisterMethod("OnEnter", [this] { OnEnter(); });
}

ChopVegetablesComponent* ChoppingComponent::View() {
  if (!chopVegetablesComponent && UIComponent::Instan)
    chopVegetablesComponent = UIComponent::Instan->GetView<ChopVegetablesComponent>(UIType::ChopVegetablesView);
  if (!chopVegetablesComponent) chopVegetablesComponent = gameObject()->GetComponentInParent<ChopVegetablesComponent>();
  return chopVegetablesComponent;
}

void ChoppingComponent::SetData(const std::vector<StepData>& stepDatas, const FoodData& foodData,
                                Vec3 fingertargetPos) {
  pos_FingerTarget = fingertargetPos;
  CurrentFoodData = foodData;
  View();
  currentStepDatas = stepDatas;
  index_CurStep = 0;
  ++round_;
  pendingEnters_.push_back(round_);
  Invoke("OnEnter", ChopVegetablesComponent::DelayTimer);
}

void ChoppingComponent::OnEnter() {
  if (pendingEnters_.empty()) return;
  unsigned round = pendingEnters_.front();
  pendingEnters_.erase(pendingEnters_.begin());
  if (round != round_) return;  // the board was closed or opened again meanwhile
  StepMove();
  if (ChinaBannerControl::Instance) ChinaBannerControl::Instance->ShowBanner();
}

bool ChoppingComponent::IsRowsOnly(int32_t dishId, int32_t foodItemId) {
  const ChopRowFoodItemData* rows =
      ReadExcelHelper::Instacne ? ReadExcelHelper::Instacne->GetChopRowFoodItemDataByFoodId(dishId) : nullptr;
  return rows && rows->Contains(foodItemId);
}

void ChoppingComponent::StepMove() {
  if (index_CurStep >= static_cast<int>(currentStepDatas.size())) {
    if (ChopVegetablesComponent* view = View()) view->OnFinsh();
    return;
  }
  CurentData = currentStepDatas[static_cast<size_t>(index_CurStep)];
  ShowServeHint(false);
  const bool rowsOnly = IsRowsOnly(CurrentFoodData.Id, CurentData.StepFoodId);
  RandomHelper::RandomTwoNum(lineNum, rowNum, rowsOnly);
  OnFreshLineAndRowNum(lineNum, rowNum);
  if (!dropChopItem || !chopLineTips) return;
  const unsigned round = round_;
  dropChopItem->OnEnterTween(CurentData, [this, round] {
    if (round != round_) return;
    chopLineTips->Show(lineNum, rowNum, true);
    ++index_CurStep;
  });
}

void ChoppingComponent::OnFreshLineAndRowNum(int line, int row) {
  if (img_LineSymbol) img_LineSymbol->SetSprite(line > 0 ? sp_YellowX : sp_GreyX);
  if (img_RowSymbol) img_RowSymbol->SetSprite(row > 0 ? sp_YellowX : sp_GreyX);
  if (SpriteAssestComponent* sprites = SpriteAssestComponent::Instan) {
    if (img_LineNum) img_LineNum->SetSprite(sprites->GetChopTipsNumSprite(line));
    if (img_Rownum) img_Rownum->SetSprite(sprites->GetChopTipsNumSprite(row));
  }
  if (line == 0 && row == 0) {
    Log::LogInfo(fmt::format("菜切完了： ChopFoodItemId: {0}", CurentData.StepFoodId));
    OnSignFoodChopFinsh();
  }
}

void ChoppingComponent::OnChop(bool isLine, int line, int row) {
  SoundSystem::PlaySound(kChopSound);
  if (!dropChopItem) return;
  if (isLine) dropChopItem->ChopHorizontal(line);
  else dropChopItem->ChopVertical(row);
}

void ChoppingComponent::OnSignFoodChopFinsh() {
  const unsigned round = round_;
  auto ready = [this, round] {
    if (round != round_) return;
    if (ChopVegetablesComponent* view = View()) view->OnPlateEnter(nullptr);
    if (!dropChopItem) return;
    dropChopItem->fingerTargetPos = pos_FingerTarget;
    dropChopItem->CanDrop = true;
    dropChopItem->SetShowFinger(true);
    ShowServeHint(true);
  };
  EffectComponent* effects = EffectComponent::Instan;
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
  const unsigned round = round_;
  view->OnPlateLevel(stepData, [this, round] {
    if (round == round_) StepMove();
  });
}

void ChoppingComponent::ShowServeHint(bool serve) {
  if (txt_TipsChop) txt_TipsChop->SetActive(!serve);
  if (txt_TipsServe) txt_TipsServe->SetActive(serve);
}

void ChoppingComponent::OnClose() {
  ++round_;  // late tweens and timers of this opening do nothing
  ShowServeHint(false);
  if (EffectComponent::Instan) EffectComponent::Instan->InputPool(&effectList);
  effectList.clear();
  if (chopLineTips) chopLineTips->SetIsShow(false);
  if (dropChopItem) dropChopItem->OnClose();
}

}  // namespace lp
