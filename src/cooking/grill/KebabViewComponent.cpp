/*
 * Brings in one skewer at a time, lets the player thread pieces on it and carries it to the tray.
 * SetData takes the skewers from the pool, EnterCurrentPegwood opens threading,
 * ChangePewoodItemSprite adds a piece, and PegwoodNext lays the skewer down and starts the next
 * one or the star. pewoodIndex names the skewer in play, and threading_ is true only from its
 * arrival until it leaves. OnClose hands the threaded sprites to the bag, whether the step was
 * finished or left.
 */
#include "cooking/grill/KebabViewComponent.h"

#include <fmt/format.h>

#include "cooking/grill/KebabDropFoodItemGrid.h"
#include "cooking/grill/PegwoodItem.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/scene/GameObject.h"
#include "player/UserBagcomponent.h"
#include "shell/EffectComponent.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {

const std::string& KebabViewComponent::StepViewKey() const { return UIType::KebabView; }

void KebabViewComponent::InitViewInfo() {
  StepViewBase::InitViewInfo();
  btn_Back = backButton();
  trans_Blue = Child("Blue_Bg");
  trans_FillPlate = Child("Blue_Bg/Fill_Plate");
  for (int i = 0; i < pegwoodCount; ++i) fillPewoodTrans[i] = Child(fmt::format("Blue_Bg/Fill_Plate/Pos{}", i + 1));
  trans_Effect = Child("Blue_Bg/Fill_Plate/Effect");
  trans_PegwoodInitPos = Child("Blue_Bg/PegwoodInitPos");
  trans_PegwoodTargetPos = Child("Blue_Bg/PegwoodTargetPos");
  kebabDropFoodItemGrid = ChildComponent<KebabDropFoodItemGrid>("Blue_Bg/KebabFoodSelect");
}

// After the last skewer pewoodIndex is one past the end, so this gives nullptr and drops that come
// late thread nothing.
PegwoodItem* KebabViewComponent::CurrentPegwood() const {
  return pewoodIndex < static_cast<int>(pegwoodItems.size()) ? pegwoodItems[pewoodIndex] : nullptr;
}

void KebabViewComponent::SetData(const std::vector<StepData>& stepDatas) {
  // Skewers of an earlier call go back first; otherwise the new ones would be appended behind them
  // and pewoodIndex 0 would name an old one.
  ReturnPegwoods();
  currentStepDatas = stepDatas;
  pewoodIndex = 0;
  threading_ = false;
  if (stepDatas.empty()) Log::LogErr("串的步骤为空, 没有可串的食材");
  for (int i = 0; i < pegwoodCount; ++i) {
    GameObject* stick = ItemPool::GetNewItem(UIItemType::Pegwood);
    if (!stick) continue;
    auto* pegwood = stick->GetOrAddComponent<PegwoodItem>();
    pegwood->PegwoodItemRest();
    stick->SetParent(trans_Blue, false);
    if (trans_PegwoodInitPos) {
      stick->SetPosition(trans_PegwoodInitPos->position());
      stick->SetWorldRotationZ(trans_PegwoodInitPos->worldRotationZ());
    }
    stick->SetLocalScale(Vec3::One());
    stick->SetActive(false);
    pegwoodItems.push_back(pegwood);
  }
  if (kebabDropFoodItemGrid) kebabDropFoodItemGrid->SetData(currentStepDatas, PegwoodItem::kDropTag);
  EnterAfter(kEnterDelay, [this] { OnEnter(); });
}

void KebabViewComponent::OnEnter() { EnterCurrentPegwood(); }

// The current skewer comes in to the threading place; then the hint shows.
void KebabViewComponent::EnterCurrentPegwood() {
  PegwoodItem* pegwood = CurrentPegwood();
  if (!pegwood || !trans_PegwoodTargetPos) return;
  // Local coordinates fit because the skewer and the target place are both children of Blue_Bg.
  pegwood->EnterTween(trans_PegwoodTargetPos->localPosition(), Guard([this] {
    threading_ = true;
    RefreshFingerTarget();
    if (kebabDropFoodItemGrid) {
      kebabDropFoodItemGrid->ShowFingerTips(true);
      // The skewers joined Blue_Bg after the plates, so the plates move to the end to be drawn
      // over them.
      kebabDropFoodItemGrid->gameObject()->SetAsLastSibling();
    }
  }));
}

