/*
 * Takes one dish through its kinds of steps, from the title card to the bag. SetNeedCookFoodData
 * comes first: it parses the dish, lays out the icon row and, after a delay, calls MoveStep, which
 * opens the step view of the current kind. A finished step view calls StepMoveNext by name;
 * MoveNext then plays the icon animations, raises the index and goes back to MoveStep or on to
 * OnFinsh. hasDish_ tells whether a dish is in progress, and dishSerial_ changes with each dish so
 * that late callbacks of an earlier one are dropped.
 */
#include "restaurant/StepMoveComponent.h"
#include "shell/LanguageComponent.h"
#include "shell/Tips_PopupComponent.h"

#include <algorithm>
#include <string>

#include "cooking/StepViewBase.h"
#include "data/IdList.h"
#include "data/ReadExcelHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AndroidAdsComponent.h"
#include "player/UserBagcomponent.h"
#include "shell/GameConst.h"
#include "shell/GameError.h"
#include "shell/LoadingViewComponent.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/SoundSystem.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "shell/ViewControlComponent.h"

namespace lp {

namespace {

constexpr int kRowOfFive = 5;
constexpr int kRowOfSeven = 7;

// Children are numbered from 1. A missing one is logged and left out, so the row can be shorter
// than count and the later icons move up an index.
std::vector<StepMoveItem*> FindRow(GameObject* center, int count) {
  std::vector<StepMoveItem*> row;
  if (!center) return row;
  for (int i = 1; i <= count; ++i) {
    GameObject* o = center->Find(fmt::format("Step{}", i));
    if (!o) {
      Log::LogErr(fmt::format("{} 找不到子物体 Step{}", center->name(), i));
      continue;
    }
    auto* item = o->GetComponent<StepMoveItem>();
    if (!item) item = o->AddComponent<StepMoveItem>();
    item->Init();
    row.push_back(item);
  }
  return row;
}

}  // namespace

void StepMoveComponent::InitViewInfo() {
  // A finished step view hands back by this name (it knows no sequencer class).
  RegisterMethod("StepMoveNext", [this] { StepMoveNext(); });
  UIBaseComponent::InitViewInfo();
  img_Food = ChildComponent<Image>("FoodTitle_Img/Food_Img");
  txt_CookFoodName = ChildComponent<Text>("txt_CookFoodName");
  center1_ = Child("Center1");
  center2_ = Child("Center2");
  stepMoveItems1_ = FindRow(center1_, kRowOfFive);
  stepMoveItems2_ = FindRow(center2_, kRowOfSeven);
  RegisterMethod("MoveStep", [this] { MoveStep(); });
  RegisterMethod("MoveNext", [this] { MoveNext(); });
  RegisterMethod("OnFinsh", [this] { OnFinsh(); });
}

// The choice of row is not stored but read from the active flags; if both rows or neither are
// active, the row of five counts.
bool StepMoveComponent::StepItemThanFive() const {
  return center2_ && center2_->activeSelf() && !(center1_ && center1_->activeSelf());
}

void StepMoveComponent::SetStepItemThanFive(bool value) {
  if (center2_) center2_->SetActive(value);
  if (center1_) center1_->SetActive(!value);
}

const std::vector<StepMoveItem*>& StepMoveComponent::ActiveRow() const {
  return StepItemThanFive() ? stepMoveItems2_ : stepMoveItems1_;
}

// ---- A: a new dish ----------------------------------------------------------

void StepMoveComponent::SetNeedCookFoodData(const FoodData* foodData) {
  // Thrown before anything changes, so a dish already in progress keeps its state.
  if (!foodData) throw GameError("显示菜品制作步骤传入的菜品数据为空............");
  if (SoundComponent::Instan) SoundComponent::Instan->ChangeVolume_Bgm(kMusicVolume);
  SoundSystem::PlaySound(kStartSound);
  // A copy, so the later steps do not depend on the caller's record.
  currentCookFoodData_ = *foodData;
  hasDish_ = true;
  // Raised before After is called below, so the new delayed call carries the new number and those
  // still pending from the last dish are dropped.
  ++dishSerial_;
  if (txt_CookFoodName)
    txt_CookFoodName->SetText(GameConst::IsChinese() ? foodData->CN_MenuName : foodData->En_MenuName);
  if (img_Food) img_Food->SetSpriteByName(foodData->Icon);
  PopCard();
  // The order matters: parsing fills the lists that grouping and layout read, and also picks the
  // row to lay out.
  ResetDish();
  ParseDish(*foodData);
  GroupStepsByKind();
  LayoutIconRow();
  LoadingSystem::CloseLoading(1, LoadingType::LoadingType1);
  After(kCardSeconds, [this] { MoveStep(); });
}

void StepMoveComponent::PopCard() {
  GameObject* card = img_Food ? img_Food->gameObject()->parent() : nullptr;
  if (!card) return;
  card->SetLocalScale({0.6f, 0.6f, 1});
  // OutBack overshoots the full size a little before it settles, which gives the pop.
  DOScale(card, 1.0f, 0.45f)->SetEase(Ease::OutBack)->SetTarget(card);
}

void StepMoveComponent::ResetDish() {
  cuurenStepMoveIndex_ = 0;
  stepList_.clear();
  needStepList_.clear();
  stepEndDataDic_.clear();
  currentFoodNeedStepDic_.clear();
  keys_.clear();
  tempStepDatas_.clear();
}

// Step lists the kinds in cooking order, StepId the single steps, and StepEnd the end records,
// matched to Step by position.
void StepMoveComponent::ParseDish(const FoodData& foodData) {
  std::vector<std::string> bad;
  stepList_ = ParseIdList(foodData.Step, &bad);
  for (auto& b : bad) Log::LogErr(fmt::format("菜品 {} 的步骤类型不合法: {}", foodData.Id, b));
  // Five kinds still use Center1; six switch to Center2.
  SetStepItemThanFive(stepList_.size() > static_cast<size_t>(kRowOfFive));
  const ReadExcelHelper* tables = ReadExcelHelper::Instacne;
  for (int32_t id : ParseIdList(foodData.StepId)) {
    const StepData* step = tables ? tables->GetStepDataById(id) : nullptr;
    if (step) needStepList_.push_back(*step);
    else Log::LogErr(fmt::format("菜品 {} 找不到步骤数据 id: {}", foodData.Id, id));
  }
  std::vector<int32_t> ends = ParseIdList(foodData.StepEnd);
  for (size_t i = 0; i < stepList_.size(); ++i) {
    // A StepEnd list shorter than Step gives a logged gap here, not a read past its end.
    const StepEndData* end = (tables && i < ends.size()) ? tables->GetStepEndDataById(ends[i]) : nullptr;
    // Keyed by kind, so if a kind occurs twice in Step, the later end record replaces the earlier
    // one.
    if (end) stepEndDataDic_[stepList_[i]] = *end;
    else Log::LogErr(fmt::format("菜品 {} 第 {} 个步骤没有结束数据", foodData.Id, i));
  }
}

// Groups keep the order in which their kinds first appear, because MoveStep compares group i with
// entry i of stepList_. Steps of kinds 3, 3, 1 give group 0 with two steps of kind 3 and group 1
// with one of kind 1.
void StepMoveComponent::GroupStepsByKind() {
  for (const StepData& step : needStepList_) {
    auto it = std::find_if(currentFoodNeedStepDic_.begin(), currentFoodNeedStepDic_.end(),
                           [&](const auto& e) { return e.first == step.StepOrder; });
    if (it == currentFoodNeedStepDic_.end()) {
      currentFoodNeedStepDic_.push_back({step.StepOrder, {step}});
      keys_.push_back(step.StepOrder);
    } else {
      it->second.push_back(step);
    }
  }
  Log::LogInfo(fmt::format("当前菜品需要的步骤类型个数:  {}", currentFoodNeedStepDic_.size()));
}

// ---- B: the icon row --------------------------------------------------------

void StepMoveComponent::LayoutIconRow() {
  const int kinds = static_cast<int>(stepList_.size());
  const bool seven = StepItemThanFive();
  const auto& row = seven ? stepMoveItems2_ : stepMoveItems1_;
  for (int i = 0; i < static_cast<int>(row.size()); ++i) {
    StepMoveItem* item = row[i];
    // Icons beyond the dish's kinds are hidden but keep the data of an earlier dish.
    if (i >= kinds) {
      item->gameObject()->SetActive(false);
      continue;
    }
    if (!seven) {
      // Fewer than five kinds: the third icon and later move one slot right.
      const bool shift = kinds < kRowOfFive && i >= 2 && i + 1 < static_cast<int>(row.size());
      // With three kinds the third icon takes the fourth slot. The home positions are used, not
      // the current ones, so repeated layouts do not drift.
      item->gameObject()->SetLocalPosition(shift ? row[i + 1]->InitLocalPos : item->InitLocalPos);
    }
    item->gameObject()->SetActive(true);
    item->SetData(stepList_[i], currentCookFoodData_, i == 0);
  }
  // A second pass, because a link needs the final position of the next icon. Icons at x -100 and
  // 50 give a link of 150, and the last icon gets 0.
  for (int i = 0; i < static_cast<int>(row.size()) && i < kinds; ++i) {
    const bool last = i + 1 >= kinds || i + 1 >= static_cast<int>(row.size());
    const float x = row[i]->gameObject()->localPosition().x;
    row[i]->SetLinkTo(last ? 0 : row[i + 1]->gameObject()->localPosition().x - x);
  }
  CentreRow(seven ? center2_ : center1_, row, kinds);
}

void StepMoveComponent::CentreRow(GameObject* center, const std::vector<StepMoveItem*>& row, int kinds) {
  // The row is centred on the screen whatever slots its icons use.
  if (!center || row.empty() || kinds <= 0) return;
  // The home positions are taken once, before the first shift; read again later, they would
  // include the shift of the last dish.
  if (!rowHomeKnown_) {
    rowHome1_ = center1_ ? center1_->localPosition() : Vec3{};
    rowHome2_ = center2_ ? center2_->localPosition() : Vec3{};
    rowHomeKnown_ = true;
  }
  Vec3 home = center == center2_ ? rowHome2_ : rowHome1_;
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < std::min<int>(kinds, static_cast<int>(row.size())); ++i) {
    float x = row[i]->gameObject()->localPosition().x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  // Icons from x -200 to 100 have their middle at -50, so the row moves 50 to the right of its
  // home.
  center->SetLocalPosition({home.x - (lo + hi) * 0.5f, home.y, home.z});
}

// ---- C: open the current kind's step view ----------------------------------

void StepMoveComponent::MoveStep() {
  UIComponent* ui = UIComponent::Instan;
  if (!ui || !hasDish_) return;
  if (!InShow()) {
    Log::LogErr("步骤序列界面已关闭, 忽略 MoveStep");  // the player left with the back key
    return;
  }
  ui->Close(UIType::MainView, false);
  ui->Close(UIType::StepMoveView, true);
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, true);
  const int32_t index = cuurenStepMoveIndex_;
  // An index past the end gives kind 0.
  const int32_t kind = index < static_cast<int32_t>(stepList_.size()) ? stepList_[index] : 0;
  // The group at this index must be of the kind that Step names; otherwise the view would open
  // with another kind's steps.
  const bool valid = index < static_cast<int32_t>(currentFoodNeedStepDic_.size()) &&
                     currentFoodNeedStepDic_[index].first == kind;
  if (!valid) {
    Log::LogErr(fmt::format("不合法的步骤id:  {}", kind));
    return;
  }
  tempStepDatas_ = currentFoodNeedStepDic_[index].second;
  OpenStepView(kind);
}

