// The deep fryer as a step view, played through the real pointer, hit testing
// and frame loop: the switch, the plate at its point, five drops into the
// basket, shaking from 40, fried at 100, switch off, star, handed back.
#include "PotViewTestSupport.h"
#include "cooking/pot/FriedTuckNet.h"
#include "cooking/pot/FriedViewComponent.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "engine/ui/Image.h"
#include "shell/UIType.h"

namespace lp::test {
namespace {

class FryerTest : public PotViewTest {
 protected:
  FriedViewComponent* View() { return ui().GetView<FriedViewComponent>(UIType::FriedView); }
  FriedTuckNet* Basket() { return View()->friedTuckNet; }

  // The dish's fryer records (the first one's Opportunity replaced when given), fried look id+1.
  FriedViewComponent* Open(int dishId, int opportunity = -1) {
    std::vector<StepData> steps = StepsOf(dishId, 9);
    if (opportunity >= 0) steps.front().Opportunity = opportunity;
    return OpenView<FriedViewComponent>(UIType::FriedView, dishId, 9, steps, steps.front().StepFoodId + 1);
  }
  void TapSwitch() { TapOn(View()->btn_Switch); }
  bool PlateIn() { return View()->btn_Plate->localPosition() == View()->vec_PlateTargetPos; }
  bool BasketDown() { return Basket()->gameObject()->localPosition() == Basket()->vec_InitPos; }

  // Lights the fryer once the view is ready and waits for the plate.
  void LightAndWaitForPlate() {
    ASSERT_TRUE(RunUntil([&] { return View()->switchHint.Pulsing(); }, 4));
    TapSwitch();
    ASSERT_TRUE(RunUntil([&] { return PlateIn() && View()->dropPlateFoodItems[0]->canDrop; }, 10));
  }
  void DropAllPieces() {
    for (DropPlateFoodItem* piece : View()->dropPlateFoodItems) {
      Swipe(At(piece->gameObject()), At(View()->rect_TuckNet));
      Seconds(0.4f);
    }
  }
};

TEST_F(FryerTest, TheBarWaitsForTheSwitchAndTheBasketIsLoadedAtThePlatesPoint) {
  Open(3);  // french fries: their record gives the plate at 20
  Seconds(5);
  EXPECT_EQ(View()->Progress(), 0);  // no heat yet
  LightAndWaitForPlate();
  EXPECT_EQ(View()->Progress(), 20);
  ASSERT_TRUE(RunUntil([&] { return Basket()->gameObject()->localPosition() == Basket()->vec_TargetPos; }, 2));
  // Loading pauses the bar.
  Seconds(2);
  EXPECT_EQ(View()->Progress(), 20);
  for (int i = 0; i < 5; ++i) {
    Swipe(At(View()->dropPlateFoodItems[static_cast<size_t>(i)]->gameObject()), At(View()->rect_TuckNet));
    Seconds(0.4f);
    EXPECT_EQ(View()->pushFoodItemCount, i + 1);
    EXPECT_TRUE(Basket()->items[static_cast<size_t>(i)]->gameObject()->activeSelf());
  }
  EXPECT_EQ(Basket()->items[0]->spriteName(), "Food_10021");
  // The plate leaves, the basket sinks, and only then does the bar go on.
  EXPECT_EQ(View()->Progress(), 20);
  ASSERT_TRUE(RunUntil([&] { return BasketDown(); }, 2));
  EXPECT_FALSE(View()->btn_Plate->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return View()->Progress() == 25; }, 1.2f));
}

TEST_F(FryerTest, APieceDroppedBesideTheBasketGoesBackToThePlate) {
  Open(3);
  LightAndWaitForPlate();
  DropPlateFoodItem* piece = View()->dropPlateFoodItems[0];
  Swipe(At(piece->gameObject()), At(View()->trans_PlateTarget) + Vec2{0, 300});
  Seconds(0.4f);
  EXPECT_EQ(View()->pushFoodItemCount, 0);
  EXPECT_TRUE(piece->gameObject()->activeSelf());
  EXPECT_EQ(piece->gameObject()->localPosition(), piece->self_InitPos);
}

struct PlatePoint {
  int opportunity;
  int plateAt;
};
class FryerPlatePoint : public FryerTest, public ::testing::WithParamInterface<PlatePoint> {};

TEST_P(FryerPlatePoint, ThePlateComesAtTheFirstRecordsOpportunity) {
  Open(17, GetParam().opportunity);  // candy dumplings
  LightAndWaitForPlate();
  EXPECT_EQ(View()->Progress(), GetParam().plateAt);
}
INSTANTIATE_TEST_SUITE_P(Points, FryerPlatePoint, ::testing::Values(PlatePoint{0, 20}, PlatePoint{30, 30}, PlatePoint{25, 25}));

TEST_F(FryerTest, ShakingWorksFrom40AndAfterSwitchingOffAt100TheStepEnds) {
  Open(3);
  LightAndWaitForPlate();
  DropAllPieces();
  ASSERT_TRUE(RunUntil([&] { return BasketDown() && !View()->pause; }, 3));
  // Before 40 a swipe over the basket does nothing.
  ASSERT_LT(View()->Progress(), 40);
  Swipe(At(View()->rect_TuckNet) + Vec2{0, 40}, At(View()->rect_TuckNet) + Vec2{0, -40});
  EXPECT_FALSE(Basket()->Shaking());
  ASSERT_TRUE(RunUntil([&] { return View()->Progress() == 45; }, 6));
  Swipe(At(View()->rect_TuckNet) + Vec2{0, 40}, At(View()->rect_TuckNet) + Vec2{0, -40});
  EXPECT_TRUE(Basket()->Shaking());
  ASSERT_TRUE(RunUntil([&] { return View()->finsh; }, 14));
  EXPECT_EQ(View()->Progress(), 100);
  Seconds(3);
  EXPECT_EQ(View()->Progress(), 100);  // nothing more once fried
  TapSwitch();
  EXPECT_EQ(Basket()->items[0]->spriteName(), "Food_10022");
  ASSERT_TRUE(RunUntil([&] { return !View()->StepRunning(); }, 5));
  EXPECT_EQ(Basket()->gameObject()->localPosition(), Basket()->vec_TargetPos);
}

TEST_F(FryerTest, SwitchingOffBeforeTheEndPausesTheBar) {
  Open(3);
  LightAndWaitForPlate();
  DropAllPieces();
  ASSERT_TRUE(RunUntil([&] { return View()->Progress() == 30; }, 6));
  TapSwitch();  // off
  Seconds(3);
  EXPECT_EQ(View()->Progress(), 30);
  EXPECT_FALSE(View()->isOpenFire);
  TapSwitch();  // on again
  ASSERT_TRUE(RunUntil([&] { return View()->Progress() == 35; }, 1.2f));
}

}  // namespace
}  // namespace lp::test
