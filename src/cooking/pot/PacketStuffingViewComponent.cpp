/*
 * Fills wrappers one filling at a time and lays the finished pieces on the tray. StepMove is the
 * hub: it picks the record at index_SignStep and calls the method that brings that kind of
 * filling. When the filling is in, the board changes its picture and calls back into StepMove, or
 * reports a finished piece, which goes to the tray before StepMove runs again. Each way of
 * bringing a filling must advance index_SignStep itself, once, before StepMove is next called.
 */
#include "cooking/pot/PacketStuffingViewComponent.h"

#include <fmt/format.h>

#include "cooking/prep/ChoppingArea.h"
#include "cooking/prep/ChoppingDropItem.h"
#include "cooking/prep/TrayContainer.h"
#include "cooking/toolkit/Animation_Egg.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "cooking/toolkit/FoodType_Seven.h"
#include "cooking/toolkit/FoodType_Six.h"
#include "cooking/toolkit/LentItems.h"
#include "cooking/toolkit/StepRecordPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "shell/EffectComponent.h"
#include "shell/ItemPool.h"
#include "shell/LoadObjectHelper.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {

const std::string& PacketStuffingViewComponent::StepViewKey() const { return UIType::PacketStuffingView; }

void PacketStuffingViewComponent::InitViewInfo() {
  StepViewBase::InitViewInfo();
  trans_Blue = Child("Blue_Bg");
  // Without the blue background the view's own object serves as the root for the lookups.
  GameObject* g = trans_Blue ? trans_Blue : gameObject();
  tran_RilishTweenStay = g->Find("RilishTweenStay");
  tran_RelishDishInitPos = g->Find("RelishDishInitPos");
  trans_Animation_ItemPos = g->Find("Animation_ItemPos");
  btn_Back = g->Find("Btn_Back");
  obj_Bowl = g->Find("Bowl");
  pos_BowInit = LocalOf(obj_Bowl);
  pos_BowlTarget = LocalOf(g->Find("BowlTargetPos"));
  pos_RelishTarget = LocalOf(g->Find("RelishDishTargetPos"));
  if (GameObject* tray = g->Find("Tray")) trayContainer = tray->GetComponent<TrayContainer>();
  if (GameObject* board = g->Find("ChoppingArea")) choppingArea = board->GetComponent<ChoppingArea>();
  if (GameObject* food = g->Find("Bowl/Img_Foood")) dropFoodNeedCreateItem = food->GetComponent<DropFoodNeedCreateItem>();
  if (!trayContainer || !choppingArea || !dropFoodNeedCreateItem || !tran_RelishDishInitPos || !trans_Animation_ItemPos)
    Log::LogErr("包馅界面缺少场景物体");
  if (dropFoodNeedCreateItem) {
    // While a filling is dragged the board shows its hint, and the end of the drag takes it away.
    dropFoodNeedCreateItem->Event_OnDropStart = [this](const StepData&) {
      if (choppingArea) choppingArea->SetShowTips(true);
    };
    dropFoodNeedCreateItem->Event_OnDropEnd = [this] {
      if (choppingArea) choppingArea->SetShowTips(false);
    };
    dropFoodNeedCreateItem->Event_OnCollision = [this](const StepData& s, Vec3 at) {
      if (!StepRunning()) return;
      // Locked at the first contact, so that one drop cannot count as two fillings.
      dropFoodNeedCreateItem->Candrop = false;
      OnBowlFoodItemCollsionTarget(s, at);
    };
  }
  if (choppingArea)
    choppingArea->Event_Finsh = [this](const StepData& s, const StepEndData* end) {
      if (StepRunning()) OnTrayContainCreateItem(s, end);
    };
}

Vec3 PacketStuffingViewComponent::BoardPoint() const {
  return choppingArea ? choppingArea->gameObject()->position() : Vec3{};
}

// Splits the records and wraps only the food ones. The first food record's Num gives the number of
// pieces for the whole step, and the board is told how many fillings make up one piece.
void PacketStuffingViewComponent::SetData(const std::vector<StepData>& stepDatas, const StepEndData* end) {
  const StepRecordPlayer::Split split = StepRecordPlayer::SplitRelish(stepDatas);
  relishStepDataList = split.relish;
  foodItemStepDataList = split.food;
  hasEnd = end != nullptr;
  stepEndData = end ? *end : StepEndData{};
  cook_Count = 0;
  index_SignStep = 0;
  finishing_ = false;
  // Stays 0 when there are no food records; StepMove deals with the empty list before it looks at
  // the limit.
  cook_LimitCoumt = 0;
  if (!foodItemStepDataList.empty()) {
    const StepData& first = foodItemStepDataList.front();
    if (trayContainer) trayContainer->SetData(first.Num);
    if (choppingArea) choppingArea->SetData(first, end, static_cast<int>(foodItemStepDataList.size()));
    cook_LimitCoumt = first.Num;
  }
  EnterAfter(kEnterDelay, [this] { OnEnter(); });
}