void StepMoveComponent::OpenStepView(int32_t kind) {
  // An empty key means that no view is known for this kind.
  const std::string& key = StepViewProtocol::ViewKeyOfKind(kind);
  if (key.empty()) {
    Log::LogErr(fmt::format("未找到匹配的操作类型：  stepTypeId:   {}", kind));
    return;
  }
  Log::LogInfo(StepViewProtocol::KindWord(kind));
  GameObject* view = nullptr;
  try {
    // Showing a view can throw; the error is handled here so that it does not escape into the
    // delayed call or tween callback that led here.
    view = UIComponent::Instan->ShowByKey(key);
  } catch (const GameError& e) {
    Log::LogErr(fmt::format("打开步骤界面失败 {}: {}", key, e.what()));
    // A kitchen station that is not open yet: the dish is given up and the
    // player is back at the counter, told so, instead of waiting forever.
    StepViewProtocol::Abort(UIType::StepMoveView);
    TipsSystem::ShowTips(LanguageComponent::GetMultilingual(10026), TipsPopUpType::OneConfrimButton, false, "",
                         nullptr, nullptr, nullptr);
    return;
  }
  auto* stepView = view ? view->GetComponent<StepViewBase>() : nullptr;
  if (!stepView) {
    Log::LogErr("步骤界面没有遵守步骤协议: " + key);
    return;
  }
  StepViewArgs args;
  args.kind = kind;
  args.dish = currentCookFoodData_;
  args.steps = tempStepDatas_;
  auto end = stepEndDataDic_.find(kind);
  // hasEnd tells the view whether end was filled in, since ParseDish may have found no record for
  // this kind.
  args.hasEnd = end != stepEndDataDic_.end();
  if (args.hasEnd) args.end = end->second;
  stepView->ReceiveStepData(args);
}

