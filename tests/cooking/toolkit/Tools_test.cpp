/*
 * Plays the hint finger, the press and popup effects, the gesture reader, the pointer trail and
 * the text effects through the running game's frame loop and checks them at chosen moments. Each
 * test puts its objects on the fixture's panel, starts an effect or a gesture, steps time with
 * Seconds or Frames, and then reads the state left by the last frame. The steps add up within a
 * test, so changing one wait shifts the checks after it. Pointer positions are design pixels with
 * y down, while object positions are world units with y up, 100 pixels to the unit.
 */
#include <gtest/gtest.h>

#include "cooking/toolkit/CircleText.h"
#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/GesturesTool.h"
#include "cooking/toolkit/OutLine.h"
#include "cooking/toolkit/ToolkitFixture.h"
#include "cooking/toolkit/TrailingTool.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/LineDrawer.h"
#include "engine/ui/Text.h"
#include "shell/GameError.h"
#include "shell/ItemPool.h"
#include "shell/LoadingViewComponent.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {
namespace {

using ToolsTest = test::ToolkitFixture;

TEST_F(ToolsTest, FingerWithNoDelayShowsAfterHalfASecondAndSlidesToItsTarget) {
  FingerComponent* finger = FingerComponent::TakeFromPool();
  ASSERT_NE(finger, nullptr);
  ASSERT_NE(finger->skeletonGraphic, nullptr);
  GameObject* from = AddImage("From", panel, {-200, 0}, {50, 50});
  GameObject* to = AddImage("To", panel, {200, 0}, {50, 50});
  // A delay of 0 does not mean at once: the finger must still be waiting at 0.45 s with its alpha
  // at 0, and be visible at 0.55 s.
  finger->ShowDropTips(panel, from->position(), to->position(), 0);
  EXPECT_EQ(finger->gameObject()->parent(), panel);
  Seconds(0.45f);
  EXPECT_TRUE(finger->IsWaiting());
  EXPECT_FALSE(finger->IsVisible());
  EXPECT_EQ(finger->skeletonGraphic->color.a, 0);
  Seconds(0.1f);
  EXPECT_TRUE(finger->IsVisible());
  EXPECT_EQ(finger->skeletonGraphic->AnimationName(), "idle");
  // The slide starts when the half-second wait ends. This check falls 1.65 s after the call, about
  // 1.15 s into the slide, and the next one at 1.8 s, when a new slide has begun in the left half.
  Seconds(1.1f);  // nearly at the target
  EXPECT_NEAR(finger->gameObject()->position().x, to->position().x, 0.05);
  Seconds(0.15f);  // jumped back and sliding again
  EXPECT_LT(finger->gameObject()->position().x, 0);
}

TEST_F(ToolsTest, HidingDuringTheWaitCancelsAndShowingAgainWaitsTheFullDelay) {
  FingerComponent* finger = FingerComponent::TakeFromPool();
  ASSERT_NE(finger, nullptr);
  finger->ShowClickTips(panel, {0, 0, 0}, 1.0f);
  Seconds(0.8f);
  // The first wait would have ended at 1.0 s. Hiding at 0.8 s and looking again at 1.3 s shows
  // that the old timer no longer fires.
  finger->HidleTips();
  Seconds(0.5f);
  EXPECT_FALSE(finger->IsVisible());
  EXPECT_FALSE(finger->gameObject()->activeSelf());
  // If the 0.8 s already waited were carried over, the finger would appear 0.2 s from here. It
  // must stay hidden at 0.9 s and show by 1.05 s.
  finger->ShowClickTips(panel, {0, 0, 0}, 1.0f);
  Seconds(0.9f);
  EXPECT_FALSE(finger->IsVisible());
  Seconds(0.15f);
  EXPECT_TRUE(finger->IsVisible());
  EXPECT_EQ(finger->skeletonGraphic->AnimationName(), "click");
  // Closing hands the finger object back to the pool, unlike HidleTips, after which the same
  // finger was simply shown again.
  finger->OnClose();
  EXPECT_TRUE(ItemPool::IsFree(finger->gameObject()));
}

TEST_F(ToolsTest, PressEffectGrowsTheButtonThenRunsTheAction) {
  GameObject* btnObject = AddImage("Btn", panel, {0, 0}, {200, 100});
  auto* btn = btnObject->AddComponent<Button>();
  int clicks = 0;
  // The counter sits in the effect's callback, not in the click itself, so it tells when the
  // effect has finished.
  btn->AddListener([&] { TweenEffect::BtnClickEffect(btnObject, false, [&] { ++clicks; }); });
  Press(ScreenOf(btnObject));
  Release(ScreenOf(btnObject));  // the effect's first frame
  // Release has already run one frame, so this ends on the twelfth, at the peak scale of 1.1 with
  // the action still pending. Seven frames more bring the scale back to 1 and run the action once.
  Frames(11);
  EXPECT_NEAR(btnObject->localScale().x, 1.1f, 0.01);
  EXPECT_EQ(clicks, 0);
  Frames(7);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(btnObject->localScale().x, 1.0f, 1e-3);
  EXPECT_THROW(TweenEffect::BtnClickEffect(nullptr, false, nullptr), GameError);
}

TEST_F(ToolsTest, LeaveConfirmationRunsTheActionOnlyWhenConfirmed) {
  // SetUp switched off the views beside the test panel. The question comes from the game's own
  // interface, so they are needed again here.
  ShowViews(true);
  // The question lies under the loading overlay: wait until the start-up one has gone.
  ASSERT_TRUE(RunUntil([] { return LoadingViewComponent::OnHidle; }, 10));
  GameObject* btnObject = AddImage("Btn", panel, {-500, 250}, {120, 80});
  int left = 0;
  // Cancel goes first on purpose: the check for 0 in the second round proves that cancelling did
  // not run the action, so the final 1 can only come from the confirm button.
  for (const char* button : {"UITips_Popup_Panel/Bg/Btn_Cancel", "UITips_Popup_Panel/Bg/Btn_Confirm_Left"}) {
    TweenEffect::BtnClickEffect(btnObject, true, [&] { ++left; });
    Seconds(0.35f);
    ASSERT_TRUE(UIComponent::Instan->IsShown(UIType::Tips_Popup_View));
    EXPECT_EQ(left, 0);
    Seconds(0.5f);  // the popup's open effect
    ASSERT_TRUE(TapPath(button)) << button;
    Seconds(0.6f);
  }
  EXPECT_EQ(left, 1);
}

TEST_F(ToolsTest, PopupEffectsPopOpenAndShrinkClosedFadingTheBackdrop) {
  GameObject* box = AddImage("Box", panel, {0, 0}, {300, 200});
  GameObject* maskObject = AddImage("Mask", panel, {0, 0}, {1580, 720});
  Image* mask = maskObject->GetComponent<Image>();
  int opened = 0, closed = 0;
  TweenEffect::TipsViewEffect(box, [&] { ++opened; });
  // The box is set to scale 0 by the call itself, before a frame has run, so it never flashes at
  // full size.
  EXPECT_EQ(box->localScale().x, 0);
  Seconds(0.2f);
  EXPECT_NEAR(box->localScale().x, 1.1f, 0.01);
  Seconds(0.12f);
  EXPECT_EQ(opened, 1);
  TweenEffect::TipsViewCloseEffect(box, mask, [&] { ++closed; });
  // The box closes ahead of its backdrop: at 0.32 s it has shrunk to 0 and the callback has run,
  // while the mask is still partly visible and needs up to 0.05 s more.
  Seconds(0.32f);
  EXPECT_EQ(closed, 1);
  EXPECT_NEAR(box->localScale().x, 0, 1e-3);
  EXPECT_GT(mask->color.a, 0);
  Seconds(0.05f);
  EXPECT_NEAR(mask->color.a, 0, 1e-3);
  // With no object to animate, the callback runs inside the call, with no frame in between. A
  // caller waiting for it therefore goes on, whereas BtnClickEffect throws on null.
  TweenEffect::TipsViewEffect(nullptr, [&] { ++opened; });
  TweenEffect::TipsViewCloseEffect(nullptr, nullptr, [&] { ++closed; });
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(closed, 2);
}

// Gestures read the movement of the current frame only.
struct GestureCase {
  Vec2 move;  // screen pixels, y down
  // 0 means no movement along that axis, 1 movement in the named direction and 2 the opposite one.
  // With y down, a move of -40 is upward and gives bottomToTop 1.
  int leftToRight, bottomToTop;
  // The larger component decides: {-30, 5} counts as horizontal although it also drifts 5 pixels
  // down.
  bool horizontal, vertical;
};

class GestureTest : public ToolsTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(GestureTest, DirectionOfThisFramesMovement) {
  const GestureCase& c = GetParam();
  GesturesTool* g = GesturesTool::instan;
  ASSERT_NE(g, nullptr);
  Vec2 start{790, 360};
  Press(start);
  MoveTo(start + c.move);
  EXPECT_EQ(g->LeftToRight(), c.leftToRight);
  EXPECT_EQ(g->ButtomToTop(), c.bottomToTop);
  EXPECT_EQ(g->MoveHorizontal(), c.horizontal);
  EXPECT_EQ(g->MoveVertical(), c.vertical);
  EXPECT_EQ(g->MouseIsMove(), c.move.x != 0 || c.move.y != 0);
  Frames(1);  // still down, no movement this frame
  EXPECT_EQ(g->LeftToRight(), 0);
  EXPECT_EQ(g->ButtomToTop(), 0);
  EXPECT_FALSE(g->MouseIsMove());
  Release(start + c.move);
}

INSTANTIATE_TEST_SUITE_P(Cases, GestureTest,
                         ::testing::Values(GestureCase{{30, 0}, 1, 0, true, false},
                                           GestureCase{{-30, 5}, 2, 2, true, false},
                                           GestureCase{{4, -40}, 1, 1, false, true},
                                           GestureCase{{0, 25}, 0, 2, false, true}));

TEST_F(ToolsTest, TrailFillsItsTailWithTheFirstPointAndClearsOnRelease) {
  GameObject* o = game->engine().scene().CreateObject("Trail", panel);
  auto* line = o->AddComponent<LineDrawer>();
  auto* trail = o->AddComponent<TrailingTool>();
  trail->IsShowTrail = true;
  Press({400, 300});
  // A press alone saves no point; the trail starts with the first movement.
  EXPECT_EQ(trail->positionCount, 0);
  MoveTo({450, 300});  // 0.5 world units
  EXPECT_EQ(trail->positionCount, 1);
  Vec2 first = WorldOf({450, 300});
  // One saved point fills the whole track, so the unused tail lies on the start of the stroke and
  // draws no line from the origin.
  for (auto& p : trail->mouseTrackPositions) EXPECT_NEAR(p.x, first.x, 1e-4);
  ASSERT_FALSE(line->points().empty());  // the line drawer merges points under 2 px apart
  EXPECT_NEAR(line->points().back().x, first.x, 1e-4);
  MoveTo({450.5f, 300});  // 0.005 world units: not saved
  EXPECT_EQ(trail->positionCount, 1);
  // The points run from 460 to 560 in steps of 10 pixels, 0.1 world units, far enough apart to be
  // saved. Eleven of them and the first make 12.
  for (int i = 0; i < 11; ++i) MoveTo({460.0f + 10 * i, 300});
  EXPECT_EQ(trail->positionCount, 12);
  // The newest point is at index 9 and the one before it at 8, though 12 were saved: older points
  // have moved out at the front while positionCount goes on counting.
  EXPECT_NEAR(trail->mouseTrackPositions[9].x, WorldOf({560, 300}).x, 1e-4);
  EXPECT_NEAR(trail->mouseTrackPositions[8].x, WorldOf({550, 300}).x, 1e-4);
  Release({560, 300});
  for (auto& p : trail->mouseTrackPositions) EXPECT_EQ(p, Vec3{});
}

TEST_F(ToolsTest, TextEffectsDriveTheTextsOwnEffects) {
  GameObject* o = game->engine().scene().CreateObject("Label", panel);
  auto* text = o->AddComponent<Text>();
  auto* outline = o->AddComponent<OutLine>();
  outline->effectColor = Color::Rgb255(0x3b, 0x2a, 0x20);
  outline->effectDistance = {3, -3};
  // The fields are set first and then pushed to the Text by Apply; the Text does the drawing, so
  // its own values are what is checked.
  outline->Apply(true);
  EXPECT_TRUE(text->outline);
  EXPECT_EQ(text->outlineDistance, (Vec2{3, -3}));
  outline->SetEnabled(false);
  EXPECT_FALSE(text->outline);
  auto* circle = o->AddComponent<CircleText>();
  EXPECT_EQ(text->circleRadius, 0);  // radius 0: left straight
  circle->radius = 240;
  circle->spaceCoff = 1.2f;
  circle->Apply(true);
  EXPECT_EQ(text->circleRadius, 240);
  EXPECT_FLOAT_EQ(text->circleSpaceCoff, 1.2f);
}

}  // namespace
}  // namespace lp
