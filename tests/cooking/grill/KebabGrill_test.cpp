// The skewers and the grill played through the real event system: pieces
// dragged from the plates onto the skewer, the five skewers handed to the bag,
// the same pictures on the grill, seasoning shaken and sauce brushed at their
// bar values, turning by swipe and the end at 100.
#include <algorithm>
#include <vector>

#include "cooking/grill/BarbecueViewComponent.h"
#include "cooking/grill/GrillComponent.h"
#include "cooking/grill/KebabDropFoodItemGrid.h"
#include "cooking/grill/KebabViewComponent.h"
#include "cooking/grill/PegwoodItem.h"
#include "cooking/toolkit/DropBabecueBrush.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "cooking/toolkit/DropRelishDishItem.h"
#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/FoodType_Six.h"
#include "cooking/toolkit/Three_RelishDishItem.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "support/StepViewFixture.h"

namespace lp::test {
namespace {

// Two fixtures drive the kebab step (kind 4) and the grill step (kind 5) with simulated touches
// and read the views' public state afterwards. The bag links the two: threading leaves lists of
// sprites in it, and the grill tests put such lists there themselves before opening the view, so
// neither half needs the other to have run. Sprite pointers are the identity of a piece
// throughout, compared in order from plate to skewer, bag and grill. Timing matters, because
// helpers wait for a view to accept input before touching it and the bar checks count seconds from
// the end of the grill's entry delay.
class KebabGrill : public StepViewFixture {
 protected:
  KebabViewComponent* OpenKebab(int dish) {
    // The cast relies on the view key and the type matching. The wait's result is dropped, so
    // after 5 s a view that is not ready is still returned and the failure shows in the caller's
    // checks.
    auto* view = static_cast<KebabViewComponent*>(OpenStep(UIType::KebabView, dish, 4, StepsOf(dish, 4)));
    RunUntil([&] { return view->Threading(); }, 5);
    return view;
  }
  // Drags a copy from plate i onto the skewer in front and lets the piece arrive.
  void Thread(KebabViewComponent* view, int plate, Vec2 to) {
    DropFoodNeedCreateItem* from = view->kebabDropFoodItemGrid->dropPlateFoodItems[plate];
    Swipe(ToDesign(from->gameObject()->position()), to, 10);
    // Gives the released piece time to reach its place; callers read the skewer directly after
    // this.
    Seconds(0.7f);
  }
  Vec2 SkewerPoint(KebabViewComponent* view) { return ToDesign(view->CurrentPegwood()->gameObject()->position()); }
  // Threads all 25 pieces, taking the plates in the order given (cycled).
  std::vector<const Sprite*> ThreadAll(KebabViewComponent* view, const std::vector<int>& plates) {
    // The expected sprite comes from the step record with the same index as the plate, so plates
    // and records must share one order. With plates {2, 2, 0, 1, 0}, piece 7 takes entry 7 % 5 =
    // 2, which is plate 0. The list of plates must not be empty.
    std::vector<const Sprite*> expected;
    for (int n = 0; n < 25; ++n) {
      // A new skewer needs time to come forward after the fifth piece. If none does, the loop
      // stops and the short list fails the caller's check for 25.
      if (!RunUntil([&] { return view->Threading(); }, 5)) break;
      const int plate = plates[n % plates.size()];
      expected.push_back(ToolkitSprites::ChopFoodItem(StepsOf(view->stepArgs().dish.Id, 4)[plate].AfterPic));
      // The target is worked out again for each piece because the skewer in front changes.
      Thread(view, plate, SkewerPoint(view));
    }
    return expected;
  }
  std::vector<const Sprite*> BagSkewers() {
    std::vector<const Sprite*> all;
    // Joins the skewers in the dictionary's own order, so comparing with the threading order also
    // checks that they were stored in sequence.
    for (const auto& [k, sprites] : bag().PegwoodItmeDataDic()) all.insert(all.end(), sprites.begin(), sprites.end());
    return all;
  }
};

struct KebabCase {
  int dish;
  std::vector<int> plates;  // the plate of each piece, cycled
  // How many plates the grid must show as active for this dish.
  int platesInUse;
};

class KebabThreading : public KebabGrill, public ::testing::WithParamInterface<KebabCase> {};

TEST_P(KebabThreading, TwentyFivePiecesOnFiveSkewersReachTheTrayAndTheBag) {
  const KebabCase& c = GetParam();
  KebabViewComponent* view = OpenKebab(c.dish);
  ASSERT_TRUE(view->Threading());
  int shown = 0;
  for (DropFoodNeedCreateItem* plate : view->kebabDropFoodItemGrid->dropPlateFoodItems)
    shown += plate->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, c.platesInUse);
  const auto expected = ThreadAll(view, c.plates);
  ASSERT_EQ(expected.size(), 25u);
  // Every skewer lies on its tray place, full.
  for (int k = 0; k < 5; ++k) {
    ASSERT_LT(k, static_cast<int>(view->pegwoodItems.size()));
    PegwoodItem* skewer = view->pegwoodItems[k];
    EXPECT_EQ(skewer->gameObject()->parent(), view->fillPewoodTrans[k]);
    // Skewer k owns pieces 5k to 5k + 4, so skewer 2 must hold pieces 10 to 14 in the order they
    // were threaded.
    EXPECT_EQ(skewer->ItemSprites(), std::vector<const Sprite*>(expected.begin() + 5 * k, expected.begin() + 5 * k + 5));
  }
  RunUntil([&] { return !view->InShow(); }, 5);
  EXPECT_FALSE(view->InShow()) << "the star plays and the step ends";
  EXPECT_EQ(BagSkewers(), expected);
}

// Cycling three plates over skewers of five shifts the pattern: the first skewer gets 0, 1, 2, 0,
// 1 and the second 2, 0, 1, 2, 0. A mix-up between those skewers therefore shows. The third case
// also repeats a plate twice in a row.
INSTANTIATE_TEST_SUITE_P(Dishes, KebabThreading,
                         ::testing::Values(KebabCase{10, {0}, 1}, KebabCase{7, {0, 1, 2}, 3},
                                           KebabCase{7, {2, 2, 0, 1, 0}, 3}, KebabCase{20, {1, 0, 2}, 3}));

TEST_F(KebabGrill, TheHintPointsFromTheFirstKindNotYetThreadedAndGoesOnceAllWereUsed) {
  KebabViewComponent* view = OpenKebab(7);
  KebabDropFoodItemGrid* grid = view->kebabDropFoodItemGrid;
  auto plate = [&](int i) { return grid->dropPlateFoodItems[i]; };
  EXPECT_EQ(grid->currentFingerTarget, plate(0));
  Thread(view, 1, SkewerPoint(view));
  EXPECT_EQ(grid->currentFingerTarget, plate(0)) << "the first plate's kind is still unused";
  Thread(view, 0, SkewerPoint(view));
  // Plate 1 was used first, so the hint skips it and goes from plate 0 straight to plate 2.
  EXPECT_EQ(grid->currentFingerTarget, plate(2));
  Thread(view, 2, SkewerPoint(view));
  EXPECT_EQ(grid->currentFingerTarget, nullptr);
  Seconds(1);
  EXPECT_FALSE(grid->fingerComponent && grid->fingerComponent->IsVisible());
}

TEST_F(KebabGrill, APieceLetGoBesideTheSkewerChangesNothing) {
  KebabViewComponent* view = OpenKebab(10);
  PegwoodItem* skewer = view->CurrentPegwood();
  // The miss is 260 design units to the right, at the skewer's own height.
  Vec2 beside = SkewerPoint(view) + Vec2{260, 0};
  Thread(view, 0, beside);
  EXPECT_TRUE(skewer->ItemSprites().empty());
  EXPECT_FALSE(skewer->obj_Tips->activeSelf());
  // The same plate must still give a piece after the miss.
  Thread(view, 0, SkewerPoint(view));
  EXPECT_EQ(skewer->ItemSprites().size(), 1u);
}

TEST_F(KebabGrill, AFarPlaceTakesLongerToSlideTo) {
  KebabViewComponent* view = OpenKebab(10);
  PegwoodItem* skewer = view->CurrentPegwood();
  std::vector<float> times;
  for (int n = 0; n < 5; ++n) {
    Thread(view, 0, SkewerPoint(view));
    times.push_back(skewer->tweenTimer);
  }
  // Read backwards the times must not fall, so each slide is at most as long as the one before.
  // Equal times would pass here, which is why the next check asks for a clear gap.
  EXPECT_TRUE(std::is_sorted(times.rbegin(), times.rend())) << "first place is the farthest";
  EXPECT_GT(times.front(), times.back() * 1.5f);
  // The start is read after five pieces but compared with the first one's time, so this holds only
  // while every piece starts its slide from the same point.
  const float first = Vec3::Distance(skewer->tweenInitPos, skewer->pwgwoodItems[0]->gameObject()->localPosition());
  EXPECT_NEAR(times.front(), first / PegwoodItem::kSlideSpeed, 1e-4f);
}

TEST_F(KebabGrill, LeavingMidWayStillHandsTheThreadedPiecesToTheBag) {
  KebabViewComponent* view = OpenKebab(10);
  for (int n = 0; n < 3; ++n) Thread(view, 0, SkewerPoint(view));
  ASSERT_TRUE(TapBack(UIType::KebabView));
  Seconds(0.6f);
  AnswerPopup(true);
  Seconds(0.5f);
  EXPECT_EQ(BagSkewers().size(), 3u);
  // Three pieces do not fill a skewer, so the partly filled one must be stored under key 0.
  EXPECT_EQ(bag().PegwoodItmeDataDic().at(0).size(), 3u);
}

// ---- the grill ----

class Grill : public KebabGrill {
 protected:
  // Skewers in the bag as a kebab step leaves them: skewer k holds sprites of `ids`.
  std::vector<std::vector<const Sprite*>> StoreSkewers(const std::vector<int>& ids) {
    std::vector<std::vector<const Sprite*>> sticks(5);
    // Each skewer starts one id later than the one before: with three ids, skewer 1 holds ids 1,
    // 2, 0, 1, 2. With a single id all skewers look alike, which suits tests that ignore the
    // pictures.
    for (int k = 0; k < 5; ++k)
      for (int p = 0; p < 5; ++p) sticks[k].push_back(ToolkitSprites::ChopFoodItem(ids[(k + p) % ids.size()]));
    bag().AddUserPegwoodData(sticks);
    return sticks;
  }
  BarbecueViewComponent* OpenGrill(int dish) {
    auto* view = static_cast<BarbecueViewComponent*>(OpenStep(UIType::BarbecueView, dish, 5, StepsOf(dish, 5)));
    // The bar's seconds are counted from here; the extra 0.05 s keeps later readings off the exact
    // moment of a step.
    Seconds(BarbecueViewComponent::kEnterDelay + 0.05f);
    return view;
  }
  float Bar(BarbecueViewComponent* v) { return v->slider_Progess->value(); }
  Vec2 GrillPoint(BarbecueViewComponent* v, float dx) {
    return ToDesign(v->grillComponent->gameObject()->position()) + Vec2{dx, 0};
  }
  // Drags `item` across the grill and back again for `seconds`, as a shaking or brushing hand.
  void WorkOverGrill(BarbecueViewComponent* v, GameObject* item, float seconds) {
    auto& events = game->engine().events();
    Vec2 at = ToDesign(item->position());
    events.PointerDown(at);
    Frames(1);
    const int frames = static_cast<int>(seconds * 60);
    for (int f = 0; f < frames; ++f) {
      const float t = static_cast<float>(f) / 60;
      // The first 30 frames carry the item to the grill's centre, then it swings up to 240 units
      // to either side. The approach counts toward `seconds`, so 3.2 s leaves 2.7 s of work over
      // the grill.
      Vec2 target = f < 30 ? Vec2::Lerp(at, GrillPoint(v, 0), (f + 1) / 30.0f)
                           : GrillPoint(v, 240 * std::sin(t * 2.5f));
      events.PointerMove(target);
      Frames(1);
    }
    events.PointerUp(GrillPoint(v, 0));
    Frames(1);
  }
};

TEST_F(Grill, TheGrillShowsExactlyTheSkewersOfTheBag) {
  const auto sticks = StoreSkewers({10066, 10048, 10050});
  BarbecueViewComponent* view = OpenGrill(10);
  for (int k = 0; k < 5; ++k) {
    // Skewers are looked up by place, since turning reorders the places.
    PegwoodItem* skewer = view->grillComponent->PegwoodOn(view->grillComponent->transItems[k]);
    ASSERT_TRUE(skewer);
    EXPECT_EQ(skewer->ItemSprites(), sticks[k]);
    // The pictures on screen are checked too, not just the skewer's own list.
    for (int p = 0; p < 5; ++p) EXPECT_EQ(skewer->pwgwoodItems[p]->sprite(), sticks[k][p]);
  }
}

TEST_F(Grill, SeasoningAtItsBarValueThenSauceThenTheEndAt100) {
  StoreSkewers({10066});
  BarbecueViewComponent* view = OpenGrill(10);  // three seasonings at 25, sauce at 55
  EXPECT_EQ(Bar(view), 0);
  Seconds(4.5f);
  // The bar gains 5 each second, so 4.5 s gives four steps and it reaches 25 at 5 s.
  EXPECT_EQ(Bar(view), 20);
  RunUntil([&] { return view->Offered<Three_RelishDishItem>() != nullptr; }, 3);
  ASSERT_TRUE(view->Offered<Three_RelishDishItem>());
  EXPECT_EQ(Bar(view), 25);
  Seconds(3);
  EXPECT_EQ(Bar(view), 25) << "the bar waits for the seasoning";
  // A swipe while seasoning turns nothing.
  const auto order = view->grillComponent->transItems;
  Swipe(GrillPoint(view, -200), GrillPoint(view, 200));
  Seconds(0.2f);
  EXPECT_FALSE(view->grillComponent->TweenInPlay);
  EXPECT_EQ(view->grillComponent->transItems, order);
  for (int jar = 0; jar < 3 && view->Offered<Three_RelishDishItem>(); ++jar) {
    // Ends either when a jar can be dragged or when the tray has gone, so the tray must be looked
    // up again before its dishes are used.
    RunUntil([&] {
      if (!view->Offered<Three_RelishDishItem>()) return true;
      for (DropRelishDishItem* d : view->Offered<Three_RelishDishItem>()->dishes())
        if (d->CanDrop && d->gameObject()->activeInHierarchy()) return true;
      return false;
    }, 3);
    if (!view->Offered<Three_RelishDishItem>()) break;
    for (DropRelishDishItem* d : view->Offered<Three_RelishDishItem>()->dishes())
      if (d->CanDrop && d->gameObject()->activeInHierarchy()) {
        WorkOverGrill(view, d->gameObject(), 3.2f);
        // One jar per pass: working it takes seconds, and the tray may change or go meanwhile.
        break;
      }
    Seconds(1.5f);
  }
  RunUntil([&] { return !view->Pause; }, 3);
  EXPECT_FALSE(view->Pause);
  PegwoodItem* skewer = view->grillComponent->PegwoodOn(view->grillComponent->transItems[0]);
  EXPECT_EQ(skewer->pwgwoodItems[0]->color, BarbecueViewComponent::kSeasonedColor);
  // From 25 to 55 is six steps, about 6 s, so 8 s is enough.
  RunUntil([&] { return view->Offered<FoodType_Six>() != nullptr; }, 8);
  ASSERT_TRUE(view->Offered<FoodType_Six>());
  EXPECT_EQ(Bar(view), 55);
  Seconds(1);
  WorkOverGrill(view, view->Offered<FoodType_Six>()->dropBabecueBrush->gameObject(), 3.5f);
  RunUntil([&] { return !view->Pause; }, 3);
  EXPECT_FALSE(view->Pause) << "the brushing is done";
  int sauced = 0;
  for (GameObject* place : view->grillComponent->transItems)
    sauced += view->grillComponent->PegwoodOn(place)->pwgwoodItems[2]->color == BarbecueViewComponent::kSauceColor;
  // One sauced skewer is enough, as the brush's path need not reach all five.
  EXPECT_GE(sauced, 1);
  RunUntil([&] { return !view->InShow(); }, 12);
  EXPECT_FALSE(view->InShow());
  EXPECT_EQ(Bar(view), 0) << "closed and reset";
}

TEST_F(Grill, WithoutRecordsTheBarRunsTo100InTwentySeconds) {
  StoreSkewers({10066});
  // Opened with no records, so nothing stops the bar; OpenGrill would pass the dish's own.
  BarbecueViewComponent* view = static_cast<BarbecueViewComponent*>(OpenStep(UIType::BarbecueView, 10, 5, {}));
  Seconds(BarbecueViewComponent::kEnterDelay + 0.05f);
  Seconds(19.5f);
  EXPECT_TRUE(view->InShow());
  // 19.5 s gives 19 whole steps of 5; the twentieth comes within the next 0.6 s.
  EXPECT_EQ(Bar(view), 95);
  Seconds(0.6f);
  EXPECT_EQ(Bar(view), 100);
  RunUntil([&] { return !view->InShow(); }, 3);
  EXPECT_FALSE(view->InShow());
}

TEST_F(Grill, ALeftTurnBringsTheLastTwoToTheStartAndARightTurnTheFirstTwoToTheEnd) {
  StoreSkewers({10066});
  BarbecueViewComponent* view = static_cast<BarbecueViewComponent*>(OpenStep(UIType::BarbecueView, 10, 5, {}));
  Seconds(BarbecueViewComponent::kEnterDelay + 0.05f);
  GrillComponent* grill = view->grillComponent;
  // A copy, because the turn reorders the grill's own list.
  const auto p = grill->transItems;
  Swipe(GrillPoint(view, 200), GrillPoint(view, -200));
  EXPECT_TRUE(grill->TweenInPlay);
  Seconds(3.7f);
  EXPECT_FALSE(grill->TweenInPlay);
  EXPECT_EQ(grill->transItems, (std::vector<GameObject*>{p[3], p[4], p[0], p[1], p[2]}));
  // The places must also stand where their new index says, not just be listed in that order.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(grill->transItems[i]->localPosition().x, grill->chcaePos_X[i], 0.5f);
  Swipe(GrillPoint(view, -200), GrillPoint(view, 200));
  Seconds(3.7f);
  // The right turn moves the first two, p[3] and p[4], to the end, which undoes the left turn.
  EXPECT_EQ(grill->transItems, (std::vector<GameObject*>{p[0], p[1], p[2], p[3], p[4]}));
}

TEST_F(Grill, ReachingTheEndDuringATurnEndsOnlyAfterTheTurn) {
  StoreSkewers({10066});
  BarbecueViewComponent* view = static_cast<BarbecueViewComponent*>(OpenStep(UIType::BarbecueView, 10, 5, {}));
  Seconds(BarbecueViewComponent::kEnterDelay + 0.05f);
  // The bar stands at 90 here, so 100 comes about 1.5 s later, while the turn started next is
  // still running.
  Seconds(18.5f);
  Swipe(GrillPoint(view, -200), GrillPoint(view, 200));
  ASSERT_TRUE(view->grillComponent->TweenInPlay);
  RunUntil([&] { return Bar(view) >= 100; }, 3);
  ASSERT_TRUE(view->finsh);
  EXPECT_TRUE(view->grillComponent->TweenInPlay);
  // Long enough for the step to have closed if the turn did not hold it open.
  Seconds(1.2f);
  EXPECT_TRUE(view->InShow()) << "the turn is still running";
  RunUntil([&] { return !view->grillComponent->TweenInPlay; }, 4);
  RunUntil([&] { return !view->InShow(); }, 3);
  EXPECT_FALSE(view->InShow());
}

}  // namespace
}  // namespace lp::test
