/*
 * Plays relish dishes on the five-dish and the three-dish tray with simulated drags. Serve takes a
 * tray from the pool, connects the pour event, hands over the records and waits for the tray to
 * slide in; only then are dish positions read and drags started. A shaken dish (isKeli) counts
 * time while it is held, whereas a liquid pours by itself after the release if it has passed the
 * target. Each pour is noted in `poured`, and the tray's own finish event, which the tests connect
 * themselves, comes after the last dish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/toolkit/DropRelishDishItem.h"
#include "cooking/toolkit/Five_RelishDishItem.h"
#include "cooking/toolkit/Three_RelishDishItem.h"
#include "cooking/toolkit/ToolkitItemFixture.h"
#include "engine/scene/GameObject.h"
#include "shell/SoundId.h"
#include "shell/UIType.h"

namespace lp {
namespace {

using test::Record;

// Food without an effect name: a liquid dish of it pours at once after its tilt.
constexpr int kPlainLiquid = 10009;
// Served as a shaken dish, while the dressing and the soy below are liquids that pour on their
// own.
constexpr int kSalt = 30003;
constexpr int kDressing = 20001;
constexpr int kSoy = 20002;

class RelishDishTest : public test::ToolkitItemFixture {
 protected:
  void SetUp() override {
    ToolkitItemFixture::SetUp();
    start = AddImage("RelishDishInitPos", panel, {-400, -560}, {10, 10}, "Untagged", false);
    stay = AddImage("RelishStay", panel, {180, 140}, {10, 10}, "Untagged", false);
  }

  template <typename Holder>
  Holder* Serve(const std::string& path, const std::vector<StepData>& records) {
    auto* holder = Take<Holder>(path);
    EXPECT_NE(holder, nullptr);
    // Connected before SetData so that no pour can be missed. The finish event is left to the
    // tests because its name differs: Event_StepFinsh on the five-dish tray, Event_Finsh on the
    // three-dish one.
    holder->Event_EffectFinsh = [this](const StepData& s) { poured.push_back(s.StepFoodId); };
    holder->SetData(records, {-330, -220, 0}, target->position(), "Pot", stay, start, panel);
    Seconds(1.0f);
    return holder;
  }

  // Drags the dish onto the target and lets go; waits until it has flown away.
  void Use(DropRelishDishItem* dish) {
    Drag(ScreenOf(dish->gameObject()), ScreenOf(target));
    Seconds(2.6f);
  }

  // Lists the foods in tray order and skips hidden dishes, which are those without a record in
  // this load and those already used.
  std::vector<int> ShownFoods(const RelishDishHolder* holder) const {
    std::vector<int> out;
    for (auto* dish : holder->dishes())
      if (dish->gameObject()->activeSelf()) out.push_back(dish->currentStepData.StepFoodId);
    return out;
  }

  GameObject *start = nullptr, *stay = nullptr;
  std::vector<int> poured;
  int finished = 0;
};

TEST_F(RelishDishTest, ShakingTimeCarriesOverToTheNextDrag) {
  auto* holder = Serve<Five_RelishDishItem>(UIItemType::Five_RelishDish, {Record(kSalt, 2)});
  holder->Event_StepFinsh = [this] { ++finished; };
  DropRelishDishItem* dish = holder->relistItems[0];
  ASSERT_TRUE(dish->isKeli);
  const Vec2 home = ScreenOf(dish->gameObject());
  // The tilt takes 0.8 s, then 1.5 s of shaking.
  PressMoveWiggle(home, ScreenOf(target), 48 + 90);
  Release(ScreenOf(target));
  // Of the 138 frames held, 48 go into the 0.8 s tilt and do not count; the other 90 are the 1.5 s
  // seen here.
  EXPECT_NEAR(dish->timer, 1.5f, 0.1f);
  Seconds(1.0f);
  EXPECT_TRUE(dish->gameObject()->activeSelf());
  EXPECT_NEAR(ScreenOf(dish->gameObject()).x, home.x, 1.0f);  // back on the tray
  EXPECT_NEAR(dish->timer, 1.5f, 0.1f);

  // The dish turned upright on its way back, so the second drag pays for the tilt again: 48
  // frames, then 18 that count. The total becomes 1.5 + 0.3 = 1.8 s, still short, and the next 18
  // frames bring it to 2.1 s, which is enough.
  PressMoveWiggle(home, ScreenOf(target), 48 + 18);
  EXPECT_TRUE(dish->CanDrop) << "0.3 s more is not enough";
  Wiggle(ScreenOf(target), 18);
  EXPECT_FALSE(dish->CanDrop) << "done during the second drag";
  Release(ScreenOf(target));
  Seconds(3.2f);  // turns back, flies off, the tray slides out
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(holder->gameObject()->activeSelf());
}

TEST_F(RelishDishTest, ShakingCountsOnlyOnceTheFingerHasPassedTheTarget) {
  auto* holder = Serve<Five_RelishDishItem>(UIItemType::Five_RelishDish, {Record(kSalt, 2)});
  DropRelishDishItem* dish = holder->relistItems[0];
  const Vec2 home = ScreenOf(dish->gameObject());
  const Vec2 aside = home + Vec2{0, -150};
  // Two seconds held beside the target, well beyond the length of a tilt, so a timer running
  // without the target would be noticed.
  PressMoveWiggle(home, aside, 120);
  EXPECT_FLOAT_EQ(dish->timer, 0.0f) << "never over the target";
  for (int i = 1; i <= 5; ++i) MoveTo(Vec2::Lerp(aside, ScreenOf(target), i / 5.0f));
  for (int i = 1; i <= 5; ++i) MoveTo(Vec2::Lerp(ScreenOf(target), aside, i / 5.0f));
  // The tilt uses up 48 frames after the pass and the remaining 30 count as 0.5 s. The few frames
  // spent on the way back fit into the 0.1 s tolerance, which is 6 frames.
  Wiggle(aside, 48 + 30);
  EXPECT_NEAR(dish->timer, 0.5f, 0.1f) << "counts off the target once it has been over it";
  Release(aside);
}

struct PourCase {
  int food;
  int sound;
};

class LiquidPourTest : public RelishDishTest, public ::testing::WithParamInterface<PourCase> {};

TEST_P(LiquidPourTest, PassingOverTheTargetOnceIsEnoughToPourWithItsSound) {
  const PourCase c = GetParam();
  auto* holder = Serve<Five_RelishDishItem>(UIItemType::Five_RelishDish, {Record(c.food, 2)});
  holder->Event_StepFinsh = [this] { ++finished; };
  DropRelishDishItem* dish = holder->relistItems[0];
  ASSERT_FALSE(dish->isKeli);
  // The release happens 320 to the left of the target, so only the earlier pass can have triggered
  // the pour.
  const Vec2 aside = ScreenOf(target) + Vec2{-320, 0};
  Press(ScreenOf(dish->gameObject()));
  // The dish follows the finger, so the start point is read afresh at each step and the steps are
  // uneven. The last one has i / 6 = 1 and lands exactly on the target.
  for (int i = 1; i <= 6; ++i) MoveTo(Vec2::Lerp(ScreenOf(dish->gameObject()), ScreenOf(target), i / 6.0f));
  for (int i = 1; i <= 6; ++i) MoveTo(Vec2::Lerp(ScreenOf(target), aside, i / 6.0f));
  Release(aside);
  Seconds(0.9f);
  EXPECT_NEAR(dish->gameObject()->position().x, stay->position().x, 1e-3) << "poured at the pouring place";
  EXPECT_TRUE(RelishPlays(c.sound));
  EXPECT_NE(dish->effect, nullptr);
  // The pour is reported first and the tray finishes later, once the dish has left, so the two are
  // waited for separately.
  Seconds(3.6f);
  EXPECT_EQ(poured, std::vector<int>{c.food});
  Seconds(2.2f);
  EXPECT_EQ(finished, 1);
}

INSTANTIATE_TEST_SUITE_P(Relish, LiquidPourTest,
                         ::testing::Values(PourCase{kDressing, DropRelishDishItem::kDressingSound},
                                           PourCase{kSoy, SoundId::PourLiquid}));

TEST_F(RelishDishTest, ALiquidReleasedWithoutPassingTheTargetGoesBack) {
  auto* holder = Serve<Five_RelishDishItem>(UIItemType::Five_RelishDish, {Record(kSoy, 2)});
  DropRelishDishItem* dish = holder->relistItems[0];
  const Vec2 home = ScreenOf(dish->gameObject());
  // The drag ends 200 below the tray, away from the target. The dish must return and stay
  // draggable, so the player can try again.
  Drag(home, home + Vec2{0, -200});
  Seconds(0.6f);
  EXPECT_TRUE(dish->CanDrop);
  EXPECT_NEAR(ScreenOf(dish->gameObject()).y, home.y, 1.0f);
  EXPECT_TRUE(poured.empty());
}

TEST_F(RelishDishTest, FiveDishTrayShowsItsRecordsAndFinishesAfterThem) {
  auto* holder = Serve<Five_RelishDishItem>(UIItemType::Five_RelishDish,
                                            {Record(kPlainLiquid, 2), Record(kPlainLiquid + 3, 2)});
  holder->Event_StepFinsh = [this] { ++finished; };
  // Two records fill two dishes, and the rest of the five stay hidden.
  EXPECT_EQ(ShownFoods(holder), (std::vector<int>{kPlainLiquid, kPlainLiquid + 3}));
  Use(holder->relistItems[0]);
  EXPECT_EQ(finished, 0);
  Use(holder->relistItems[1]);
  Seconds(1.0f);
  EXPECT_EQ(finished, 1);
}

// The tray takes up to three records at a time in table order. Five records starting at 10009 give
// the loads {10009, 10010, 10011} and {10012, 10013}; seven give 3, 3 and 1.
struct RefillCase {
  int records;
  std::vector<std::vector<int>> loads;  // the foods shown on each visit of the tray
};

class RefillTest : public RelishDishTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(RefillTest, ThreeDishTrayComesBackWithTheNextRecords) {
  const RefillCase c = GetParam();
  std::vector<StepData> records;
  for (int i = 0; i < c.records; ++i) records.push_back(Record(kPlainLiquid + i, 2));
  auto* holder = Serve<Three_RelishDishItem>(UIItemType::Three_RelishDish, records);
  holder->Event_Finsh = [this] { ++finished; };
  for (const auto& load : c.loads) {
    ASSERT_EQ(ShownFoods(holder), load);
    for (size_t i = 0; i < load.size(); ++i) {
      // Checked before each dish, including the first of a new load, so a tray that finishes when
      // it merely runs empty between loads is caught.
      EXPECT_EQ(finished, 0);
      Use(holder->relisDishItems[i]);
    }
    Seconds(1.2f);  // out and in again
  }
  EXPECT_EQ(finished, 1);
  // Each record has to be poured once, with none lost or repeated at a refill.
  EXPECT_EQ(static_cast<int>(poured.size()), c.records);
}

INSTANTIATE_TEST_SUITE_P(
    Relish, RefillTest,
    ::testing::Values(RefillCase{5, {{10009, 10010, 10011}, {10012, 10013}}},
                      RefillCase{7, {{10009, 10010, 10011}, {10012, 10013, 10014}, {10015}}}));

}  // namespace
}  // namespace lp
