/*
 * Runs the menu book: it opens on the first spread or jumps to a given dish, turns leaves on the
 * arrow buttons and hands back to the counter on closing. For spread p, leaf p lies on the left
 * with page 2p and leaf p + 1 on the right with page 2p + 1, so pageIndex_ decides both the dishes
 * and the leaves in play. SetData must run on each opening, and OnClose restores the leaves it
 * expects to find. unlockClick_ keeps clicks out while the opening, a page turn or the closing is
 * running.
 */
#include "restaurant/MenuViewComponent.h"

#include <algorithm>
#include <memory>

#include "data/ReadExcelHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/AndroidAdsComponent.h"
#include "restaurant/MainViewComponnent.h"
#include "restaurant/MenuFoodItem.h"
#include "restaurant/MenuPageItem.h"
#include "restaurant/PersonClientControl.h"
#include "shell/GameConst.h"
#include "shell/Log.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "tutorial/GuideSystem.h"

namespace lp {

void MenuViewComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  trans_BG = Child("Bg");
  trans_Border = Child("Bg/Border");
  trans_Center = Child("Bg/Center");
  trans_TitleBg = Child("Bg/Border/Title_Bg");
  obj_Title_CN = Child("Bg/Border/Title_Bg/Img_Title_CN");
  obj_Title_EN = Child("Bg/Border/Title_Bg/Img_Title_EN");
  btn_Left = ChildComponent<Button>("Bg/Border/Btn_Left");
  btn_Right = ChildComponent<Button>("Bg/Border/Btn_Right");
  btn_Close = ChildComponent<Button>("Bg/Border/Btn_Close");
  img_Mask = gameObject()->GetComponent<Image>();
  // The closing effect is given this image, so SetData puts the saved colour back at each opening.
  if (img_Mask) color_MaskInit = img_Mask->color;
  for (Button* b : {btn_Left, btn_Right, btn_Close})
    if (b) b->AddListener([this, b] { OnBtnClick(b); });
  if (menuPageItemDic.empty()) FindLeaves();
}

void MenuViewComponent::FindLeaves() {
  if (!trans_Center) return;
  for (int i = 1; i <= kLeaves; ++i) {
    GameObject* o = trans_Center->Find(fmt::format("Page{}", i));
    if (!o) {
      Log::LogErr(fmt::format("菜单找不到书页 Page{}", i));
      continue;
    }
    auto* leaf = o->GetComponent<MenuPageItem>();
    if (!leaf) leaf = o->AddComponent<MenuPageItem>();
    leaf->Init();
    leaf->pageIndex = i - 1;
    menuPageItemDic[i - 1] = leaf;
  }
  // keys lists only the leaves that were found, so loops over it can use Leaf(k) without meeting a
  // gap.
  keys.clear();
  for (auto& [k, leaf] : menuPageItemDic) keys.push_back(k);
}

MenuPageItem* MenuViewComponent::Leaf(int key) const {
  auto it = menuPageItemDic.find(key);
  return it == menuPageItemDic.end() ? nullptr : it->second;
}

// ---- spreads -------------------------------------------------------------------

std::vector<const FoodData*> MenuViewComponent::PageDishes(int page) const {
  // The list has full length from the start, because MenuPageItem rejects any other length. Places
  // past the last dish stay null: with four dishes a page and ten in the table, page 2 gives
  // dishes 8 and 9 and two nulls. The pointers lead into the table itself.
  std::vector<const FoodData*> out(kDishesPerPage, nullptr);
  const ReadExcelHelper* tables = ReadExcelHelper::Instacne;
  if (!tables) return out;
  const auto& dishes = tables->FoodDatas().values();
  for (int i = 0; i < kDishesPerPage; ++i) {
    const size_t q = static_cast<size_t>(page * kDishesPerPage + i);
    if (page >= 0 && q < dishes.size()) out[i] = &dishes[q];
  }
  return out;
}

// Only loads the lists for pageIndex_; nothing changes on screen until SetCurrentShowData hands
// them to the leaves named in currentShowIndexs_. Whoever changes the spread has to update both.
void MenuViewComponent::GetCurrnetShowData() {
  foodDatas1 = PageDishes(pageIndex_ * kPagesPerSpread);
  foodDatas2 = PageDishes(pageIndex_ * kPagesPerSpread + 1);
  std::copy(foodDatas1.begin(), foodDatas1.end(), foodDatas_.begin());
  std::copy(foodDatas2.begin(), foodDatas2.end(), foodDatas_.begin() + kDishesPerPage);
}