void PacketStuffingViewComponent::OnEnter() { StepMove(); }

// Chooses the next filling, or closes the piece when its fillings are used up. It does not advance
// the index for a supported type, so calling it again too early would bring the same filling
// twice.
void PacketStuffingViewComponent::StepMove() {
  // After OnFinsh a late callback can still arrive here, and finishing_ stops it from starting
  // another filling.
  if (!StepRunning() || finishing_) return;
  if (foodItemStepDataList.empty()) {
    // Nothing to wrap: the dish goes on rather than waiting for ever.
    Log::LogErr("包馅没有馅料的步骤数据");
    OnFinsh();
    return;
  }
  // An index past the last filling means that one piece is complete. With two fillings and Num 3,
  // index 2 makes the count 1 and starts again at 0; the third time the count is 3 and the step
  // finishes.
  if (index_SignStep >= static_cast<int>(foodItemStepDataList.size())) {
    ++cook_Count;
    index_SignStep = 0;
    if (cook_Count >= cook_LimitCoumt) {  // with Num 0 or 1, one piece
      OnFinsh();
      return;
    }
  }
  const StepData& record = foodItemStepDataList[static_cast<size_t>(index_SignStep)];
  if (choppingArea && choppingArea->ChoppingDropItems) choppingArea->ChoppingDropItems->SetShow(true);
  switch (record.FoodType) {
    case static_cast<int>(FoodType::Plate): BringFromBowl(record); return;
    case static_cast<int>(FoodType::Egg): CrackEgg(record); return;
    case static_cast<int>(FoodType::Six): BringBrush(record); return;
    case static_cast<int>(FoodType::Seven): BringPouringBowl(record); return;
    default:
      // Nothing here brings such a filling; it goes on as it is rather than stalling the dish.
      Log::LogErr(fmt::format("包馅不支持的食材类型 {}: {}", record.FoodType, record.StepName));
      // Advanced before the picture changes, because that callback leads back to StepMove and
      // would meet the same record again.
      ++index_SignStep;
      OnBowlFoodItemCollsionTarget(record, BoardPoint());
  }
}

// Slides the bowl in with this filling. bowlRecordId_ names the record whose bowl is in, with 0
// for no bowl. When the same record comes round for the next piece the bowl is not sent out first;
// another record's bowl has to leave before this one enters.
void PacketStuffingViewComponent::BringFromBowl(const StepData& record) {
  if (!dropFoodNeedCreateItem) return;
  // The record is captured by value, since the lambda may run only after the old bowl has slid
  // out.
  auto slideIn = Guard([this, record] {
    dropFoodNeedCreateItem->SetData(record, ChoppingArea::kTag, true);
    // Taken only once the bowl is in: a filling dropped on the way would count for the next one.
    dropFoodNeedCreateItem->Candrop = false;
    bowlRecordId_ = record.Id;
    dropFoodNeedCreateItem->OnMoveTween(true, pos_BowlTarget, BoardPoint(), Guard([this] {
      // Counted on arrival, not on the drop, so the collision handler can go straight on to the
      // board.
      ++index_SignStep;
      dropFoodNeedCreateItem->Candrop = true;
    }));
  });
  if (bowlRecordId_ != 0 && bowlRecordId_ != record.Id) BowlOut(slideIn);
  else slideIn();
}

// Sends the bowl out and then runs the callback, or runs it at once when no bowl is in. The
// callback is called without a test, so it must not be empty; OnFinsh passes a lambda that does
// nothing.
void PacketStuffingViewComponent::BowlOut(std::function<void()> then) {
  if (!dropFoodNeedCreateItem || bowlRecordId_ == 0) {
    then();
    return;
  }
  // Cleared before the slide starts, so a second call does not send the bowl out again.
  bowlRecordId_ = 0;
  dropFoodNeedCreateItem->Candrop = false;
  dropFoodNeedCreateItem->ShowFingerTips(false);
  dropFoodNeedCreateItem->OnMoveTween(false, pos_BowInit, {}, Guard(std::move(then)));
}

// The egg leaves the bowl where it is, unlike the brush and the pouring bowl, which send it out
// first. The filling counts when the animation is complete.
void PacketStuffingViewComponent::CrackEgg(const StepData& record) {
  Log::LogErr("包馅: 打鸡蛋...");
  GameObject* o = LoadObjectHelper::LoadUIItemByType(UIItemType::Animation_Egg, {}, nullptr, true);
  auto* item = o ? o->GetComponent<Animation_Egg>() : nullptr;
  if (!item) return;
  // Only a weak reference is kept, so OnClose can tell whether the egg still exists.
  egg = o->weak();
  item->Event_AnimationComplete = Guard([this](const StepData& s, Vec3 at) {
    ++index_SignStep;
    OnBowlFoodItemCollsionTarget(s, at);
  });
  item->SetData(record, trans_Animation_ItemPos, {}, {}, false);
}

