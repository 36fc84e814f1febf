#pragma once
// The menu book "View&UIMenu_Panel&Top", opened over the counter. Every dish of
// the dish table, four to a page, two pages to a spread: spread p shows the
// dishes at table positions 8p .. 8p+7, its left page on leaf p and its right
// page on leaf p+1 (leaves 0..3, so spreads 0..2). Leaf 0 is the fixed left
// page of spread 0 and never turns. The arrows turn the right leaf over the
// spine (forward) or the left leaf back, one second per turn.
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "data/FoodData.h"
#include "engine/core/Math.h"
#include "shell/UIBaseComponent.h"

namespace lp {

class Button;
class Image;
class MainViewComponnent;
class MenuPageItem;

class MenuViewComponent : public UIBaseComponent {
 public:
  static constexpr int kDishesPerPage = 4;
  static constexpr int kPagesPerSpread = 2;
  static constexpr int kDishesPerSpread = kDishesPerPage * kPagesPerSpread;
  static constexpr int kLeaves = 4;
  static constexpr float kTurnSeconds = 1.0f;
  static constexpr int kTurnSound = 42;

  void InitViewInfo() override;
  // Every showing refills the current spread (back from the free-food popup the
  // dishes it unlocked show unlocked).
  void OnFresh() override { FreshCurrentPage(); }
  void OnClose() override;
  // Called right after the view is shown; `foodData` (may be null) is the dish to
  // open on, `GuideId` the tutorial step to light once open (0: none).
  void SetData(const FoodData* foodData, int GuideId);
  // Recomputes the current spread and refills its two pages.
  void FreshCurrentPage();
  void OnBtnClick(Button* sender);

  // Read-outs (tests, the tutorial).
  int pageIndex() const { return pageIndex_; }
  bool UnlockClick() const { return unlockClick_; }
  const std::array<int, 2>& currentShowIndexs() const { return currentShowIndexs_; }
  MenuPageItem* Leaf(int key) const;
  const std::vector<const FoodData*>& foodDatas() const { return foodDatas_; }
  Button* btnLeft() const { return btn_Left; }
  Button* btnRight() const { return btn_Right; }
  int CurrentGuideId = 0;

 private:
  void FindLeaves();
  void GetCurrnetShowData();
  void SetCurrentShowData();
  // The dishes of page `page` (0-based over the whole book).
  std::vector<const FoodData*> PageDishes(int page) const;
  void BringToTop(int key);
  void ShowPageDataByFoodData(const FoodData& dish);
  void ChangePageShowToLeft(std::function<void()> complete);
  void ChagePageShowToRight(std::function<void()> complete);
  static float WorldRotationY(const GameObject* object);
  void OnOpened();
  void SetShown(Button* button, bool shown);
  bool Shown(Button* button) const;

  GameObject* trans_BG = nullptr;
  GameObject* trans_Border = nullptr;
  GameObject* trans_Center = nullptr;
  GameObject* trans_TitleBg = nullptr;
  GameObject* obj_Title_CN = nullptr;
  GameObject* obj_Title_EN = nullptr;
  Button* btn_Left = nullptr;
  Button* btn_Right = nullptr;
  Button* btn_Close = nullptr;
  Image* img_Mask = nullptr;
  Color color_MaskInit;
  int pageIndex_ = 0;
  bool unlockClick_ = false;
  std::vector<int> keys;
  std::vector<const FoodData*> foodDatas_ = std::vector<const FoodData*>(kDishesPerSpread, nullptr);
  std::vector<const FoodData*> foodDatas1 = std::vector<const FoodData*>(kDishesPerPage, nullptr);
  std::vector<const FoodData*> foodDatas2 = std::vector<const FoodData*>(kDishesPerPage, nullptr);
  std::array<int, 2> currentShowIndexs_{0, 1};
  std::map<int, MenuPageItem*> menuPageItemDic;
  std::pair<int, MenuPageItem*> item1{-1, nullptr}, item2{-1, nullptr};
  MainViewComponnent* mainViewComponnent = nullptr;
  bool hasOpenDish_ = false;
  FoodData openDish_;
};

}  // namespace lp