void MenuViewComponent::SetCurrentShowData() {
  if (MenuPageItem* left = Leaf(currentShowIndexs_[0])) left->SetPageData(&foodDatas1);
  if (MenuPageItem* right = Leaf(currentShowIndexs_[1])) right->SetPageData(&foodDatas2);
}

void MenuViewComponent::FreshCurrentPage() {
  GetCurrnetShowData();
  SetCurrentShowData();
}

void MenuViewComponent::BringToTop(int key) {
  if (MenuPageItem* leaf = Leaf(key)) leaf->gameObject()->SetAsLastSibling();
}

// ---- opening -------------------------------------------------------------------

void MenuViewComponent::SetData(const FoodData* foodData, int GuideId) {
  if (img_Mask) img_Mask->color = color_MaskInit;
  if (!mainViewComponnent && UIComponent::Instan)
    mainViewComponnent = UIComponent::Instan->GetView<MainViewComponnent>(UIType::MainView);
  // The counter stays visible under the book but is not the view in play: its
  // spawner and video check stop with its customers.
  if (mainViewComponnent) mainViewComponnent->OnCovered();
  const bool chinese = GameConst::CurrentLanguageType == static_cast<int>(LanguageType::Chinese);
  if (obj_Title_CN) obj_Title_CN->SetActive(chinese);
  if (obj_Title_EN) obj_Title_EN->SetActive(!chinese);
  CurrentGuideId = GuideId;
  pageIndex_ = 0;
  GetCurrnetShowData();
  // No leaf is rotated here, which relies on OnClose having laid them all flat. Leaf 1 is raised
  // last and so ends above leaf 0.
  currentShowIndexs_ = {0, 1};
  BringToTop(0);
  BringToTop(1);
  SetCurrentShowData();
  SetShown(btn_Left, false);
  SetShown(btn_Right, true);
  SoundSystem::PlaySound(SoundId::Open);
  // The dish is copied because it is needed only when the opening effect has ended, and the
  // caller's pointer need not last that long.
  hasOpenDish_ = foodData != nullptr;
  if (foodData) openDish_ = *foodData;
  // Clicks stay shut out until OnOpened, so no leaf can turn while the book is still opening.
  unlockClick_ = false;
  std::weak_ptr<GameObject> self = gameObject()->weak();
  TweenEffect::TipsViewEffect(trans_BG, [this, self] {
    if (!self.expired()) OnOpened();
  });
}

void MenuViewComponent::OnOpened() {
  unlockClick_ = true;
  if (CurrentGuideId != 0 && GameConst::GuideStart && !GameConst::GuideFinsh()) GuideSystem::ShowGuide(CurrentGuideId);
  if (hasOpenDish_) ShowPageDataByFoodData(openDish_);
}

// Finds the spread from the dish's place in the id list, which must run in the same order as the
// dish table that PageDishes reads. With eight dishes a spread, index 13 gives spread 1, where it
// is the second dish on the right page. An unknown id is logged and the book stays on its current
// spread.
void MenuViewComponent::ShowPageDataByFoodData(const FoodData& dish) {
  const ReadExcelHelper* tables = ReadExcelHelper::Instacne;
  if (!tables) return;
  const auto& ids = tables->AllFoodId();
  auto it = std::find(ids.begin(), ids.end(), dish.Id);
  if (it == ids.end()) {
    Log::LogErr(fmt::format("菜单里没有这道菜: {}", dish.Id));
    return;
  }
  const int q = static_cast<int>(it - ids.begin());
  pageIndex_ = q / kDishesPerSpread;
  Log::LogInfo(fmt::format(" 菜品在序列中的索引:   {}   菜品的页数索引：  {}", q, pageIndex_));
  GetCurrnetShowData();
  currentShowIndexs_ = {pageIndex_, pageIndex_ + 1};
  BringToTop(pageIndex_);
  BringToTop(pageIndex_ + 1);
  if (pageIndex_ > 0) {
    SetCurrentShowData();
    for (int k : keys) {
      // Leaves up to the spread number lie on the left and the rest on the right: for spread 1,
      // leaf 1 is turned over while leaves 2 and 3 stay flat.
      if (k == keys.front()) continue;  // leaf 0 never turns
      if (pageIndex_ < k) Leaf(k)->PageToRight();
      else Leaf(k)->PageToLeft();
    }
    SetShown(btn_Left, true);
    // A spread needs leaves p and p + 1, so the last one is kLeaves - 2. With four leaves the
    // right arrow shows on spreads 0 and 1 and is gone on spread 2.
    SetShown(btn_Right, pageIndex_ < kLeaves - 2);
  } else {
    // Spread 0 is not filled again here, since SetData has already put it on the leaves.
    SetShown(btn_Left, false);
    SetShown(btn_Right, true);
  }
  for (auto& [k, leaf] : menuPageItemDic) leaf->OnMenuFoodItemTips(dish.Id);
}

