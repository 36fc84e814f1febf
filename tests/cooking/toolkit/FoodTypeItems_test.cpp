/*
 * Takes several kinds of ingredient through their whole life: set up, slide in, be dragged or
 * tapped, act on the target and go away. Each test hooks its callbacks before SetData, since that
 * call starts the item moving, and then waits for it to reach its place before touching it. Events
 * are logged or counted to show that each comes in order and no more often than it should.
 * Afterwards the pooled items must be free again, while the egg must be destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/toolkit/Animation_Egg.h"
#include "cooking/toolkit/DropBabecueBrush.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "cooking/toolkit/FoodType_Four.h"
#include "cooking/toolkit/FoodType_Seven.h"
#include "cooking/toolkit/FoodType_Six.h"
#include "cooking/toolkit/FoodType_Three.h"
#include "cooking/toolkit/ToolkitItemFixture.h"
#include "engine/scene/GameObject.h"
#include "shell/LoadObjectHelper.h"
#include "shell/UIType.h"

namespace lp {
namespace {

using test::Record;
using Log = std::vector<std::string>;

constexpr int kBowlOfRice = 10233;  // no effect name
// The food for which the bowl bubbles; the same bowl filled with 20007 does not.
constexpr int kHotOil = 20027;
constexpr int kEgg = 10010;

class FoodTypeItemTest : public test::ToolkitItemFixture {
 protected:
  // Items enter from kStart and rest at kWait. Only the bowls that tip are also given kPour.
  const Vec3 kStart{-500, -560, 0}, kWait{-330, -200, 0}, kPour{160, 150, 0};
};

TEST_F(FoodTypeItemTest, TippedBowlGoesBackWhenDroppedOnNothingAndPoursOnTheTarget) {
  auto* bowl = Take<FoodType_Three>(UIItemType::FoodType_Three);
  ASSERT_NE(bowl, nullptr);
  Log log;
  bowl->Event_OnDropEnd = [&] { log.push_back("dropEnd"); };
  bowl->Event_EffectStart = [&](const StepData&) { log.push_back("effectStart"); };
  bowl->Event_EffectEnd = [&](const StepData&) { log.push_back("effectEnd"); };
  bowl->Event_Level = [&](const StepData& s) { log.push_back("level " + std::to_string(s.StepFoodId)); };
  bowl->SetData(Record(kBowlOfRice, 3), panel, "Pot", kStart, kWait, kPour, target->position());
  Seconds(1.0f);
  GameObject* o = bowl->gameObject();
  // Taken once the bowl has come to rest, as both the start of each drag and the place it must
  // return to.
  const Vec2 waiting = ScreenOf(o);
  Drag(waiting, waiting + Vec2{0, -150});
  Seconds(0.5f);
  EXPECT_NEAR(ScreenOf(o).y, waiting.y, 1.0f) << "back where it waited";
  EXPECT_EQ(log, Log{"dropEnd"});

  // The drop end is raised on a good drop as well as a failed one, so it appears twice before the
  // effect begins.
  Drag(waiting, ScreenOf(target));
  Seconds(0.7f);
  EXPECT_EQ(log, (Log{"dropEnd", "dropEnd", "effectStart", "effectEnd"})) << "no effect name: ends at once";
  // The bowl reports that it has left only after going away, and by then it is back in the pool.
  Seconds(1.6f);
  EXPECT_EQ(log.back(), "level 10233");
  EXPECT_TRUE(ItemPool::IsFree(o));
}

TEST_F(FoodTypeItemTest, HotOilBubblesInItsBowlUntilThePouringEnds) {
  auto* bowl = Take<FoodType_Seven>(UIItemType::FoodType_Seven);
  ASSERT_NE(bowl, nullptr);
  int finished = 0, left = 0;
  bowl->Event_EffectFinsh = [&](const StepData&) { ++finished; };
  bowl->Event_Level = [&] { ++left; };
  bowl->SetData(Record(kHotOil, 7), panel, "Pot", kStart, kWait, kPour, target->position());
  ASSERT_NE(bowl->effect_Reyou, nullptr) << "bubbling from the start";
  EXPECT_TRUE(bowl->effect_Reyou->activeInHierarchy());
  Seconds(1.2f);
  EXPECT_NE(bowl->effect_Reyou, nullptr);
  Drag(ScreenOf(bowl->gameObject()), ScreenOf(target));
  Seconds(1.0f);
  EXPECT_TRUE(RelishPlays(FoodType_Seven::kHotOilSound)) << "sizzles while it pours";
  EXPECT_NE(bowl->effect_Reyou, nullptr);
  // By now the pouring is over: the effect must be released and the sound stopped, though the bowl
  // may still be on its way out.
  Seconds(3.2f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(bowl->effect_Reyou, nullptr);
  EXPECT_FALSE(RelishPlays(FoodType_Seven::kHotOilSound));
  Seconds(1.8f);
  EXPECT_EQ(left, 1);
}

TEST_F(FoodTypeItemTest, OtherFoodsPourWithoutBubbling) {
  auto* bowl = Take<FoodType_Seven>(UIItemType::FoodType_Seven);
  bowl->SetData(Record(20007, 7), panel, "Pot", kStart, kWait, kPour, target->position());
  EXPECT_EQ(bowl->effect_Reyou, nullptr);
  EXPECT_FALSE(bowl->trans_Effect_Mid->activeSelf());
  // This bowl never pours, so it has to be closed by hand.
  bowl->OnClose();
}

TEST_F(FoodTypeItemTest, EggNeedsExactlyTwoTaps) {
  GameObject* o = LoadObjectHelper::LoadUIItemByType(UIItemType::Animation_Egg, {}, panel, true);
  auto* egg = o->GetComponent<Animation_Egg>();
  ASSERT_NE(egg, nullptr);
  int done = 0;
  egg->Event_AnimationComplete = [&](const StepData& s, Vec3) {
    EXPECT_EQ(s.StepFoodId, kEgg);
    ++done;
  };
  egg->SetData(Record(kEgg, 5), panel, {}, {}, false);
  Seconds(0.3f);
  Tap(ScreenOf(o));
  Seconds(0.8f);
  EXPECT_EQ(egg->clickCount, 1);
  EXPECT_EQ(done, 0) << "one tap only cracks the shell";
  // A weak pointer shows whether the egg is gone without keeping it alive. The raw pointer must
  // not be used after the egg has been destroyed.
  std::weak_ptr<GameObject> alive = o->weak();
  Tap(ScreenOf(o));
  Seconds(0.2f);
  // This tap comes 0.2 s after the second, so it must neither raise the count to 3 nor complete
  // the egg twice.
  Tap(ScreenOf(o));  // during the opening
  EXPECT_EQ(egg->clickCount, 2);
  Seconds(2.0f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(alive.expired()) << "the egg is destroyed after use";
}

TEST_F(FoodTypeItemTest, TrayGivesOnePortionAndAFailedDropLeavesItInPlace) {
  auto* tray = Take<FoodType_Four>(UIItemType::FoodType_Four);
  ASSERT_NE(tray, nullptr);
  Log log;
  tray->Event_DropEnd = [&] { log.push_back("dropEnd"); };
  tray->Event_OnCollision = [&](const StepData& s, Vec3) { log.push_back("collision " + std::to_string(s.StepFoodId)); };
  tray->SetData(Record(kBowlOfRice, 4, 0, 10234), panel, "Pot", kStart, kWait, target->position());
  Seconds(1.0f);
  GameObject* source = tray->dropFoodNeedCreateItem->gameObject();
  // The portion is picked up from inside the tray, so its place is read only after the tray has
  // stopped at kWait.
  const Vec2 at = ScreenOf(source);
  Drag(at, at + Vec2{0, -160});
  Seconds(0.5f);
  EXPECT_EQ(log, Log{"dropEnd"});
  EXPECT_NEAR(tray->gameObject()->localPosition().x, kWait.x, 1e-3);
  Drag(at, ScreenOf(target));
  // Follows the first good drop at once, before the tray has left, so it is the tray itself that
  // must refuse a second portion.
  Drag(at, ScreenOf(target));
  EXPECT_EQ(log, (Log{"dropEnd", "collision 10233"})) << "one portion only";
  Seconds(1.0f);
  EXPECT_TRUE(ItemPool::IsFree(tray->gameObject()));
}

TEST_F(FoodTypeItemTest, BrushingCountsOnlyWhileMovingOverTheTarget) {
  auto* pot = Take<FoodType_Six>(UIItemType::FoodType_Six);
  ASSERT_NE(pot, nullptr);
  int brushed = 0, finished = 0;
  pot->Event_OnBrush = [&](GameObject* o) {
    EXPECT_EQ(o, target);
    ++brushed;
  };
  pot->Event_FinshComplete = [&](const StepData&) { ++finished; };
  // The last argument is the brushing time needed, here one second.
  pot->SetData(Record(20003, 6), panel, "Pot", kStart, kWait, target->position(), 1.0f);
  Seconds(0.8f);
  DropBabecueBrush* brush = pot->dropBabecueBrush;
  const Vec2 home = ScreenOf(brush->gameObject());
  Press(home);
  for (int i = 1; i <= 5; ++i) MoveTo(Vec2::Lerp(home, ScreenOf(target), i / 5.0f));
  // Read after the approach, because its last moves may already have passed over the target and
  // counted.
  const float before = brush->timer;
  Frames(30);  // held still over the food
  EXPECT_FLOAT_EQ(brush->timer, before);
  // Thirty moving frames are half a second, which is what the timer should gain; the thirty still
  // ones before added nothing.
  Wiggle(ScreenOf(target), 30);
  EXPECT_NEAR(brush->timer, before + 0.5f, 0.05f);
  Release(ScreenOf(target));
  Seconds(0.5f);
  EXPECT_NEAR(ScreenOf(brush->gameObject()).y, home.y, 1.0f) << "home, time kept";
  EXPECT_GT(brush->timer, 0.4f);
  // Forty more frames add about 0.67 s to the 0.5 s kept from before, so the needed second is
  // passed while the brush is still held.
  PressMoveWiggle(home, ScreenOf(target), 40);
  EXPECT_EQ(finished, 1);
  // Brushing on after the finish must not report it again.
  Wiggle(ScreenOf(target), 20);
  Release(ScreenOf(target));
  Seconds(1.0f);
  EXPECT_EQ(finished, 1) << "once per set-up";
  EXPECT_TRUE(ItemPool::IsFree(pot->gameObject()));
  // The first 30 frames and the roughly 30 needed to fill the second already give about 60 calls,
  // well above this bound.
  EXPECT_GT(brushed, 40);
}

}  // namespace
}  // namespace lp
