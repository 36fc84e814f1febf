// The noodle press through real input: the dough dragged from its plate into
// the barrel, the press's button tapped; noodles come out in one press, any
// other paste in portions (four, or its record's Num) that land on the plate
// under the press, and the step ends after the star.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/stove/NoodlePress.h"
#include "cooking/stove/PressureNoodleViewComponent.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/StepViewFixture.h"

namespace lp::test {
namespace {

constexpr int kPressKind = 11;

class PressureNoodleTest : public StepViewFixture {
 protected:
  PressureNoodleViewComponent* Open(int dish) {
    view = OpenStepView<PressureNoodleViewComponent>(UIType::PressureNoodleView, ArgsOf(dish, kPressKind));
    return view;
  }
  NoodlePress& press() { return *view->noodlePress; }
  DropPlateFoodItem& dough() { return *view->dropPlateFoodItem; }
  Vec2 At(const GameObject* o) { return ToDesign(o->position()); }
  Vec2 Barrel() { return At(press().img_FoodItem->gameObject()); }
  void TapButton() { Tap(At(press().btn_Unlock->gameObject())); }
  // Waits for the plate, then drags the dough to `to`, checking the barrel's
  // outline shows while the dough is held.
  void DragDoughTo(Vec2 to) {
    ASSERT_TRUE(RunUntil([&] { return dough().canDrop; }, 5));
    auto& events = game->engine().events();
    const Vec2 from = At(dough().gameObject());
    events.PointerDown(from);
    Frames(1);
    for (int k = 1; k <= 10; ++k) {
      events.PointerMove(Vec2::Lerp(from, to, k / 10.0f));
      Frames(1);
    }
    EXPECT_TRUE(press().trans_Tips->activeSelf()) << "the barrel is outlined while the dough is held";
    events.PointerUp(to);
    Frames(1);
    EXPECT_FALSE(press().trans_Tips->activeSelf()) << "and not once it is let go";
  }
  // Writes a picture when LP_NOODLE_SHOTS names a folder (for looking at, not asserting).
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("LP_NOODLE_SHOTS")) game->engine().Screenshot(std::string(dir) + "/" + name);
  }
  bool Finished() { return !view->StepRunning() && !ui().IsShown(UIType::PressureNoodleView); }
  PressureNoodleViewComponent* view = nullptr;
};

TEST_F(PressureNoodleTest, DoughDroppedBesideThePressGoesBackToItsPlate) {
  Open(12);
  DragDoughTo(At(view->gameObject()->Find("Red_Bg/Pos_PlateTarget")) + Vec2{0, -200});
  Seconds(0.5f);
  EXPECT_TRUE(dough().gameObject()->activeInHierarchy());
  EXPECT_EQ(dough().gameObject()->localPosition(), dough().self_InitPos);
  EXPECT_FALSE(press().img_FoodItem->gameObject()->activeSelf()) << "the barrel stays empty";
  EXPECT_FALSE(press().CanCreate());
  TapButton();
  Seconds(1);
  EXPECT_EQ(press().img_FoodItem->gameObject()->localPosition(), press().pos_FoodItemInit)
      << "the button presses nothing while the barrel is empty";
}

TEST_F(PressureNoodleTest, NoodlesComeOutInOnePressAndTheStepEndsWhenTheyAreDone) {
  Open(12);
  EXPECT_FALSE(dough().canDrop) << "the plate comes after the pause";
  DragDoughTo(Barrel());
  Image* inBarrel = press().img_FoodItem;
  ASSERT_TRUE(inBarrel->gameObject()->activeSelf());
  EXPECT_EQ(inBarrel->sprite(), ToolkitSprites::ChopFoodItem(10074)) << "the dough shows in the barrel";
  EXPECT_TRUE(press().IsNoodles());
  EXPECT_TRUE(press().CanCreate());
  ASSERT_NE(press().noodle_Object, nullptr);
  EXPECT_FALSE(press().noodle_Object->activeSelf()) << "the noodles wait for the press";
  Seconds(1);
  Shot("noodle_ready.png");

  const float top = inBarrel->gameObject()->localPosition().y;
  TapButton();
  EXPECT_FALSE(press().CanCreate());
  EXPECT_TRUE(press().noodle_Object->activeSelf());
  Seconds(1);
  TapButton();  // a second press changes nothing
  Shot("noodle_pressing.png");
  const float midway = inBarrel->gameObject()->localPosition().y;
  EXPECT_LT(midway, top - 5) << "the dough sinks as it is pressed";
  EXPECT_GT(midway, top - NoodlePress::kNoodleDrop + 5) << "over two seconds";
  Seconds(1.1f);
  EXPECT_NEAR(inBarrel->gameObject()->localPosition().y, top - NoodlePress::kNoodleDrop, 0.01f);
  EXPECT_TRUE(view->StepRunning()) << "the noodles run at half speed, longer than the dough's move";
  EXPECT_TRUE(press().noodleItemList.empty()) << "noodles are no portions";
  ASSERT_TRUE(RunUntil([&] { return Finished(); }, 8));
}

