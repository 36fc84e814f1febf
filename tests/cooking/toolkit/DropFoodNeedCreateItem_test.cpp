/*
 * Tests an item that stays on its shelf and hands out a copy to drag. SetData makes the copy and
 * keeps it hidden next to the source; a drag shows and moves it, and the release either reports a
 * collision with the target tag or just an end. Either way the copy goes home for the next drag,
 * until OnClose gives it back to the pool and SetData is needed again. The fixture writes start,
 * collision and end into one log, so their order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "cooking/toolkit/ToolkitFixture.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "shell/ItemPool.h"

namespace lp {
namespace {

// A picture id of 0 means the step has no such picture.
StepData Step(int food, int createPic = 0, int afterPic = 0) {
  StepData s;
  s.StepFoodId = food;
  s.CreatePic = createPic;
  s.AfterPic = afterPic;
  return s;
}

class SourceItemTest : public test::ToolkitFixture {
 protected:
  void SetUp() override {
    ToolkitFixture::SetUp();
    shelf = game->engine().scene().CreateObject("Shelf", panel);
    shelf->SetSizeDelta({300, 150});
    shelf->SetLocalPosition({-300, -150, 0});
    // The source stands between two neighbours so that the order of siblings matters: Left is 0,
    // Src 1 and Right 2 before the copy is made.
    AddImage("Left", shelf, {-100, 0}, {60, 60});
    src = AddImage("Src", shelf, {0, 0}, {80, 80});
    AddImage("Right", shelf, {100, 0}, {60, 60});
    item = src->AddComponent<DropFoodNeedCreateItem>();
    pot = AddImage("Pot", panel, {300, 0}, {200, 200}, "Pot");
    bowl = AddImage("Bowl", panel, {300, 220}, {200, 200}, "Bowl");
    item->Event_OnDropStart = [this](const StepData& s) { log.push_back("start " + std::to_string(s.StepFoodId)); };
    // Moves are counted apart from the log, since their number depends on the frames of a drag and
    // would spoil exact comparisons.
    item->Event_OnDrop = [this](const StepData&) { ++moves; };
    item->Event_OnCollision = [this](const StepData& s, Vec3 at) {
      log.push_back("collision " + std::to_string(s.StepFoodId));
      collisionAt = at;
    };
    item->Event_OnDropEnd = [this] { log.push_back("end"); };
  }

  GameObject *shelf = nullptr, *src = nullptr, *pot = nullptr, *bowl = nullptr;
  DropFoodNeedCreateItem* item = nullptr;
  std::vector<std::string> log;
  int moves = 0;
  Vec3 collisionAt;
};

using Log = std::vector<std::string>;

TEST_F(SourceItemTest, CopyWaitsHiddenRightAfterTheSource) {
  item->SetData(Step(10017, 10018), "Pot", false);
  ASSERT_NE(item->obj_Child, nullptr);
  GameObject* copy = item->obj_Child;
  EXPECT_EQ(copy->parent(), shelf);
  // With the source at 1 the copy takes 2 and pushes Right to 3.
  EXPECT_EQ(copy->GetSiblingIndex(), src->GetSiblingIndex() + 1);
  EXPECT_EQ(item->childInitLayerIndex, copy->GetSiblingIndex());
  EXPECT_FALSE(copy->activeSelf());
  // The copy travels under the finger, so if it took hits it would cover the target it is dropped
  // on. The source has to take them, or no drag could start.
  EXPECT_FALSE(item->img_Child->raycastTarget);
  EXPECT_TRUE(item->img_Self->raycastTarget);
  EXPECT_TRUE(item->Candrop);
  EXPECT_EQ(copy->localPosition(), src->localPosition());
}

TEST_F(SourceItemTest, DropOnTargetMovesOnlyTheCopyAndReportsTheReleasePoint) {
  item->SetData(Step(10017, 10018), "Pot", false);
  GameObject* copy = item->obj_Child;
  Vec3 sourceAt = src->position();
  Vec2 target = ScreenOf(pot);
  Press(ScreenOf(src));
  // The drag is spelled out step by step so that the copy can be examined while it is still held.
  for (int i = 1; i <= 5; ++i) MoveTo(Vec2::Lerp(ScreenOf(src), target, i / 5.0f));
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->GetSiblingIndex(), shelf->childCount() - 1);  // drawn above its neighbours
  EXPECT_NEAR(copy->position().x, WorldOf(target).x, 1e-3);
  EXPECT_EQ(src->position(), sourceAt);
  Release(target);
  EXPECT_EQ(log, (Log{"start 10017", "collision 10017"}));
  // Five moves are sent but four suffice, which leaves room for one that only begins the drag.
  EXPECT_GE(moves, 4);
  EXPECT_NEAR(collisionAt.x, WorldOf(target).x, 1e-3);
  EXPECT_NEAR(collisionAt.y, WorldOf(target).y, 1e-3);
  // After a good drop the copy is hidden, back in its layer, place and scale at once; nothing is
  // tweened.
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->GetSiblingIndex(), item->childInitLayerIndex);
  EXPECT_EQ(copy->localPosition(), src->localPosition());
  EXPECT_EQ(copy->localScale(), Vec3::One());
  Seconds(0.5f);
  EXPECT_EQ(log.size(), 2u);  // no end event follows a good drop
}

TEST_F(SourceItemTest, DropElsewhereOnlyEndsAndTheCopySlidesHome) {
  item->SetData(Step(10017, 10018), "Pot", false);
  GameObject* copy = item->obj_Child;
  // The bowl is a real element with another tag, so this drop fails by its tag and not for want of
  // something under the finger.
  Drag(ScreenOf(src), ScreenOf(bowl));
  EXPECT_EQ(log, (Log{"start 10017", "end"}));
  // Right after the release the copy is still away from home. It arrives within 0.25 s, while its
  // scale is given until 0.45 s.
  EXPECT_NE(copy->localPosition(), src->localPosition());
  Seconds(0.25f);
  EXPECT_NEAR(Vec3::Distance(copy->localPosition(), src->localPosition()), 0, 1e-3);
  Seconds(0.2f);
  EXPECT_NEAR(copy->localScale().x, 1.0f, 1e-3);
  // Any number of drags: the source keeps making copies.
  log.clear();
  Drag(ScreenOf(src), ScreenOf(pot));
  EXPECT_EQ(log, (Log{"start 10017", "collision 10017"}));
}

struct CopyLook {
  StepData step;
  // The food id whose picture the copy should show.
  int expectFood;  // 0: the source's own picture
};

class CopyLookTest : public SourceItemTest, public ::testing::WithParamInterface<CopyLook> {};

TEST_P(CopyLookTest, CopyShowsTheCreatedThenTheAfterPictureElseTheSource) {
  const CopyLook& c = GetParam();
  item->SetData(c.step, "Pot", false);
  const Sprite* own = ToolkitSprites::ChopFoodItem(c.step.StepFoodId);
  // Without this check a missing picture would compare equal to another missing one and the test
  // would pass for nothing.
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(item->img_Self->sprite(), own);
  const Sprite* want = c.expectFood ? ToolkitSprites::ChopFoodItem(c.expectFood) : own;
  ASSERT_NE(want, nullptr);
  EXPECT_EQ(item->img_Child->sprite(), want);
}

// With both pictures the created one, 10018, wins; without it the after picture, 10020, is used;
// with neither the copy looks like the source. Food 10019 is given both and still has to show its
// own picture.
INSTANTIATE_TEST_SUITE_P(Cases, CopyLookTest,
                         ::testing::Values(CopyLook{Step(10017, 10018, 10020), 10018},
                                           CopyLook{Step(10017, 0, 10020), 10020},
                                           CopyLook{Step(10009), 0},
                                           CopyLook{Step(10019, 10018, 10020), 0}));

TEST_F(SourceItemTest, CloseGivesTheCopyBackAndStopsTakingDrags) {
  item->SetData(Step(10017, 10018), "Pot", false);
  GameObject* copy = item->obj_Child;
  item->OnClose();
  // The pointer saved before closing can still be used, because the copy goes back to the pool and
  // is not destroyed.
  EXPECT_TRUE(ItemPool::IsFree(copy));
  EXPECT_EQ(item->obj_Child, nullptr);
  EXPECT_FALSE(item->Candrop);
  Drag(ScreenOf(src), ScreenOf(pot));
  EXPECT_TRUE(log.empty());
  item->SetData(Step(10017, 10018), "Pot", false);  // a fresh copy from the pool
  ASSERT_NE(item->obj_Child, nullptr);
  EXPECT_EQ(item->obj_Child->parent(), shelf);
}

TEST_F(SourceItemTest, MoveTweenSlidesTheShelfOnlyWhenXDiffersThenShowsTheFinger) {
  item->SetData(Step(10017), "Pot", false);
  int done = 0;
  // The shelf already stands at x -300 from the set-up, so there is nothing to slide and the
  // callback runs inside the call.
  item->OnMoveTween(true, {-300, -150, 0}, pot->position(), [&] { ++done; });
  EXPECT_EQ(done, 1);  // same x: at once
  EXPECT_TRUE(item->showFinger);
  ASSERT_NE(item->fingerComponent, nullptr);
  item->OnMoveTween(false, {0, -150, 0}, pot->position(), [&] { ++done; });
  // Now the shelf has 300 units to go: the callback must not have come by 0.6 s and must have come
  // by 0.75 s.
  Seconds(0.6f);
  EXPECT_EQ(done, 1);
  Seconds(0.15f);
  EXPECT_EQ(done, 2);
  EXPECT_NEAR(shelf->localPosition().x, 0, 1e-3);
}

}  // namespace
}  // namespace lp