void KebabViewComponent::RefreshFingerTarget() {
  PegwoodItem* pegwood = CurrentPegwood();
  if (!pegwood || !trans_PegwoodTargetPos) return;
  // The height follows the skewer's tip object when there is one. The grid reads the result at the
  // moment it shows the hint, so this has to run before ShowFingerTips(true).
  const float y = pegwood->obj_Tips ? pegwood->obj_Tips->position().y : pegwood->gameObject()->position().y;
  Pos_FingetTarget = {trans_PegwoodTargetPos->position().x, y, 0};
}

void KebabViewComponent::OnFoodItemDropStart(const StepData&) {
  if (PegwoodItem* pegwood = CurrentPegwood(); pegwood && threading_) pegwood->ShowTips(true);
  if (kebabDropFoodItemGrid) kebabDropFoodItemGrid->ShowFingerTips(false);
}

void KebabViewComponent::OnFoodItemDropEnd() {
  if (PegwoodItem* pegwood = CurrentPegwood()) pegwood->ShowTips(false);
  if (kebabDropFoodItemGrid) kebabDropFoodItemGrid->ShowFingerTips(true);
}

void KebabViewComponent::ChangePewoodItemSprite(const StepData& step, Vec3) {
  PegwoodItem* pegwood = CurrentPegwood();
  // A piece dropped while a skewer comes or goes, or on a full one, is refused without a sound or
  // a callback.
  if (!pegwood || !threading_ || pegwood->Full()) return;
  const Sprite* sprite = ToolkitSprites::ChopFoodItem(step.AfterPic);
  SoundSystem::PlaySound(kThreadSound);
  // The first callback aims the hint for the next piece; the second sends the skewer to the tray.
  pegwood->SetData(
      sprite,
      Guard([this] {
        RefreshFingerTarget();
        if (kebabDropFoodItemGrid) kebabDropFoodItemGrid->ShowFingerTips(true);
      }),
      Guard([this] { PegwoodNext(); }));
}

void KebabViewComponent::PegwoodNext() {
  PegwoodItem* pegwood = CurrentPegwood();
  if (!pegwood) return;
  // Cleared before the move starts, so nothing more can be threaded on the way to the tray.
  threading_ = false;
  if (kebabDropFoodItemGrid) kebabDropFoodItemGrid->ShowFingerTips(false);
  // A non-null skewer means pewoodIndex is below pegwoodCount, so the array access stays in range.
  // A missing place falls back to the tray itself.
  GameObject* place = fillPewoodTrans[pewoodIndex] ? fillPewoodTrans[pewoodIndex] : trans_FillPlate;
  pegwood->MoveTargetPostion(place, Vec3{}, true, kTrayScale, kToTraySeconds, Guard([this] {
    if (pewoodIndex < pegwoodCount - 1) {
      ++pewoodIndex;
      EnterCurrentPegwood();
      return;
    }
    // Steps past the last skewer, so none is current while the star plays; without an effect to
    // show, the step ends directly.
    ++pewoodIndex;
    auto* effects = EffectComponent::Instan;
    if (!effects || !trans_Effect) {
      OnFinsh();
      return;
    }
    effects->ShowEffect(EffectType::Effect_Star, trans_Effect, kStarSeconds, Guard([this] { OnFinsh(); }), 1,
                        EffectComponent::kFrontZ, true);
  }));
}

void KebabViewComponent::OnFinsh() {
  Log::LogErr("串完成");
  // The bag is not filled here but in OnClose, which also covers a step left early.
  FinishStep();
}

void KebabViewComponent::OnClose() {
  StepViewBase::OnClose();
  // The bag keeps what was threaded, also of a skewer left half done.
  std::vector<std::vector<const Sprite*>> sticks;
  // Read before ReturnPegwoods, which resets the skewers and empties the list. When the list is
  // already empty, as on a second close, the bag keeps what it has.
  for (PegwoodItem* pegwood : pegwoodItems) sticks.push_back(pegwood->ItemSprites());
  if (!pegwoodItems.empty() && UserBagcomponent::Instan) UserBagcomponent::Instan->AddUserPegwoodData(sticks);
  ReturnPegwoods();
  if (kebabDropFoodItemGrid) kebabDropFoodItemGrid->OnClose();
  threading_ = false;
}

void KebabViewComponent::ReturnPegwoods() {
  for (PegwoodItem* pegwood : pegwoodItems) {
    pegwood->PegwoodItemRest();
    ItemPool::InputPool(pegwood->gameObject());
  }
  // Emptying the list makes a second call do nothing; otherwise the same skewer would go into the
  // pool twice.
  pegwoodItems.clear();
}

}  // namespace lp