// The portions a paste makes: four unless its record's Num asks for another
// count (the cookie dough asks for five, one for each cookie the oven bakes).
struct PortionCase {
  int num;       // the record's Num
  int portions;  // what lands on the plate
};
void PrintTo(const PortionCase& c, std::ostream* os) { *os << "Num " << c.num << " -> " << c.portions; }

class PressurePortions : public PressureNoodleTest, public ::testing::WithParamInterface<PortionCase> {};

TEST_P(PressurePortions, OtherPastesComeOutInTheirPortionsOnePerPress) {
  const PortionCase& c = GetParam();
  StepViewArgs args = ArgsOf(19, kPressKind);
  ASSERT_FALSE(args.steps.empty());
  args.steps.front().Num = c.num;
  view = OpenStepView<PressureNoodleViewComponent>(UIType::PressureNoodleView, args);
  DragDoughTo(Barrel());
  EXPECT_FALSE(press().IsNoodles());
  EXPECT_EQ(press().noodle_Object, nullptr);
  EXPECT_EQ(press().limitCount, c.portions);
  const float top = press().img_FoodItem->gameObject()->localPosition().y;
  const Vec2 plate = press().trans_FillPlate->size();
  for (int portion = 1; portion <= c.portions; ++portion) {
    ASSERT_TRUE(RunUntil([&] { return press().CanCreate(); }, 5)) << "portion " << portion;
    TapButton();
    Seconds(0.6f);
    TapButton();  // while the portion is on its way the button does nothing
    ASSERT_TRUE(RunUntil([&] { return static_cast<int>(press().noodleItemList.size()) == portion; }, 3));
    if (portion == 2) Shot("cookie_portions.png");
    GameObject* landed = press().noodleItemList.back();
    EXPECT_EQ(landed->parent(), press().trans_FillPlate);
    EXPECT_EQ(landed->GetComponent<Image>()->sprite(), ToolkitSprites::ChopFoodItem(10125));
    EXPECT_NEAR(landed->localScale().x, NoodlePress::kPortionScale, 1e-3f);
    EXPECT_LE(std::fabs(landed->localPosition().x), 0.1f * plate.x);
    EXPECT_LE(std::fabs(landed->localPosition().y), 0.1f * plate.y);
    EXPECT_NEAR(press().img_FoodItem->gameObject()->localPosition().y, top - NoodlePress::kPortionDrop * portion, 0.01f);
  }
  if (c.portions == 5) Shot("cookie_pressed.png");
  EXPECT_FALSE(press().CanCreate()) << "a full plate takes no more";
  ASSERT_TRUE(RunUntil([&] { return Finished(); }, 4));
  EXPECT_EQ(static_cast<int>(press().noodleItemList.size()), 0) << "the plate is cleared when the view closes";
}

INSTANTIATE_TEST_SUITE_P(Counts, PressurePortions,
                         ::testing::Values(PortionCase{0, 4},    // no count given: four
                                           PortionCase{5, 5},    // the cookie dough as shipped
                                           PortionCase{-2, 4},   // a count below one: four
                                           PortionCase{12, 5}));  // more than the dough gives: its most

// A second opening starts clean: an empty barrel and plate, whatever the first left.
TEST_F(PressureNoodleTest, ASecondOpeningStartsWithAnEmptyPressAndPlate) {
  Open(19);
  DragDoughTo(Barrel());
  TapButton();
  ASSERT_TRUE(RunUntil([&] { return press().noodleItemList.size() == 1; }, 3));
  TapButton();
  Seconds(0.5f);
  ASSERT_TRUE(TapBack(UIType::PressureNoodleView));
  Seconds(0.6f);
  AnswerPopup(true);
  ASSERT_TRUE(RunUntil([&] { return !view->StepRunning(); }, 5));
  Seconds(2);
  Open(12);
  EXPECT_TRUE(press().noodleItemList.empty());
  EXPECT_FALSE(press().img_FoodItem->gameObject()->activeSelf());
  EXPECT_FALSE(press().CanCreate());
  EXPECT_EQ(press().trans_FillPlate->childCount(), 2) << "only the plate's own markers";
}

struct BotCase {
  int dish;
};
void PrintTo(const BotCase& c, std::ostream* os) { *os << "dish " << c.dish; }

class PressureNoodleBot : public PressureNoodleTest, public ::testing::WithParamInterface<BotCase> {};

TEST_P(PressureNoodleBot, TheBotPressesTheDoughThroughTouches) {
  Open(GetParam().dish);
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 3);
  const bool done = RunUntil(
      [&] {
        bot.Tick(1 / 60.0f);
        return Finished();
      },
      40);
  EXPECT_TRUE(done);
}

INSTANTIATE_TEST_SUITE_P(Doughs, PressureNoodleBot, ::testing::Values(BotCase{12}, BotCase{19}));

}  // namespace
}  // namespace lp::test
