/*
 * Tests food that is dragged from a plate which slides in from off-screen. SetData stores the
 * step, target tag and callbacks, and OnPlateEnterTween then brings the plate in; drags count only
 * after it has arrived. The last two flags of SetData decide what follows a good drop: the first
 * sends the plate away and holds the collision callback back until it has gone, the second hides
 * the food. Events and callbacks share one log, so their order across both can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/ToolkitFixture.h"
#include "shell/ItemPool.h"

namespace lp {
namespace {

class PlateItemTest : public test::ToolkitFixture {
 protected:
  void SetUp() override {
    ToolkitFixture::SetUp();
    plate = game->engine().scene().CreateObject("Plate", panel);
    plate->SetSizeDelta({200, 120});
    plate->SetLocalPosition({-600, -100, 0});  // off-screen rest position
    food = AddImage("Food", plate, {0, 10}, {80, 80});
    item = food->AddComponent<DropPlateFoodItem>();
    pot = AddImage("Pot", panel, {300, 0}, {200, 200}, "Pot");
    bowl = AddImage("Bowl", panel, {300, 200}, {200, 200}, "Bowl");
    item->Event_OnHidleDropFingerTips = [this] { log.push_back("hideFinger"); };
    item->Event_OnDropStart = [this] { log.push_back("start"); };
    item->Event_OnDrop = [this] { ++moves; };
    item->Event_OnDropEnd = [this] { log.push_back("end"); };
    item->Event_OnShowDropFingerTips = [this] { log.push_back("showFinger"); };
  }

  // SetData and slide the plate in to (-300, -100); waits until it is there.
  void Enter(bool needLevel, bool hideItem) {
    StepData step;
    step.StepFoodId = 10017;
    // The two callbacks are logged under different names because they come at different moments:
    // the sprite one at the release, the collision one possibly later.
    item->SetData(
        step, {-300, -100, 0}, "Pot", [this] { log.push_back("collision"); },
        [this](const StepData& s, Vec3 at) {
          log.push_back("sprite");
          spriteStep = s.StepFoodId;
          spriteAt = at;
        },
        needLevel, hideItem);
    item->OnPlateEnterTween(pot->position(), [this] { ++entered; });
    // Longer than the slide, which is over within 0.55 s, so drags are accepted when this returns.
    Seconds(0.6f);
    // The log then holds only what the test's own drag causes.
    log.clear();
  }

  GameObject *plate = nullptr, *food = nullptr, *pot = nullptr, *bowl = nullptr;
  DropPlateFoodItem* item = nullptr;
  std::vector<std::string> log;
  int moves = 0, entered = 0, spriteStep = 0;
  Vec3 spriteAt;
};

using Log = std::vector<std::string>;

TEST_F(PlateItemTest, PlateSlidesInThenTakesDragsAndShowsTheFingerAfterThreeSeconds) {
  StepData step;
  step.StepFoodId = 10017;
  // Nothing is dropped in this test, so neither callback is needed.
  item->SetData(step, {-300, -100, 0}, "Pot", nullptr, nullptr, false, false);
  EXPECT_FALSE(item->canDrop);
  item->OnPlateEnterTween(pot->position(), [this] { ++entered; });
  Seconds(0.25f);
  EXPECT_FALSE(item->canDrop);
  EXPECT_EQ(entered, 0);
  Seconds(0.3f);
  EXPECT_TRUE(item->canDrop);
  EXPECT_EQ(entered, 1);
  EXPECT_NEAR(plate->localPosition().x, -300, 0.01);
  ASSERT_NE(item->fingerComponent, nullptr);
  // As a child of the plate the finger moves along with it.
  EXPECT_EQ(item->fingerComponent->gameObject()->parent(), plate);
  // Counted from the check that found the plate in place, the finger is still hidden after 2.8 s
  // and shown after 3.1 s.
  Seconds(2.8f);
  EXPECT_FALSE(item->fingerComponent->IsVisible());
  Seconds(0.3f);
  EXPECT_TRUE(item->fingerComponent->IsVisible());
}

TEST_F(PlateItemTest, GoodDropRaisesItsEventsInOrderAndPutsTheItemBackOnThePlate) {
  Enter(false, false);
  Vec3 home = food->localPosition();
  Vec2 target = ScreenOf(pot);
  Press(ScreenOf(food));
  for (int i = 1; i <= 5; ++i) MoveTo(Vec2::Lerp(ScreenOf(food), target, i / 5.0f));
  // While in the hand the item's pivot follows the finger.
  EXPECT_NEAR(food->position().x, WorldOf(target).x, 1e-3);
  Release(target);
  // Sprite and collision both come before the end here, because the plate stays. With a leaving
  // plate the collision moves behind the end.
  EXPECT_EQ(log, (Log{"hideFinger", "start", "sprite", "collision", "end"}));
  EXPECT_GE(moves, 4);
  EXPECT_EQ(spriteStep, 10017);
  EXPECT_NEAR(spriteAt.x, WorldOf(target).x, 1e-3);
  EXPECT_NEAR(spriteAt.y, WorldOf(target).y, 1e-3);
  EXPECT_EQ(food->localPosition(), home);
  EXPECT_TRUE(food->activeSelf());
  Seconds(0.4f);
  EXPECT_NEAR(food->localScale().x, 1.1f, 1e-3);  // the drag scale stays after a good drop
}

TEST_F(PlateItemTest, FailedDropEndsAtOnceSlidesBackAndThenAsksForTheFinger) {
  Enter(false, false);
  Vec3 home = food->localPosition();
  Drag(ScreenOf(food), ScreenOf(bowl));
  // The end comes with the release, while the food is still out of place. The request for the
  // finger follows only when the food is back, so the hint does not point at an empty plate.
  EXPECT_EQ(log, (Log{"hideFinger", "start", "end"}));
  Seconds(0.1f);
  EXPECT_NE(food->localPosition(), home);
  Seconds(0.15f);
  EXPECT_EQ(log, (Log{"hideFinger", "start", "end", "showFinger"}));
  EXPECT_NEAR(Vec3::Distance(food->localPosition(), home), 0, 1e-3);
  // The scale settles later than the position.
  Seconds(0.2f);
  EXPECT_NEAR(food->localScale().x, 1.0f, 1e-3);
  EXPECT_TRUE(item->canDrop);
}

// The target is the topmost hit-accepting element under the release point,
// compared by tag; how near the item came to the target does not matter.
struct TagCase {
  const char* name;
  Vec2 offset;        // release point from the pot's centre, design pixels (screen y down)
  bool coverPot;      // an untagged image lies over the pot
  bool coverTakesHits;
  bool good;
};

class PlateTagTest : public PlateItemTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(PlateTagTest, TargetIsTheTagUnderThePointer) {
  const TagCase& c = GetParam();
  // Added after the pot, so it lies on top and is what the pointer meets first if it takes hits.
  if (c.coverPot) AddImage("Cover", panel, {300, 0}, {200, 200}, "Untagged", c.coverTakesHits);
  Enter(false, false);
  Drag(ScreenOf(food), ScreenOf(pot) + c.offset);
  // Only whether the callback came matters here, not its place among the events.
  bool collided = std::find(log.begin(), log.end(), "collision") != log.end();
  EXPECT_EQ(collided, c.good) << c.name;
}

// The pot reaches 100 from its centre, so 95 is inside and 105 outside. The screen's y runs down,
// so -102 goes up into the bowl, whose lower edge meets the pot's upper one. Past the edge, the
// bowl's other tag makes the drop fail, while empty space at 105 still lets it count.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlateTagTest,
    ::testing::Values(TagCase{"inside the pot near its edge", {95, 0}, false, false, true},
                      TagCase{"just past the pot's edge over the bowl", {0, -102}, false, false, false},
                      TagCase{"just past the pot's edge over nothing", {105, 0}, false, false, true},
                      TagCase{"pot under an image that ignores hits", {0, 0}, true, false, true},
                      TagCase{"pot under an image that takes hits", {0, 0}, true, true, false}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(PlateItemTest, LeavingPlateEndsTheDropAtOnceAndReportsTheTargetWhenItHasLeft) {
  Enter(true, false);
  Drag(ScreenOf(food), ScreenOf(pot));
  // No collision yet: it is reported only once the plate has gone, between 0.45 and 0.55 s later,
  // although the picture and the end come at the release.
  EXPECT_EQ(log, (Log{"hideFinger", "start", "sprite", "end"}));
  EXPECT_FALSE(item->canDrop);
  Seconds(0.45f);
  EXPECT_EQ(log.size(), 4u);
  Seconds(0.1f);
  EXPECT_EQ(log.back(), "collision");
  EXPECT_FALSE(plate->activeSelf());
  // Back at its resting place from the set-up, ready to slide in again.
  EXPECT_NEAR(plate->localPosition().x, -600, 1e-3);
}

TEST_F(PlateItemTest, HidingItemDisappearsAndTakesNoFurtherDrags) {
  Enter(false, true);
  Drag(ScreenOf(food), ScreenOf(pot));
  EXPECT_FALSE(food->activeSelf());
  EXPECT_FALSE(item->canDrop);
  log.clear();
  // A second drag from the same spot must not even raise the finger event that opens a normal
  // drag.
  Drag(ScreenOf(food), ScreenOf(pot));
  EXPECT_TRUE(log.empty());
}

TEST_F(PlateItemTest, DragsAreIgnoredWhileDropIsOff) {
  Enter(false, false);
  // Entering switched this on; turning it off by hand shows that the flag alone blocks a drag.
  item->canDrop = false;
  Vec3 home = food->position();
  Drag(ScreenOf(food), ScreenOf(pot));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(food->position(), home);
}

TEST_F(PlateItemTest, BreathingHintGrowsThePlateAndStopsAtScaleOne) {
  Enter(false, false);
  item->OnTipsTween();
  auto first = item->twennTips;
  item->OnTipsTween();  // already breathing: the same tween
  // Were a second tween started, two would work on the same scale and closing would stop only one.
  EXPECT_EQ(item->twennTips, first);
  // One breath peaks near 1.1 at 0.3 s and is back near 1 at 0.5 s.
  Seconds(0.3f);
  EXPECT_NEAR(plate->localScale().x, 1.1f, 0.01);
  Seconds(0.2f);
  EXPECT_NEAR(plate->localScale().x, 1.0f, 0.01);
  Seconds(0.15f);
  // Closed 0.15 s after the plate was last seen at scale 1, with the tween still running. The
  // final scale is compared exactly, so merely stopping wherever the breath stood would not do.
  item->OnCloseTipsTween();
  EXPECT_FALSE(first->IsPlaying());
  Seconds(0.3f);
  EXPECT_EQ(plate->localScale().x, 1.0f);
}

TEST_F(PlateItemTest, CloseParksThePlateAndGivesTheFingerBack) {
  Enter(false, false);
  // Kept here because closing clears the item's own pointer, and the pool check at the end needs
  // the object.
  FingerComponent* finger = item->fingerComponent;
  ASSERT_NE(finger, nullptr);
  // Closing has to cope with a hint that is still breathing, so one is started first.
  item->OnTipsTween();
  item->OnClose();
  EXPECT_FALSE(plate->activeSelf());
  EXPECT_NEAR(plate->localPosition().x, -600, 1e-3);
  EXPECT_EQ(item->fingerComponent, nullptr);
  EXPECT_EQ(item->twennTips, nullptr);
  EXPECT_TRUE(ItemPool::IsFree(finger->gameObject()));
}

}  // namespace
}  // namespace lp
