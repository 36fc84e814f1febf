// The oven as a step view, played through the real pointer, hit testing and
// frame loop: the food onto the tray, the door, the button, ten seconds of
// baking with the baked look at 80, the door open again, star, handed back.
#include "PotViewTestSupport.h"
#include "cooking/pot/BackViewComponent.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "shell/SoundComponent.h"
#include "shell/UIType.h"

namespace lp::test {
namespace {

// Drives the oven view through the pointer. Open has to come first, since View() and the helpers
// built on it look up the shown view on each call.
class OvenTest : public PotViewTest {
 protected:
  BackViewComponent* View() { return ui().GetView<BackViewComponent>(UIType::BackView); }
  DropPlateFoodItem* Food() { return View()->dropPlateFoodItem; }

  BackViewComponent* Open(int dishId, std::vector<StepData> steps, int endId) {
    return OpenView<BackViewComponent>(UIType::BackView, dishId, 7, std::move(steps), endId);
  }
  BackViewComponent* Open(int dishId, int endId) { return Open(dishId, StepsOf(dishId, 7), endId); }

  bool PlateIn() { return Food()->canDrop; }
  // Waits up to 4 s for the food to become draggable, then swipes it onto the tray. A failed wait
  // returns from this helper only; the calling test runs on.
  void PlaceFood() {
    ASSERT_TRUE(RunUntil([&] { return PlateIn(); }, 4));
    Swipe(At(Food()->gameObject()), At(View()->trans_Tray));
  }
  // Lists the sprite names of the active pieces in list order, so its length is also the number of
  // pieces visible on the tray.
  std::vector<std::string> ShownPieces() {
    std::vector<std::string> out;
    for (Image* piece : View()->foodItemList)
      if (piece->gameObject()->activeSelf()) out.push_back(piece->spriteName());
    return out;
  }
  void PressButton() { TapOn(View()->btn_Unlock); }
};

TEST_F(OvenTest, OneDropFillsTheTrayTheDoorClosesAndTenSecondsBakeIt) {
  Open(15, 10105);  // flower fried egg: two raw eggs
  EXPECT_TRUE(View()->IsOpenDoor());
  PlaceFood();
  EXPECT_EQ(ShownPieces(), (std::vector<std::string>{"Food_10104", "Food_10104"}));
  EXPECT_EQ(View()->trans_TrayShowNum->name(), "ShowTwo");
  // The door waits 1.5 s; the button does nothing while it is open.
  Seconds(1.2f);
  EXPECT_TRUE(View()->IsOpenDoor());
  // Together with the 1.2 s above, this accepts a close between 1.2 and 1.8 s after the drop,
  // around the 1.5 s delay.
  ASSERT_TRUE(RunUntil([&] { return !View()->IsOpenDoor(); }, 0.6f));
  PressButton();
  EXPECT_TRUE(View()->isCooking);
  // Progress moves in tens, one per full second: 7.9 s has completed seven steps and shows 70, and
  // the next 0.2 s crosses 8 s to reach 80, where the sprites change.
  Seconds(7.9f);
  EXPECT_EQ(View()->Progress(), 70);
  EXPECT_EQ(ShownPieces(), (std::vector<std::string>{"Food_10104", "Food_10104"}));
  Seconds(0.2f);
  EXPECT_EQ(View()->Progress(), 80);
  EXPECT_EQ(ShownPieces(), (std::vector<std::string>{"Food_10105", "Food_10105"}));
  PressButton();  // ignored while baking
  EXPECT_TRUE(View()->isCooking);
  // About 8.1 s have been baked by now, so 2.2 s more reaches just past the ten-second end.
  ASSERT_TRUE(RunUntil([&] { return View()->finsh; }, 2.2f));
  EXPECT_EQ(View()->Progress(), 100);
  EXPECT_FALSE(View()->IsOpenDoor());
  // The same button that started the baking opens the door once finsh is set; until then the door
  // stays shut.
  PressButton();
  EXPECT_TRUE(View()->IsOpenDoor());
  ASSERT_TRUE(RunUntil([&] { return !View()->StepRunning(); }, 3));
}

TEST_F(OvenTest, TheToastEggIsPlacedOnePieceAPlateAndTheDoorClosesAfterTheLast) {
  Open(4, 10028);  // sunny-side toast egg: two toast eggs, one per drop
  PlaceFood();
  EXPECT_EQ(ShownPieces(), std::vector<std::string>{"Food_10219"});
  EXPECT_EQ(View()->pushNum, 1);
  // Longer than the 1.5 s door delay, so a door still open here shows that the first of two pieces
  // did not start the closing.
  Seconds(1.6f);
  EXPECT_TRUE(View()->IsOpenDoor());  // still waiting for the second piece
  // The second call works because the food becomes draggable again for the next piece.
  PlaceFood();
  EXPECT_EQ(ShownPieces(), (std::vector<std::string>{"Food_10219", "Food_10219"}));
  ASSERT_TRUE(RunUntil([&] { return !View()->IsOpenDoor(); }, 1.7f));
  Seconds(1);
  EXPECT_FALSE(PlateIn());  // no third plate
}

TEST_F(OvenTest, FoodDroppedBesideTheTrayReturnsToThePlate) {
  Open(15, 10105);
  ASSERT_TRUE(RunUntil([&] { return PlateIn(); }, 4));
  // The release point is 330 design pixels off the tray's own point, far enough to count as a
  // miss.
  Swipe(At(Food()->gameObject()), At(View()->trans_Tray) + Vec2{0, -330});
  Seconds(0.5f);
  EXPECT_TRUE(ShownPieces().empty());
  EXPECT_TRUE(PlateIn());
  EXPECT_TRUE(View()->IsOpenDoor());
}

struct LayoutCase {
  int num;
  const char* layout;
  size_t pieces;
};
class OvenLayouts : public OvenTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(OvenLayouts, TheRecordsNumChoosesTheTrayLayout) {
  std::vector<StepData> steps = StepsOf(19, 7);  // butter cookies
  // Only the first record's Num is changed, and before Open, because the view receives the records
  // there.
  steps.front().Num = GetParam().num;
  Open(19, steps, 10126);
  PlaceFood();
  EXPECT_EQ(View()->trans_TrayShowNum->name(), GetParam().layout);
  EXPECT_EQ(ShownPieces().size(), GetParam().pieces);
}
// Nums 5, 3 and 2 have layouts of their own; 4 and 0 both fall back to ShowOne with a single
// piece.
INSTANTIATE_TEST_SUITE_P(Nums, OvenLayouts,
                         ::testing::Values(LayoutCase{5, "ShowFive", 5}, LayoutCase{3, "ShowThree", 3},
                                           LayoutCase{2, "ShowTwo", 2}, LayoutCase{4, "ShowOne", 1},
                                           LayoutCase{0, "ShowOne", 1}));

TEST_F(OvenTest, TheBackButtonStopsTheHumBeforeTheLeaveQuestion) {
  Open(15, 10105);
  PlaceFood();
  // The button is ignored while the door is open, so pressing before it closes would start no
  // baking and no hum.
  ASSERT_TRUE(RunUntil([&] { return !View()->IsOpenDoor(); }, 2));
  PressButton();
  Seconds(1);
  // Confirms the loop is really playing first; otherwise the check after the back button would
  // pass even if the hum had never started.
  ASSERT_TRUE(SoundComponent::Instan->loopPlayer()->isPlaying());
  ASSERT_TRUE(TapBack(UIType::BackView));
  Frames(2);
  EXPECT_FALSE(SoundComponent::Instan->loopPlayer()->isPlaying());
  EXPECT_TRUE(View()->StepRunning()) << "only the question is up";
}

TEST_F(OvenTest, WithoutAnEndRecordTheFoodKeepsItsLookAndTheStepStillEnds) {
  // An end id of 0 stands for a dish without an end record, so there is no baked sprite to switch
  // to at 80.
  Open(15, 0);
  PlaceFood();
  ASSERT_TRUE(RunUntil([&] { return !View()->IsOpenDoor(); }, 2));
  PressButton();
  ASSERT_TRUE(RunUntil([&] { return View()->finsh; }, 11));
  // Baking has run to its end, past the point where the look would change, yet the raw sprites
  // remain.
  EXPECT_EQ(ShownPieces(), (std::vector<std::string>{"Food_10104", "Food_10104"}));
  PressButton();
  ASSERT_TRUE(RunUntil([&] { return !View()->StepRunning(); }, 3));
}

}  // namespace
}  // namespace lp::test
