// The freezer: the tray swiped up into it, the crank turned about its centre
// with the needle following only clockwise turning, the food shown as ice or
// in its pot, and the step's end after five full turns; all through the
// pointer on the real event system at 1/60 s frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/pot/FreezerHandle.h"
#include "cooking/pot/FrozenViewComponent.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/ui/Image.h"
#include "support/StepViewFixture.h"

namespace lp::test {
namespace {

constexpr int kFrozen = 12;

class FreezerTest : public StepViewFixture {
 protected:
  FrozenViewComponent* Open(int dish) {
    view = OpenStepView<FrozenViewComponent>(UIType::FrozenView, ArgsOf(dish, kFrozen));
    return view;
  }
  Vec2 At(const GameObject* o) { return ToDesign(o->position()); }
  Vec2 Crank() { return At(view->trans_Handle); }
  // The point `degrees` counter-clockwise from the right of the crank's centre
  // (design pixels run downward).
  Vec2 Around(float degrees, float reach = 110) {
    const float r = degrees * 3.14159265f / 180;
    return Crank() + Vec2{std::cos(r), -std::sin(r)} * reach;
  }
  // One press that turns `degrees` (negative clockwise) about the crank, in steps of 10 degrees.
  void Turn(float fromDegrees, float degrees) {
    auto& events = game->engine().events();
    events.PointerDown(Around(fromDegrees));
    Frames(1);
    const int steps = static_cast<int>(std::fabs(degrees) / 10);
    for (int k = 1; k <= steps; ++k) {
      events.PointerMove(Around(fromDegrees + degrees * k / steps));
      Frames(1);
    }
    events.PointerUp(Around(fromDegrees + degrees));
    Frames(1);
  }
  void SwipeTrayIn() {
    ASSERT_TRUE(RunUntil([&] { return view->tipsTrayShow(); }, 5));
    const Vec2 tray = At(view->trans_Tray);
    Swipe(tray, tray - Vec2{0, 200});  // up the screen
    ASSERT_TRUE(RunUntil([&] { return view->canDropHandle; }, 3));
  }
  float Needle() { return view->handle->NeedleRotation(); }
  // Pictures at the freezer's moments, for looking at (LP_POT_SHOTS names a folder).
  void Shoot(const std::string& moment, bool now) {
    const char* dir = std::getenv("LP_POT_SHOTS");
    if (dir && now && shot_.insert(moment).second)
      game->engine().Screenshot(std::string(dir) + "/freezer" + std::to_string(view->stepArgs().dish.Id) + "_" + moment + ".png");
  }
  std::set<std::string> shot_;
  FrozenViewComponent* view = nullptr;
};

TEST_F(FreezerTest, ADownwardSwipeDoesNothingAndAnUpwardOneMovesTheTrayInOnce) {
  Open(13);
  ASSERT_TRUE(RunUntil([&] { return view->tipsTrayShow(); }, 5));
  const Vec3 open = view->trans_Tray->localPosition();
  const Vec2 tray = At(view->trans_Tray);
  Swipe(tray, tray + Vec2{0, 120});  // down the screen
  Seconds(1.5f);
  EXPECT_EQ(view->trans_Tray->localPosition(), open);
  EXPECT_TRUE(view->tipsTrayShow());
  Swipe(tray, tray - Vec2{0, 200});
  EXPECT_FALSE(view->tipsTrayShow());
  Seconds(FrozenViewComponent::kMoveSeconds + 0.05f);
  EXPECT_EQ(view->trans_Tray->localPosition(), view->vec_TrayClosePos);
  EXPECT_NEAR(view->trans_Tray->localScale().x, FrozenViewComponent::size_TrayCloseSize, 1e-3f);
  EXPECT_FALSE(view->canDropHandle) << "the door closes first";
  Seconds(FrozenViewComponent::kMoveSeconds + 0.05f);
  EXPECT_EQ(view->trans_Door->localPosition(), view->vec_DoorClosePos);
  EXPECT_TRUE(view->canDropHandle);
  EXPECT_TRUE(view->TipsHandleShow());
  Swipe(At(view->trans_Tray), At(view->trans_Tray) - Vec2{0, 200});  // a second swipe moves nothing
  EXPECT_EQ(view->trans_Tray->localPosition(), view->vec_TrayClosePos);
}

TEST_F(FreezerTest, CounterClockwiseTurnsTheCrankBackButNeverTheNeedle) {
  Open(13);
  SwipeTrayIn();
  Turn(90, -180);
  EXPECT_FALSE(view->TipsHandleShow());
  const float needle = Needle();
  EXPECT_NEAR(needle, -18, 0.5f);  // 180 degrees of crank move the needle 18
  EXPECT_NEAR(view->handle->HandleRotation(), -180, 0.5f);
  Turn(-90, 270);  // back the other way
  EXPECT_NEAR(Needle(), needle, 1e-3f);
  EXPECT_NEAR(view->handle->HandleRotation(), 90, 0.5f);
}

struct Strokes {
  int presses;
  float degreesEach;
};

// Exactly 1800 degrees of clockwise turning, in any number of presses, freezes the food.
class FreezerStrokes : public FreezerTest, public ::testing::WithParamInterface<Strokes> {};

TEST_P(FreezerStrokes, FiveFullTurnsFreezeTheFoodAndEndTheStep) {
  Open(13);
  SwipeTrayIn();
  const Strokes s = GetParam();
  float at = 90;
  for (int i = 0; i < s.presses - 1; ++i) {
    Turn(at, -s.degreesEach);
    at -= s.degreesEach;
  }
  Turn(at, -(s.degreesEach - 10));
  EXPECT_FALSE(view->finsh) << "10 degrees short";
  EXPECT_NEAR(Needle(), -179, 0.5f);
  Turn(at - s.degreesEach + 10, -10);
  EXPECT_TRUE(view->finsh);
  EXPECT_NEAR(Needle(), -180, 1e-3f);
  const int endId = ReadExcelHelper::Instacne->GetStepEndDataById(1312)->EndId;
  EXPECT_EQ(view->img_PotFoodItem->sprite(), ToolkitSprites::ChopFoodItem(endId));
  ASSERT_TRUE(RunUntil([&] { return !view->StepRunning(); }, 6));
  EXPECT_EQ(view->trans_Tray->localPosition(), view->vec_TrayOpenPos);
  EXPECT_FALSE(ui().IsShown(UIType::FrozenView));
}

INSTANTIATE_TEST_SUITE_P(Freezer, FreezerStrokes, ::testing::Values(Strokes{1, 1800}, Strokes{5, 360}, Strokes{20, 90}),
                         [](const auto& info) { return std::to_string(info.param.presses) + "Presses"; });

struct Look {
  int dish;
  bool ice;
};

// A food whose record shows ice (10202) stands as ice, any other in its pot; the bot finishes both.
class FreezerLooks : public FreezerTest, public ::testing::WithParamInterface<Look> {};

TEST_P(FreezerLooks, TheFoodIsShownAsIceOrInItsPotAndTheBotFreezesIt) {
  Open(GetParam().dish);
  EXPECT_EQ(view->showIce(), GetParam().ice);
  EXPECT_EQ(view->potObject->activeSelf(), !GetParam().ice);
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 3);
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!view->StepRunning()) return true;
        bot.Tick(1 / 60.0f);
        Shoot("waiting", view->tipsTrayShow());
        Shoot("turning", view->handle->NeedleRotation() < -90);
        return false;
      },
      60));
  const int endId = ReadExcelHelper::Instacne->GetStepEndDataById(GetParam().dish * 100 + kFrozen)->EndId;
  Image* shown = GetParam().ice ? view->img_Ice_FoodItem : view->img_PotFoodItem;
  EXPECT_EQ(shown->sprite(), ToolkitSprites::ChopFoodItem(endId));
}

INSTANTIATE_TEST_SUITE_P(Freezer, FreezerLooks, ::testing::Values(Look{13, false}, Look{14, true}),
                         [](const auto& info) { return "Dish" + std::to_string(info.param.dish); });

}  // namespace
}  // namespace lp::test