// ---- D, E: between two kinds -------------------------------------------------

void StepMoveComponent::StepMoveNext() {
  if (!hasDish_) {
    Log::LogErr("没有正在制作的菜品, 忽略 StepMoveNext");
    return;
  }
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, true);
  // The cover is closed after the same delay as MoveNext starts, so the icon animations begin as
  // the row comes into sight.
  LoadingSystem::CloseLoading(kBetweenStepsSeconds, LoadingType::LoadingType1);
  After(kBetweenStepsSeconds, [this] { MoveNext(); });
}

void StepMoveComponent::MoveNext() {
  if (!hasDish_ || !InShow()) return;
  if (AndroidAdsComponent::Instan) AndroidAdsComponent::Instan->Show_Ads_Interstitial(false, "");
  const int32_t index = cuurenStepMoveIndex_;
  // Read before the index is raised, so this is the kind just finished.
  const int32_t kind = index < static_cast<int32_t>(stepList_.size()) ? stepList_[index] : 0;
  // Remembered for the callbacks below, which run after animations and may find another dish in
  // progress.
  const uint32_t serial = dishSerial_;
  auto advance = [this, serial] {
    if (serial != dishSerial_) return;  // a new dish started meanwhile
    if (!InShow()) return;              // the player left the dish with the back key
    ++cuurenStepMoveIndex_;
    if (cuurenStepMoveIndex_ >= static_cast<int32_t>(stepList_.size())) {
      OnFinsh();
      return;
    }
    StepMoveItem* next = IconOfKind(stepList_[cuurenStepMoveIndex_]);
    // Without an icon to animate the next step opens directly, so a gap in the row does not stop
    // the dish.
    if (!next) {
      MoveStep();
      return;
    }
    next->StepMoveNextChangeSprite([this, serial] {
      // Only the dish is checked here; MoveStep itself tests whether the view is still shown.
      if (serial == dishSerial_) MoveStep();
    });
  };
  // The index is raised only in advance, which runs when the finished icon's tween completes, or
  // at once if there is no icon.
  StepMoveItem* done = IconOfKind(kind);
  if (done) done->StepMoveFinshTween(advance);
  else advance();
}

