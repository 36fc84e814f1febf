/*
 * Checks food pieces lying in the pot and the two tools that stir them, using real frames and
 * simulated drags. Pieces come from the item pool, are laid on the target and then read back
 * through their sprite, velocity and splashes. The spatula and the stirring tool are placed on the
 * panel, sent in, and can be dragged only after their entrance, so their tests wait before
 * pressing. What the tools report arrives through events that the fixtures count, one call per
 * stirring frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/toolkit/DropStirTool.h"
#include "cooking/toolkit/PotFoodItem.h"
#include "cooking/toolkit/ShovelComponent.h"
#include "cooking/toolkit/ToolkitItemFixture.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "shell/UIType.h"

namespace lp {
namespace {

using test::Record;

class PotPieceTest : public test::ToolkitItemFixture {
 protected:
  // Lays a pooled piece on the target. It is parented before it is positioned, so `at` is an
  // offset from the pot's centre, which the nudge test relies on.
  PotFoodItem* Piece(const StepData& s, Vec2 at) {
    auto* piece = Take<PotFoodItem>(UIItemType::CanDropFoodItemImg);
    EXPECT_NE(piece, nullptr);
    piece->gameObject()->SetParent(target, false);
    piece->gameObject()->SetLocalPosition({at, 0});
    piece->SetData(s, 0, 1.0f);
    return piece;
  }
};

// `create` and `after` are the optional food ids of the record, with 0 for none; `expected` is the
// food whose chopped sprite must show. The first id present wins: {10226, 10234} shows 10226, {0,
// 10226} shows 10226, and {0, 0} falls back to the record's own 10122.
struct LookCase {
  int create, after, expected;
};

class PieceLookTest : public PotPieceTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(PieceLookTest, PieceShowsCreatedThenProcessedThenItsOwnFood) {
  const LookCase c = GetParam();
  PotFoodItem* piece = Piece(Record(10122, 1, c.create, c.after), {0, 0});
  EXPECT_EQ(piece->img_FoodItem->sprite(), ToolkitSprites::ChopFoodItem(c.expected));
  // Pieces lie on top of the pot, so they must not take the hits meant for it while something is
  // dragged over.
  EXPECT_FALSE(piece->img_FoodItem->raycastTarget);
}

INSTANTIATE_TEST_SUITE_P(Pieces, PieceLookTest,
                         ::testing::Values(LookCase{10226, 10234, 10226}, LookCase{0, 10226, 10226},
                                           LookCase{0, 0, 10122}));

TEST_F(PotPieceTest, PiecesAreNudgedOutwardFirstAtOnceThenEvery0_7s) {
  // At {60, 0} the way out from the centre is along +x, so looking at the x velocity is enough.
  PotFoodItem* piece = Piece(Record(10226, 1, 0, 10226), {60, 0});
  piece->NeedAddForce = true;
  Frames(2);
  EXPECT_GT(piece->rigidbody2d->velocity().x, 1.0f) << "pushed away from the centre in its first frame";
  Seconds(0.5f);
  const float slowed = piece->rigidbody2d->velocity().x;
  EXPECT_LT(slowed, 5.0f);
  // Two frames, 0.5 s and 0.3 s add up to about 0.83 s, just past the second nudge at 0.7 s. The
  // speed must have risen again from the value it had slowed to.
  Seconds(0.3f);
  EXPECT_GT(piece->rigidbody2d->velocity().x, slowed + 1.0f) << "the next nudge";
  piece->NeedAddForce = false;
  // Long enough for two more nudges if they were still running; without them the piece only slows
  // down.
  Seconds(1.5f);
  EXPECT_LT(std::abs(piece->rigidbody2d->velocity().x), 1.0f);
}

TEST_F(PotPieceTest, SplashesFadeOnlyWithStirringFramesAndNeverGrowBack) {
  PotFoodItem* piece = Piece(Record(10226), {0, 0});
  piece->PushRilishEffectImg(Record(20014, 2));
  ASSERT_EQ(piece->relishEffectImgList.size(), 1u);
  GameObject* splash = piece->relishEffectImgList[0];
  auto* img = splash->GetComponent<Image>();
  EXPECT_NE(img->sprite(), nullptr) << "the relish overlay atlas has the flour splash";
  const float scale = splash->localScale().x;
  // Time alone does not fade a splash: a second without the stirring call leaves it fully opaque.
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(img->color.a, 1.0f);
  // Sixty stirring frames, one second, take about 0.2 from the alpha and 0.2 from the scale. The
  // scale loses a fixed amount and is not multiplied down.
  for (int i = 0; i < 60; ++i) {
    piece->RelishEffectChangeColorAndSizeTween();
    Frames(1);
  }
  EXPECT_NEAR(img->color.a, 0.8f, 0.02f);
  EXPECT_NEAR(splash->localScale().x, scale - 0.2f, 0.02f);
  // Ten more seconds at that rate would take off another 2.0, far below zero. Both values have to
  // stop at exactly 0, since a negative scale would show the splash mirrored and growing.
  for (int i = 0; i < 600; ++i) {
    piece->RelishEffectChangeColorAndSizeTween();
    Frames(1);
  }
  EXPECT_FLOAT_EQ(img->color.a, 0.0f);
  EXPECT_FLOAT_EQ(splash->localScale().x, 0.0f);
  // Closing the piece empties its list and hands the splash back to the pool. The object itself
  // lives on there, so the pointer can still be checked.
  piece->OnClose();
  EXPECT_TRUE(piece->relishEffectImgList.empty());
  EXPECT_TRUE(ItemPool::IsFree(splash));
}

TEST_F(PotPieceTest, DressingSplashesUseTheDressingLook) {
  PotFoodItem* piece = Piece(Record(10009), {0, 0});
  piece->PushRilishEffectImg(Record(20001, 2));
  auto* img = piece->relishEffectImgList.at(0)->GetComponent<Image>();
  EXPECT_EQ(img->spriteName(), "shicai_shalajiang01");
}

TEST_F(PotPieceTest, EndSpriteOnlyForTheNamedFood) {
  // This piece's own id is 10122, but it was processed into 10226, and that is the id the end data
  // is matched by. The second piece never became 10226 and has to keep its look.
  PotFoodItem* pork = Piece(Record(10122, 1, 0, 10226), {0, 0});
  PotFoodItem* chili = Piece(Record(10121), {40, 0});
  StepEndData end;
  end.EndId = 10227;
  pork->ChangeItemSpriteByStepEndData(10226, &end);
  chili->ChangeItemSpriteByStepEndData(10226, &end);
  EXPECT_EQ(pork->img_FoodItem->sprite(), ToolkitSprites::ChopFoodItem(10227));
  EXPECT_EQ(chili->img_FoodItem->sprite(), ToolkitSprites::ChopFoodItem(10121));
  pork->ChangeItemSpriteByStepEndData(10226, nullptr);  // logged, nothing changes
  EXPECT_EQ(pork->img_FoodItem->sprite(), ToolkitSprites::ChopFoodItem(10227));
}

class SpatulaTest : public test::ToolkitItemFixture {
 protected:
  void SetUp() override {
    ToolkitItemFixture::SetUp();
    GameObject* o = AddImage("Shovel", panel, {600, -300}, {100, 280}, "Shovel");
    shovel = o->AddComponent<ShovelComponent>();
    shovel->Event_OnShovel = [this] { ++stirs; };
    // The spatula starts at {600, -300}, which is its home, and works at {420, -60}. The tests
    // tell the two places apart by x alone.
    shovel->SetData(target->position(), {420, -60, 0}, "Pot");
  }
  ShovelComponent* shovel = nullptr;
  int stirs = 0;
};

TEST_F(SpatulaTest, ReportsEveryDragFrameOverTheWok) {
  shovel->SetEnter(true);
  Seconds(1.0f);
  ASSERT_TRUE(shovel->canDrop);
  const Vec2 at = ScreenOf(shovel->gameObject());
  Press(at);
  // Ten drag frames straight up from the working place never cross the wok, so dragging by itself
  // must not count as stirring.
  for (int i = 1; i <= 10; ++i) MoveTo(Vec2::Lerp(at, at + Vec2{0, 200}, i / 10.0f));  // beside the wok
  EXPECT_EQ(stirs, 0);
  MoveTo(ScreenOf(target));
  Wiggle(ScreenOf(target), 20);
  // One frame for the move onto the wok and 20 for the wiggle make 21 reports.
  EXPECT_EQ(stirs, 21);
  Release(ScreenOf(target));
  Seconds(0.5f);
  EXPECT_NEAR(shovel->gameObject()->localPosition().x, 420, 1.0f) << "back at its working place";
}

TEST_F(SpatulaTest, SentAwayWhileIdleItWaitsForTheNextDragFrame) {
  shovel->SetEnter(true);
  Seconds(1.0f);
  // Only marks the spatula as leaving. The trip home starts with the next drag frame, and from
  // then on the drag no longer stirs.
  shovel->SetLevel(true);
  Seconds(1.0f);
  EXPECT_NEAR(shovel->gameObject()->localPosition().x, 420, 1.0f) << "does not move by itself";
  const Vec2 at = ScreenOf(shovel->gameObject());
  Press(at);
  MoveTo(at + Vec2{-20, 0});
  MoveTo(at + Vec2{-40, 0});
  EXPECT_EQ(stirs, 0);
  // The finger stays down for longer than the 0.7 s trip. This shows that the spatula goes home
  // against the finger, and that the later release does not send it back to its working place.
  Seconds(0.8f);
  Release(at);
  EXPECT_NEAR(shovel->gameObject()->localPosition().x, 600, 1.0f) << "home in 0.7 s";
}

class StirToolTest : public test::ToolkitItemFixture {
 protected:
  void SetUp() override {
    ToolkitItemFixture::SetUp();
    target->SetTag("Bowl");
    GameObject* o = AddImage("StirTool_Img", panel, {-600, 300}, {100, 280});
    tool = o->AddComponent<DropStirTool>();
    tool->Event_OnDrop = [this] { ++frames; };
    tool->Event_Finsh = [this] { ++finished; };
    // Dragging is switched on by the callback at the end of the entrance, which is why SetUp lets
    // a second pass. The tool then wants 1.0 s of stirring over an object tagged "Bowl", hence the
    // changed tag on the target.
    tool->OnEnterTween({-400, -60, 0}, [this] { tool->StartDrop(1.0f, "Bowl", target->position()); });
    Seconds(1.0f);
  }
  DropStirTool* tool = nullptr;
  int frames = 0, finished = 0;
};

TEST_F(StirToolTest, StirringAddsUpOverTheBowlAcrossDragsAndCompletesOnce) {
  ASSERT_TRUE(tool->CanDrop);
  const Vec2 home = ScreenOf(tool->gameObject());
  PressMoveWiggle(home, home + Vec2{0, -200}, 20);  // away from the bowl
  EXPECT_FLOAT_EQ(tool->timer, 0.0f);
  for (int i = 1; i <= 5; ++i) MoveTo(Vec2::Lerp(home + Vec2{0, -200}, ScreenOf(target), i / 5.0f));
  // Thirty frames are 0.5 s of the 1.0 s needed, so the tool is still unfinished when it is let
  // go. While it stirs it is drawn behind the bowl's rim, and the release brings it in front
  // again.
  Wiggle(ScreenOf(target), 30);
  EXPECT_EQ(tool->Order(), DropStirTool::kOrderBehindRim);
  Release(ScreenOf(target));
  EXPECT_EQ(tool->Order(), DropStirTool::kOrderOverRim);
  const float kept = tool->timer;
  EXPECT_GT(kept, 0.45f);
  Seconds(0.5f);
  EXPECT_NEAR(ScreenOf(tool->gameObject()).x, home.x, 1.0f) << "home in 0.2 s";
  EXPECT_FLOAT_EQ(tool->timer, kept);

  // Sixty frames on top of the 0.5 s kept from the first drag pass 1.0 s halfway through this one.
  // The tool finishes while the finger is still down, and the release that follows must not finish
  // it again.
  PressMoveWiggle(home, ScreenOf(target), 60);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(tool->StirFinsh);
  EXPECT_FALSE(tool->CanDrop);
  Release(ScreenOf(target));
  Seconds(0.5f);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(ScreenOf(tool->gameObject()).x, home.x, 1.0f);
  EXPECT_FLOAT_EQ(tool->timer, 0.0f) << "a new round starts from nothing";
  EXPECT_GT(frames, 50) << "one event per stirring frame";
}

}  // namespace
}  // namespace lp
