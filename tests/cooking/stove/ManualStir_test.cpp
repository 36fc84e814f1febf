/*
 * Plays the hand-mixing step through drags and taps on the real view. A test opens the view with
 * its own list of step records, puts each ingredient into the bowl in the order the view offers
 * it, then drags the stir tool over the bowl and reads the progress bar and the bowl's contents.
 * Each helper waits until its item can be used, acts, and most then let time run so the item
 * settles before the next call. Stirring comes last, once the tool can be dragged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/stove/ManualStirViewComponent.h"
#include "cooking/stove/MixingBowl.h"
#include "cooking/stove/StoveFixture.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/DropRelishDishItem.h"
#include "cooking/toolkit/DropStirTool.h"
#include "cooking/toolkit/PotFoodItem.h"
#include "cooking/toolkit/Animation_Egg.h"
#include "cooking/toolkit/Three_RelishDishItem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Slider.h"
#include "shell/UIType.h"

namespace lp {
namespace {

using test::StoveRecord;

constexpr int kManualStirring = 3;
constexpr int kLettuce = 10009, kCorn = 10054, kEgg = 10010, kDressing = 20001, kSalt = 30003, kFlour = 20014;

// Call Open first, since the helpers read the view pointer. An ASSERT that fails inside a void
// helper leaves only that helper; the test body carries on with its next line.
class ManualStirTest : public test::StoveFixture {
 protected:
  ManualStirViewComponent* Open(std::vector<StepData> steps) {
    view = StoveFixture::Open<ManualStirViewComponent>(UIType::ManualStirringView, 2, kManualStirring, std::move(steps));
    Seconds(3.2f);  // the overlay closes, then the first ingredient comes
    return view;
  }
  Vec2 Bowl() const { return ScreenOf(view->trans_Bowl) + Vec2{0, -20}; }
  void DropPlateFood() {
    ASSERT_TRUE(WaitFor([&] { return view->dropPlateFoodItem->canDrop; }, 3));
    DragTo(ScreenOf(view->dropPlateFoodItem->gameObject()), Bowl());
    Seconds(1.0f);
  }
  // Takes two taps on the same egg, 0.8 s apart, then gives it two seconds to finish.
  void CrackEgg() {
    ASSERT_TRUE(WaitFor([&] { return view->Offered<Animation_Egg>() != nullptr; }, 3));
    GameObject* egg = view->Offered<Animation_Egg>()->gameObject();
    Tap(ScreenOf(egg));
    Seconds(0.8f);
    Tap(ScreenOf(egg));
    Seconds(2.0f);
  }
  void PourRelish(size_t dishIndex) {
    ASSERT_NE(view->Offered<Three_RelishDishItem>(), nullptr);
    DropRelishDishItem* dish = view->Offered<Three_RelishDishItem>()->relisDishItems[dishIndex];
    ASSERT_TRUE(WaitFor([&] { return dish->CanDrop; }, 3));
    // A dish with isKeli set is held and moved over the bowl for 180 frames, three seconds at 60 a
    // second; other dishes need one drag.
    if (dish->isKeli) Stir(ScreenOf(dish->gameObject()), Bowl(), 60 * 3);
    else DragTo(ScreenOf(dish->gameObject()), Bowl());
    Seconds(4.8f);
  }
  // With release false the finger stays down, so a test can look at the bowl in mid-stir and must
  // call Release itself.
  void StirFor(float seconds, bool release = true) {
    ASSERT_TRUE(WaitFor([&] { return view->dropStirTool->CanDrop; }, 3));
    Stir(ScreenOf(view->dropStirTool->gameObject()), Bowl(), static_cast<int>(seconds * 60), release);
  }
  float Bar() const { return view->strilProgess->value(); }
  ManualStirViewComponent* view = nullptr;
};

TEST_F(ManualStirTest, StirringAddsUpOverTheBowlAndTheBarEndsAtExactly100) {
  Open({StoveRecord(kLettuce, 1, 0, 0, 2)});
  DropPlateFood();
  ASSERT_EQ(view->bowl->foodItemList.size(), 2u);
  ASSERT_TRUE(WaitFor([&] { return view->dropStirTool->CanDrop; }, 3));
  const Vec2 home = ScreenOf(view->dropStirTool->gameObject());
  // This drag never reaches the bowl, so the stir timer must stay at zero.
  Stir(home, home + Vec2{0, 150}, 60);  // beside the bowl
  EXPECT_FLOAT_EQ(view->currentStrilTimer, 0);
  Seconds(0.5f);
  StirFor(2.0f);
  EXPECT_NEAR(Bar(), 40, 3);
  Seconds(0.5f);
  EXPECT_NEAR(ScreenOf(view->dropStirTool->gameObject()).x, home.x, 1) << "home between drags";
  EXPECT_NE(view->bowl->trans_FoodItem->localEulerAngles().z, 0) << "the pieces turn";
  // Two seconds gave about 40, so five fill the bar; 2 + 3.5 = 5.5 seconds overshoots, which shows
  // the value stops at 100.
  StirFor(3.5f);
  EXPECT_TRUE(view->isFinsh);
  EXPECT_FLOAT_EQ(Bar(), 100);
  Seconds(3.0f);
  EXPECT_FALSE(ui().IsShown(UIType::ManualStirringView)) << "the star, then the step ends";
}

TEST_F(ManualStirTest, AnEggTurnsStirringIntoTheBeatenEggWhichFreezesBetweenDrags) {
  Open({StoveRecord(kCorn, 1, 0, 0, 2), StoveRecord(kEgg, 5)});
  DropPlateFood();
  CrackEgg();
  ASSERT_TRUE(view->bowl->isPushEgg);
  ASSERT_NE(view->bowl->stir_Egg, nullptr);
  StirFor(1.0f);
  EXPECT_FLOAT_EQ(view->bowl->stir_Egg->timeScale(), 0) << "frozen once the drag ended";
  EXPECT_FLOAT_EQ(view->bowl->trans_FoodItem->localEulerAngles().z, 0) << "the pieces do not turn";
  StirFor(1.5f, false);
  EXPECT_FLOAT_EQ(view->bowl->stir_Egg->timeScale(), 1);
  EXPECT_NEAR(view->bowl->stirEggObject->localScale().x, 1.5f, 1e-3) << "grown to 1.5 and no further";
  Release(Bowl());
}

TEST_F(ManualStirTest, FoodAfterTheEggTurnsThePiecesAgain) {
  Open({StoveRecord(kEgg, 5), StoveRecord(kCorn, 1, 0, 0, 2)});
  CrackEgg();
  DropPlateFood();
  // Food added after the egg clears the flag, so stirring turns the pieces instead of playing the
  // beaten egg.
  EXPECT_FALSE(view->bowl->isPushEgg);
  StirFor(0.6f);
  EXPECT_NE(view->bowl->trans_FoodItem->localEulerAngles().z, 0);
}

TEST_F(ManualStirTest, RelishRunsPourTogetherAndTheFoodBetweenComesAfter) {
  // The corn stands between flour and salt in the records, yet both relishes share one tray and
  // the corn waits until they are poured.
  Open({StoveRecord(kLettuce, 1, 0, 0, 1), StoveRecord(kFlour, 2), StoveRecord(kCorn, 1, 0, 0, 1),
        StoveRecord(kSalt, 2)});
  DropPlateFood();
  ASSERT_NE(view->Offered<Three_RelishDishItem>(), nullptr);
  std::vector<int> onTray;
  for (auto* dish : view->Offered<Three_RelishDishItem>()->relisDishItems)
    if (dish->gameObject()->activeSelf()) onTray.push_back(dish->currentStepData.StepFoodId);
  EXPECT_EQ(onTray, (std::vector<int>{kFlour, kSalt}));
  EXPECT_FALSE(view->strilProgess->gameObject()->activeSelf()) << "the bar hides while pouring";
  PourRelish(0);
  EXPECT_FALSE(view->bowl->foodItemList.at(0)->relishEffectImgList.empty()) << "flour coats the pieces";
  PourRelish(1);
  Seconds(1.0f);
  EXPECT_TRUE(view->strilProgess->gameObject()->activeSelf());
  DropPlateFood();  // the corn comes after the relish run
  // One lettuce piece and one corn piece; the relishes add none to this list.
  EXPECT_EQ(view->bowl->foodItemList.size(), 2u);
  EXPECT_TRUE(WaitFor([&] { return view->dropStirTool->CanDrop; }, 3));
}

}  // namespace
}  // namespace lp