// ---- buttons -------------------------------------------------------------------

void MenuViewComponent::OnBtnClick(Button* sender) {
  if (!unlockClick_ || !sender) return;
  SoundSystem::PlaySound(SoundId::Click);
  std::weak_ptr<GameObject> self = gameObject()->weak();
  // Reopens the buttons at the end of a turn. It is passed down through the click effect into the
  // turn, which calls it even when there is no leaf to turn; otherwise the book would stop
  // reacting.
  auto done = [this, self] {
    if (!self.expired()) unlockClick_ = true;
  };
  if (sender == btn_Left) {
    if (!Shown(btn_Right)) SetShown(btn_Right, true);
    // The arrows are set for the spread that the turn will reach, as pageIndex_ changes only
    // halfway through it. From spread 1 the left arrow leads to spread 0, so it is hidden now.
    if (pageIndex_ <= 1) SetShown(btn_Left, false);
    unlockClick_ = false;
    TweenEffect::BtnClickEffect(sender->gameObject(), false, [this, self, done] {
      if (!self.expired()) ChagePageShowToRight(done);
    });
  } else if (sender == btn_Right) {
    if (!Shown(btn_Left)) SetShown(btn_Left, true);
    // Same look ahead: with four leaves, a click on spread 1 leads to spread 2, the last one.
    if (pageIndex_ >= kLeaves - 3) SetShown(btn_Right, false);
    unlockClick_ = false;
    TweenEffect::BtnClickEffect(sender->gameObject(), false, [this, self, done] {
      if (!self.expired()) ChangePageShowToLeft(done);
    });
  } else if (sender == btn_Close) {
    unlockClick_ = false;  // one close is enough
    TweenEffect::BtnClickEffect(sender->gameObject(), false, [this, self] {
      if (self.expired()) return;
      // The final callback captures nothing and fetches the UI afresh, so it does not depend on
      // this view still existing. The menu is closed before the counter is shown.
      TweenEffect::TipsViewCloseEffect(trans_BG, img_Mask, [] {
        UIComponent* ui = UIComponent::Instan;
        if (!ui) return;
        ui->Close(UIType::MenuView, true);
        ui->ShowByKey(UIType::MainView);
        if (GameConst::Is_OnLine_Chinese() && AndroidAdsComponent::Instan)
          AndroidAdsComponent::Instan->Show_Ads_Interstitial(false, "menu");
      });
    });
  }
}

