/*
 * The menu is opened over the counter, its leaves are turned, and its dishes are tapped, with each
 * wait long enough for the effect before it to end. A spread shows eight dishes: leaf p on the
 * left and leaf p + 1 on the right, four slots each, and leaves 1 to p lie turned at 180 degrees.
 * A leaf is refilled as it turns, so the same slot holds different dishes on different spreads.
 * The last tests check how taps on dishes depend on gold, bag space and unlocks.
 */
#include <gtest/gtest.h>

#include "data/ReadExcelHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "restaurant/MenuFoodItem.h"
#include "restaurant/MenuPageItem.h"
#include "restaurant/MenuViewComponent.h"
#include "restaurant/RestaurantFixture.h"
#include "restaurant/StepMoveComponent.h"
#include "shell/LanguageComponent.h"

namespace lp {
namespace {

class MenuViewTest : public test::RestaurantFixture {
 protected:
  MenuViewComponent* Menu() { return ui().GetView<MenuViewComponent>(UIType::MenuView); }
  const std::vector<int32_t>& Ids() { return ReadExcelHelper::Instacne->AllFoodId(); }
  // Here q is a zero-based position in the id list, not a dish id. It must be below the list's
  // size, because nothing checks the index.
  const FoodData* DishAt(size_t q) { return ReadExcelHelper::Instacne->GetFoodDataById(Ids()[q]); }
  MenuViewComponent* Open(const FoodData* dish = nullptr) {
    // The counter is shown first so that closing the menu has a view to return to. SetData follows
    // Show because it needs the view that Menu() looks up; a null dish opens the first spread.
    ui().ShowByKey(UIType::MainView);
    ui().Show<MenuViewComponent>(UIType::MenuView);
    Menu()->SetData(dish, 0);
    Seconds(0.5f);  // the open effect
    return Menu();
  }
  float LeafY(int key) { return Menu()->Leaf(key)->gameObject()->localEulerAngles().y; }
  const FoodData* SlotDish(int leaf, int slot) { return Menu()->Leaf(leaf)->pageItems[slot]->currentFoodData(); }
  bool Shown(Button* b) { return b->gameObject()->activeSelf(); }
  // ASSERT_TRUE works here because the helper returns void. A failure leaves only this helper, and
  // the calling test goes on.
  void TapArrow(bool right) { ASSERT_TRUE(TapPath(right ? "UIMenu_Panel/Bg/Border/Btn_Right" : "UIMenu_Panel/Bg/Border/Btn_Left")); }
  // The middle of two opposite corners gives the slot's centre, which stays correct when a turned
  // leaf mirrors its corners.
  float SlotScreenX(int leaf, int slot) {
    Vec2 c[4];
    Menu()->Leaf(leaf)->pageItems[slot]->gameObject()->WorldCorners(c);
    return (c[0].x + c[2].x) * 0.5f;
  }
};

TEST_F(MenuViewTest, OpeningOnADishShowsItsSpreadAndPulsesIt) {
  ASSERT_EQ(Ids().size(), 20u);
  for (size_t q : {0u, 7u, 8u, 12u, 16u, 19u}) {
    SCOPED_TRACE(q);
    Open(DishAt(q));
    // Position 12 gives spread 12 / 8 = 1; 12 % 8 = 4 puts it on the right page, leaf 2, and 12 %
    // 4 = 0 makes it the first slot there.
    const int p = static_cast<int>(q / 8);
    EXPECT_EQ(Menu()->pageIndex(), p);
    EXPECT_EQ(Menu()->currentShowIndexs()[0], p);
    EXPECT_EQ(Menu()->currentShowIndexs()[1], p + 1);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(LeafY(k), k <= p ? 180 : 0) << "leaf " << k;
    EXPECT_EQ(Shown(Menu()->btnLeft()), p > 0);
    EXPECT_EQ(Shown(Menu()->btnRight()), p < 2);
    // The dish's slot is on the left (slots 0..3 of the spread) or right page.
    const int leaf = (q % 8) < 4 ? p : p + 1;
    MenuFoodItem* slot = Menu()->Leaf(leaf)->pageItems[q % 4];
    ASSERT_NE(slot->currentFoodData(), nullptr);
    EXPECT_EQ(slot->currentFoodData()->Id, Ids()[q]);
    EXPECT_TRUE(slot->TipsPlaying());
    Seconds(1.1f);
    EXPECT_FALSE(slot->TipsPlaying()) << "the pulse lasts one second";
    EXPECT_FLOAT_EQ(slot->img_Food->gameObject()->localScale().x, 1);
    ui().Close(UIType::MenuView, true);
  }
}

TEST_F(MenuViewTest, ArrowsTurnOneLeafPerSecondOverTheSpine) {
  Open();
  EXPECT_FALSE(Shown(Menu()->btnLeft()));
  TapArrow(true);
  // This is about 0.15 s into a one-second turn, so the angle must still be short of edge-on.
  Seconds(0.45f);  // press effect 0.3 s, then the turn starts
  const float y = LeafY(1);
  EXPECT_GT(y, 0);
  EXPECT_LT(y, 90);
  EXPECT_EQ(Menu()->currentShowIndexs()[1], 1) << "the pages change only when the leaf stands edge-on";
  TapArrow(true);  // ignored while the leaf turns
  Seconds(1.0f);
  EXPECT_EQ(Menu()->pageIndex(), 1);
  EXPECT_EQ(LeafY(1), 180);
  EXPECT_EQ(Menu()->currentShowIndexs()[0], 1);
  EXPECT_EQ(Menu()->currentShowIndexs()[1], 2);
  // On the first spread leaf 1 was the right page and began with position 4; now it is the left
  // page and begins with position 8.
  EXPECT_EQ(SlotDish(1, 0)->Id, Ids()[8]);
  EXPECT_EQ(SlotDish(2, 0)->Id, Ids()[12]);
  // A turned leaf reads like a right page: its first dish is on the left.
  EXPECT_LT(SlotScreenX(1, 0), SlotScreenX(1, 1));
  EXPECT_LT(SlotScreenX(1, 1), SlotScreenX(2, 0));

  TapArrow(true);
  Seconds(1.5f);
  EXPECT_EQ(Menu()->pageIndex(), 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(SlotDish(2, i)->Id, Ids()[16 + i]);
  // Positions 16 to 19 fill leaf 2 and end the list of 20, so leaf 3 has no dish and shows its
  // text instead.
  MenuPageItem* last = Menu()->Leaf(3);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(last->pageItems[i]->Null());
  EXPECT_TRUE(last->allIsNull);
  EXPECT_TRUE(last->txt_TipsCoomingsoon->gameObject()->activeSelf());
  EXPECT_EQ(last->txt_TipsCoomingsoon->text, LanguageComponent::GetMultilingual(10026));
  EXPECT_FALSE(last->obj_IconImg->activeSelf());
  EXPECT_FALSE(Shown(Menu()->btnRight()));
  EXPECT_TRUE(Shown(Menu()->btnLeft()));

  TapArrow(false);
  Seconds(1.5f);
  EXPECT_EQ(Menu()->pageIndex(), 1);
  EXPECT_EQ(LeafY(2), 0);
  EXPECT_EQ(SlotDish(2, 0)->Id, Ids()[12]);
  TapArrow(false);
  Seconds(1.5f);
  EXPECT_EQ(Menu()->pageIndex(), 0);
  EXPECT_FALSE(Shown(Menu()->btnLeft()));
  EXPECT_TRUE(Shown(Menu()->btnRight()));
  EXPECT_EQ(SlotDish(0, 0)->Id, Ids()[0]);
  EXPECT_LT(SlotScreenX(0, 0), SlotScreenX(0, 1)) << "the fixed left page reads left to right too";
}

TEST_F(MenuViewTest, ClosingResetsTheLeavesAndReturnsToTheCounter) {
  Open();
  TapArrow(true);
  Seconds(1.5f);
  ASSERT_TRUE(TapPath("UIMenu_Panel/Bg/Border/Btn_Close"));
  Seconds(0.8f);
  EXPECT_FALSE(ui().IsShown(UIType::MenuView));
  EXPECT_TRUE(ui().IsShown(UIType::MainView));
  EXPECT_EQ(std::find(Stack().begin(), Stack().end(), UIType::MenuView), Stack().end());
  EXPECT_EQ(LeafY(1), 0);
  // The slot's own rotation must be reset along with the leaf's; half a turn left over would
  // mirror the dish on a flat leaf.
  EXPECT_EQ(Menu()->Leaf(1)->pageItems[0]->gameObject()->localEulerAngles().y, 0);
  Open();
  EXPECT_EQ(Menu()->pageIndex(), 0);
  EXPECT_EQ(SlotDish(1, 0)->Id, Ids()[4]);
  EXPECT_FLOAT_EQ(ui().Get(UIType::MenuView)->GetComponent<Image>()->color.a, 0.62f) << "the mask is restored";
}

// Dish 2 costs 30 gold; dish 1 is unlocked from the start.
TEST_F(MenuViewTest, UnlockingRules) {
  struct Case {
    const char* what;
    int gold;
    bool bagFull;
    const char* slot;
    bool confirm;
    int wantText;  // message shown, 0 for none
    bool wantUnlocked;
    int wantGold;
  };
  // 30 gold pays the price and leaves 0, while 29 raises no popup at all. A full bag gives its own
  // message even with 1000 gold, and confirming it buys nothing.
  const Case cases[] = {
      {"exactly the price", 30, false, "FoodItem2", true, 10048, true, 0},
      {"cancelled", 100, false, "FoodItem2", false, 10048, false, 100},
      {"short of gold", 29, false, "FoodItem2", false, 0, false, 29},
      {"bag full, locked dish", 1000, true, "FoodItem2", true, 10022, false, 1000},
      {"bag full, unlocked dish", 1000, true, "FoodItem1", true, 10022, false, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Gold and unlocks would carry over between cases, so each one gets a new game. The
    // framework's own SetUp and TearDown pair up with these calls, and view pointers must be
    // fetched again afterwards.
    TearDown();
    SetUp();
    bag().SetGold(c.gold);
    if (c.bagFull)
      for (int i = 0; i < 3; ++i) bag().AddFoodInBag(1);
    Open();
    MenuFoodItem* slot = Menu()->Leaf(0)->pageItems[std::string(c.slot) == "FoodItem1" ? 0 : 1];
    const bool wasLocked = slot->Lock();
    ASSERT_TRUE(TapPath(std::string("UIMenu_Panel/Bg/Center/Page1/") + c.slot));
    Seconds(0.3f);
    EXPECT_EQ(PopupShown(), c.wantText != 0);
    if (c.wantText) {
      EXPECT_EQ(PopupText(), LanguageComponent::GetMultilingual(c.wantText));
      AnswerPopup(c.confirm);
    }
    EXPECT_EQ(bag().UserIsUnLockFoodId(2), c.wantUnlocked);
    EXPECT_EQ(bag().Gold(), c.wantGold);
    // wantUnlocked speaks of dish 2, but the last case taps dish 1. It still works out, because
    // that slot was not locked before the tap: false && !false is false.
    EXPECT_EQ(slot->Lock(), wasLocked && !c.wantUnlocked);
    EXPECT_EQ(slot->price->activeSelf(), slot->Lock());
    EXPECT_EQ(slot->lockIcon->activeSelf(), slot->Lock());
    EXPECT_EQ(slot->img_Food->gray, slot->Lock());
    EXPECT_FALSE(ui().IsShown(UIType::StepMoveView)) << "nothing is cooked from these clicks";
  }
}

TEST_F(MenuViewTest, AnUnlockedDishStartsCookingAndRefreshShowsNewUnlocks) {
  Open();
  MenuFoodItem* toast = Menu()->Leaf(0)->pageItems[3];  // dish 4
  ASSERT_TRUE(toast->Lock());
  // This changes the bag directly, without a purchase, so the slot is read again only after
  // FreshCurrentPage.
  bag().AddUserUnLockFoodId(4);
  Menu()->FreshCurrentPage();
  EXPECT_FALSE(toast->Lock());
  EXPECT_FALSE(toast->price->activeSelf());
  ASSERT_TRUE(TapPath("UIMenu_Panel/Bg/Center/Page1/FoodItem4"));
  // No Seconds call or popup answer comes between, so an unlocked dish must switch views on the
  // tap itself.
  EXPECT_FALSE(ui().IsShown(UIType::MenuView));
  EXPECT_TRUE(ui().IsShown(UIType::StepMoveView));
  EXPECT_EQ(ui().GetView<StepMoveComponent>(UIType::StepMoveView)->CurrentCookFoodData().Id, 4);
}

}  // namespace
}  // namespace lp