StepMoveItem* StepMoveComponent::IconOfKind(int32_t kind) const {
  // Hidden icons can still hold the StepId of an earlier dish, so only active ones are compared.
  for (StepMoveItem* item : ActiveRow())
    if (item->gameObject()->activeSelf() && item->StepId == kind) return item;
  Log::LogErr(fmt::format("图标行里找不到步骤类型 {}", kind));
  return nullptr;
}

// ---- F: the dish is done ------------------------------------------------------

void StepMoveComponent::OnFinsh() {
  if (!hasDish_) return;
  Log::LogInfo("菜品制作完成.............");
  // Cleared before the dish is added, so a second call returns at the top and the bag gets the
  // dish once.
  hasDish_ = false;
  // Done before the check for the UI, so the dish is kept even when there is no view to return to.
  if (UserBagcomponent::Instan) UserBagcomponent::Instan->AddFoodInBag(currentCookFoodData_.Id);
  GameConst::FinshOneFood = true;
  UIComponent* ui = UIComponent::Instan;
  if (!ui) return;
  ui->Close(UIType::StepMoveView, true);
  if (ViewControlComponent::Instan) ViewControlComponent::Instan->OnCookFinsh();
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, true);
  ui->ShowByKey(UIType::MainView);
}

// A delayed step of the current dish; dropped when another dish has started since.
void StepMoveComponent::After(float seconds, std::function<void()> step) {
  // Taken when the call is scheduled and compared when it fires; a different number means that
  // another dish has started.
  const uint32_t serial = dishSerial_;
  Tweens::DelayedCall(seconds, [this, serial, step = std::move(step)] {
    if (serial == dishSerial_) step();
  })->SetTarget(gameObject());
}

}  // namespace lp
