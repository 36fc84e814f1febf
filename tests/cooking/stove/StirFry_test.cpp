/*
 * Plays the stir-fry station through real pointer input: each test opens the view with a few step
 * records, lights the fire with the switch, brings ingredients in and, where needed, stirs. A
 * record's opportunity is the bar value at which its group is offered, so the bar drives what
 * comes next. Open has to run first, because it sets the view pointer that the helpers read. The
 * helpers wait until an item accepts drags before they touch it, and leave time afterwards for its
 * animation to end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ViewShots.h"
#include "cooking/stove/StirFryViewComponent.h"
#include "cooking/stove/StoveFixture.h"
#include "cooking/stove/WokBoard.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/DropRelishDishItem.h"
#include "cooking/toolkit/Five_RelishDishItem.h"
#include "cooking/toolkit/PotFoodItem.h"
#include "cooking/toolkit/ShovelComponent.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "shell/UIType.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

using test::StoveRecord;

constexpr int kStirFry = 2;
// Pork is recorded with kRawSlices as its after picture, and kCookedSlices is passed as the end
// id, so the last two steps of a piece's look can be told apart.
constexpr int kChili = 10121, kPork = 10122, kRawSlices = 10226, kCookedSlices = 10227, kSoy = 20002, kOil = 20007;

class StirFryTest : public test::StoveFixture {
 protected:
  // This hides the base template of the same name, hence the qualified call inside. An endId of 0
  // leaves hasEnd unset, so such a step has no end record.
  StirFryViewComponent* Open(int dish, std::vector<StepData> steps, int endId = 0) {
    view = StoveFixture::Open<StirFryViewComponent>(UIType::StirFryView, dish, kStirFry, std::move(steps), endId);
    Seconds(2.5f);  // the overlay closes and the switch hint starts
    return view;
  }
  float Bar() const { return view->slider_Progess->value(); }
  void PressSwitch() {
    ASSERT_TRUE(TapPath("UIStirFry_Panel/Green_Bg/Stove_Img/Btn_Switch"));
    Seconds(0.2f);
  }
  // Both drops and stirring aim at this point, 50 design pixels left of the wok's centre.
  Vec2 Wok() const { return ScreenOf(view->wok->gameObject()) + Vec2{-50, 0}; }
  // The plate's food dragged into the wok once the plate is in.
  void DropPlateFood() {
    ASSERT_TRUE(WaitFor([&] { return view->dropPlateFoodItem->canDrop; }, 3));
    DragTo(ScreenOf(view->dropPlateFoodItem->gameObject()), Wok());
    Seconds(1.0f);
  }
  // The tray's first dish poured into the wok; waits until the pouring has ended.
  void DropRelishDish() {
    // The offered item is null until its group has entered, so this check has to precede the
    // dereference below.
    ASSERT_NE(view->Offered<Five_RelishDishItem>(), nullptr);
    DropRelishDishItem* dish = view->Offered<Five_RelishDishItem>()->relistItems[0];
    ASSERT_TRUE(WaitFor([&] { return dish->CanDrop; }, 3));
    DragTo(ScreenOf(dish->gameObject()), Wok());
    Seconds(4.6f);
  }
  void StirFor(float seconds) {
    ASSERT_TRUE(WaitFor([&] { return view->shovelComponent->canDrop; }, 3));
    // Frames last 1/60 s, so 2.3 seconds become about 138 moves over the wok. Stir shifts the
    // finger on each of them and lets go at the end, so every call picks the spatula up anew.
    Stir(ScreenOf(view->shovelComponent->gameObject()), Wok(), static_cast<int>(seconds * 60));
    Seconds(0.4f);
  }
  StirFryViewComponent* view = nullptr;
};

TEST_F(StirFryTest, TheFireCannotGoOutBeforeTheFirstPouringHasEnded) {
  Open(18, {StoveRecord(kOil, 2, 0)});
  ASSERT_FALSE(view->wok->isOpenFire());
  PressSwitch();
  EXPECT_TRUE(view->wok->isOpenFire());
  ASSERT_NE(view->Offered<Five_RelishDishItem>(), nullptr) << "group 0 enters when the fire is lit";
  PressSwitch();
  EXPECT_TRUE(view->wok->isOpenFire()) << "pressing again while it burns does nothing";
  Seconds(1.0f);
  DropRelishDish();
  EXPECT_TRUE(view->wok->isPushOil);
  PressSwitch();
  EXPECT_FALSE(view->wok->isOpenFire()) << "after the first pouring it may go out";
  EXPECT_TRUE(view->wok->switchHint.Pulsing()) << "and the switch hint is back";
}

TEST_F(StirFryTest, WithPiecesInTheWokOnlyStirringMovesTheBar) {
  // The chili comes at bar 0 and brings two pieces; the soy waits until the bar reaches 10.
  Open(18, {StoveRecord(kChili, 1, 0, 0, 2), StoveRecord(kSoy, 2, 10)});
  PressSwitch();
  DropPlateFood();
  ASSERT_EQ(view->wok->foodItemList.size(), 2u);
  Seconds(3.0f);
  EXPECT_FLOAT_EQ(Bar(), 0) << "the fire burns, but pieces need stirring";
  // Two full seconds at 5 each make 10, and the remaining 0.3 s adds nothing. That is just enough
  // to call the soy.
  StirFor(2.3f);
  EXPECT_FLOAT_EQ(Bar(), 10) << "5 for each full second of stirring";
  EXPECT_NE(view->Offered<Five_RelishDishItem>(), nullptr) << "the group at 10 has come";
  EXPECT_FALSE(view->shovelComponent->canDrop) << "the spatula is sent away meanwhile";
}

TEST_F(StirFryTest, AtTheFullBarTheNamedPiecesCookAndTheSwitchEndsTheStep) {
  // Two pork pieces and one chili make the three pieces expected in the wok. Only the pork has an
  // after picture, so only it should take the end picture while the chili keeps its own.
  Open(18, {StoveRecord(kPork, 1, 0, kRawSlices, 2), StoveRecord(kChili, 1, 0, 0, 1)}, kCookedSlices);
  PressSwitch();
  DropPlateFood();
  DropPlateFood();
  ASSERT_EQ(view->wok->foodItemList.size(), 3u);
  PressSwitch();
  EXPECT_TRUE(view->wok->isOpenFire()) << "no pouring has ended yet: the fire stays on";
  // A full bar takes 20 seconds of stirring at 5 per second, and six rounds of 3.5 s give 21. The
  // limit keeps a bar that stops rising from looping forever.
  for (int i = 0; i < 6 && Bar() < 100; ++i) StirFor(3.5f);
  ASSERT_FLOAT_EQ(Bar(), 100);
  EXPECT_TRUE(view->cookFinsh);
  int cooked = 0, chili = 0;
  for (PotFoodItem* piece : view->wok->foodItemList) {
    const Sprite* s = piece->img_FoodItem->sprite();
    // Sprites are compared by address, so this relies on ChopFoodItem giving the same object for
    // the same id. Each match adds 1.
    cooked += s == ToolkitSprites::ChopFoodItem(kCookedSlices);
    chili += s == ToolkitSprites::ChopFoodItem(kChili);
  }
  EXPECT_EQ(cooked, 2);
  EXPECT_EQ(chili, 1);
  EXPECT_TRUE(view->wok->switchHint.Pulsing()) << "the switch asks to be pressed";
  PressSwitch();
  EXPECT_FALSE(view->wok->isOpenFire());
  Seconds(2.5f);
  EXPECT_FALSE(ui().IsShown(UIType::StirFryView));
  EXPECT_TRUE(ui().IsShown(UIType::StepMoveView));
}

// A look at the station (--shots) shows the mini-game under way: not the empty
// wok while the switch waits, but the wok once the first ingredient is in.
TEST_F(StirFryTest, ItsPictureIsTakenOnceTheFirstIngredientIsIn) {
  const std::string dir = test::TempDir("stirfry-shots");
  app::ViewShots shots(game->engine(), dir);
  const auto file = std::filesystem::path(dir) / "UIStirFry_Panel-2.png";
  // Steps the game by hand because the shots only advance when AfterFrame is called, once per
  // frame. A failed assertion leaves just this lambda, not the test.
  auto play = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      game->StepFrame();
      ASSERT_TRUE(shots.AfterFrame(1 / 60.0f));
    }
  };
  Open(18, {StoveRecord(kOil, 2, 0), StoveRecord(kPork, 1, 10, kRawSlices)});
  play(6);
  EXPECT_FALSE(view->UnderWay()) << "the fire is still off";
  EXPECT_FALSE(std::filesystem::exists(file));
  PressSwitch();
  play(1.5f);
  EXPECT_FALSE(view->UnderWay()) << "the oil is not in yet";
  EXPECT_FALSE(std::filesystem::exists(file));
  // The frames run in here are not passed to AfterFrame, so the settling time is counted only from
  // the next play call.
  DropRelishDish();
  EXPECT_TRUE(view->UnderWay());
  play(app::ViewShots::kUnderWaySettleSeconds + 0.1f);
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace lp