void PacketStuffingViewComponent::BringBrush(const StepData& record) {
  BowlOut(Guard([this, record] {
    foodType_Six = TakeItem<FoodType_Six>(UIItemType::FoodType_Six);
    if (!foodType_Six) return;
    foodType_Six->Event_DropStart = Guard([this] { choppingArea->SetShowTips(true); });
    foodType_Six->Event_DropEnd = Guard([this] { choppingArea->SetShowTips(false); });
    foodType_Six->Event_FinshComplete = Guard([this](const StepData& s) {
      // Forgotten here so that OnClose does not close an item the view no longer holds.
      foodType_Six = nullptr;  // it slides away and goes back to the pool by itself
      choppingArea->SetShowTips(false);
      ++index_SignStep;
      OnBowlFoodItemCollsionTarget(s, BoardPoint());
    });
    foodType_Six->SetData(record, trans_Blue, ChoppingArea::kTag, LocalOf(tran_RelishDishInitPos), pos_RelishTarget,
                          BoardPoint(), kBrushSeconds);
  }));
}

void PacketStuffingViewComponent::BringPouringBowl(const StepData& record) {
  BowlOut(Guard([this, record] {
    foodType_Seven = TakeItem<FoodType_Seven>(UIItemType::FoodType_Seven);
    if (!foodType_Seven) return;
    // The filling counts once it is poured; a wrapper that still needs more
    // goes on to its next filling when the bowl has left.
    auto moreToCome = std::make_shared<bool>(false);
    foodType_Seven->Event_EffectFinsh = Guard([this, moreToCome](const StepData& s) {
      choppingArea->SetShowTips(false);
      ++index_SignStep;
      SoundSystem::PlaySound(kFillingSound);
      choppingArea->ChangeFoodItemSprite(s, [moreToCome] { *moreToCome = true; });
    });
    foodType_Seven->Event_Level = Guard([this, moreToCome] {
      foodType_Seven = nullptr;
      // With the flag still false nothing is started here; a finished piece comes back to StepMove
      // through the board's Event_Finsh and the tray.
      if (*moreToCome) StepMove();
    });
    foodType_Seven->SetData(record, trans_Blue, ChoppingArea::kTag, LocalOf(tran_RelishDishInitPos), pos_RelishTarget,
                            LocalOf(tran_RilishTweenStay), BoardPoint());
  }));
}

// The common way in for the bowl, egg, brush and unsupported types. The caller must have advanced
// the index already, since the board's callback runs StepMove.
void PacketStuffingViewComponent::OnBowlFoodItemCollsionTarget(const StepData& stepData, Vec3) {
  if (!choppingArea) return;
  choppingArea->SetShowTips(false);
  SoundSystem::PlaySound(kFillingSound);
  choppingArea->ChangeFoodItemSprite(stepData, Guard([this] { StepMove(); }));
}

void PacketStuffingViewComponent::OnTrayContainCreateItem(const StepData& stepData, const StepEndData* end) {
  // The wrapper is put back to its start before StepMove, which may bring the first filling of the
  // next piece.
  auto next = Guard([this] {
    if (choppingArea && choppingArea->ChoppingDropItems) choppingArea->ChoppingDropItems->SetBiaopiToInit();
    StepMove();
  });
  if (trayContainer) trayContainer->OnCreateSignItem(stepData, end, next);
  else next();
}

void PacketStuffingViewComponent::OnFinsh() {
  Log::LogErr("包馅结束.........");
  // Set first, so that StepMove does nothing while the bowl slides out and the star plays.
  finishing_ = true;
  BowlOut([] {});
  // The step ends with the star's callback and does not wait for the bowl, which leaves at the
  // same time.
  auto done = Guard([this] { FinishStep(); });
  if (trayContainer) trayContainer->ShowEffect(EffectType::Effect_Star, done);
  else done();
}

void PacketStuffingViewComponent::ResetBowl() {
  bowlRecordId_ = 0;
  if (dropFoodNeedCreateItem) dropFoodNeedCreateItem->OnClose();
  if (!obj_Bowl) return;
  // A slide still running would move the bowl away again after the reset, so it is killed before
  // the position is set.
  if (auto* tweens = TweenManager::Current()) tweens->Kill(obj_Bowl);
  obj_Bowl->SetLocalPosition(pos_BowInit);
}

// Closes the tray, board and bowl and gives up the lent tools, which may still be in use if the
// view closes in the middle of a filling.
void PacketStuffingViewComponent::OnClose() {
  StepViewBase::OnClose();
  finishing_ = false;
  if (trayContainer) trayContainer->OnClose();
  if (choppingArea) choppingArea->OnClose();
  ResetBowl();
  CloseLent(foodType_Six);
  CloseLent(foodType_Seven);
  // An egg still waiting for its taps would stay over the next opening's board.
  if (auto alive = egg.lock()) GameObject::Destroy(alive.get());
  egg.reset();
}

}  // namespace lp