void MenuViewComponent::SetShown(Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

bool MenuViewComponent::Shown(Button* button) const { return button && button->gameObject()->activeSelf(); }

// ---- page turns ------------------------------------------------------------------

float MenuViewComponent::WorldRotationY(const GameObject* object) {
  float y = 0;
  for (const GameObject* o = object; o; o = o->parent()) y += o->localEulerAngles().y;
  return y;
}

// Goes forward one spread by turning the current right leaf over. From spread 0, leaf 1 turns and
// leaf 2 beneath it is given page 3 beforehand, since it comes into view as soon as the turn
// starts. Leaf 1 keeps page 1 until it stands edge-on, and only then takes page 2.
void MenuViewComponent::ChangePageShowToLeft(std::function<void()> complete) {
  const int turning = pageIndex_ + 1;
  MenuPageItem* leaf = Leaf(turning);
  if (!leaf) {
    if (complete) complete();
    return;
  }
  item1 = {turning, leaf};
  // The leaf revealed beneath already shows the next right page.
  if (MenuPageItem* beneath = Leaf(turning + 1)) {
    std::vector<const FoodData*> next = PageDishes((pageIndex_ + 1) * kPagesPerSpread + 1);
    beneath->SetPageData(&next);
    beneath->PageToRight();
    BringToTop(turning + 1);
  }
  // Raised after the leaf beneath, or that leaf would cover the turning one.
  BringToTop(turning);
  SoundSystem::PlaySound(kTurnSound);
  auto flipped = std::make_shared<bool>(false);
  auto flip = [this, leaf, flipped] {
    // At 90 degrees the leaf is seen edge-on, so its dishes can be swapped unnoticed. Both the
    // update and the completion call this; the shared flag keeps pageIndex_ from moving twice in
    // one turn.
    if (*flipped || WorldRotationY(leaf->gameObject()) < 90) return;
    *flipped = true;
    leaf->SetSlotsTurned(true);
    ++pageIndex_;
    GetCurrnetShowData();
    currentShowIndexs_ = {pageIndex_, pageIndex_ + 1};
    SetCurrentShowData();
  };
  leaf->tween1 = DOLocalRotate(leaf->gameObject(), leaf->vec_TweenLeft, kTurnSeconds);
  leaf->tween1->OnUpdate(flip)->OnComplete([this, flip, complete] {
    // Covers a turn whose last update came before 90 degrees, so that the spread has changed
    // before the buttons reopen.
    flip();
    item2 = {pageIndex_ + 1, Leaf(pageIndex_ + 1)};
    BringToTop(pageIndex_ + 1);
    if (complete) complete();
  });
}

// Goes back one spread by turning the current left leaf to the right. From spread 2, leaf 2 turns
// while leaf 1 beneath shows page 2; halfway, leaf 2 takes page 3 and becomes the right leaf of
// spread 1. Leaf 0 has nothing before it, so that case ends at once through complete.
void MenuViewComponent::ChagePageShowToRight(std::function<void()> complete) {
  const int turning = pageIndex_;
  MenuPageItem* leaf = Leaf(turning);
  if (!leaf || turning == 0) {
    if (complete) complete();
    return;
  }
  item1 = {turning, leaf};
  // The leaf revealed beneath already shows the previous left page.
  if (MenuPageItem* beneath = Leaf(turning - 1)) {
    std::vector<const FoodData*> previous = PageDishes((pageIndex_ - 1) * kPagesPerSpread);
    beneath->SetPageData(&previous);
    BringToTop(turning - 1);
  }
  BringToTop(turning);
  SoundSystem::PlaySound(kTurnSound);
  auto flipped = std::make_shared<bool>(false);
  auto flip = [this, leaf, turning, flipped] {
    // The angle runs from 180 down to 0 here, so the test is the reverse of the forward turn.
    if (*flipped || WorldRotationY(leaf->gameObject()) > 90) return;
    *flipped = true;
    leaf->SetSlotsTurned(false);
    --pageIndex_;
    GetCurrnetShowData();
    // pageIndex_ is already lowered, so the leaf that turned is now pageIndex_ + 1, the right side
    // of the spread.
    currentShowIndexs_ = {pageIndex_, turning};
    SetCurrentShowData();
  };
  leaf->tween2 = DOLocalRotate(leaf->gameObject(), leaf->vec_TweenRight, kTurnSeconds);
  leaf->tween2->OnUpdate(flip)->OnComplete([this, flip, complete] {
    flip();
    item2 = {pageIndex_, Leaf(pageIndex_)};
    BringToTop(pageIndex_);
    if (complete) complete();
  });
}

// ---- closing -------------------------------------------------------------------

void MenuViewComponent::OnClose() {
  UIBaseComponent::OnClose();
  for (int k : keys) {
    MenuPageItem* leaf = Leaf(k);
    if (!leaf) continue;
    // Page turns reorder the leaves through BringToTop. This puts leaf k back at child index k,
    // and ResetPage then lays it flat and stops its tweens, ready for the next SetData.
    leaf->gameObject()->SetSiblingIndex(k);
    leaf->ResetPage();
  }
}

}  // namespace lp
