// The cooking pot: the fire, the bar that stops at each group until the lid is
// lifted, the ingredients, stirring with the spoon, the water's tints, the
// finished look and the last lift of the lid, all through taps and drags on the
// real event system at 1/60 s frames; and every pot dish played by the bot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/pot/CookPotItem.h"
#include "cooking/pot/CookViewComponent.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/DropStirTool.h"
#include "cooking/toolkit/Five_RelishDishItem.h"
#include "cooking/toolkit/PotFoodItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "support/StepViewFixture.h"

namespace lp::test {
namespace {

constexpr int kCook = 10;

class CookPotTest : public StepViewFixture {
 protected:
  CookViewComponent* Open(int dish) {
    view = OpenStepView<CookViewComponent>(UIType::CookView, ArgsOf(dish, kCook));
    pot = view->cookPotItem;
    return view;
  }
  Vec2 At(const GameObject* o) { return ToDesign(o->position()); }
  Vec2 Water() { return At(pot->img_Water1->gameObject()); }
  float Bar() { return view->slider_Progess->value(); }
  void TapSwitch() { Tap(At(view->btn_Switch->gameObject())); }
  void TapLid() { Tap(At(pot->btn_PotCover->gameObject())); }
  // A slow drag that holds the finger a moment at both ends.
  void Drag(Vec2 from, Vec2 to, float seconds) {
    auto& events = game->engine().events();
    events.PointerDown(from);
    Frames(2);
    const int frames = static_cast<int>(seconds * 60);
    for (int k = 1; k <= frames; ++k) {
      events.PointerMove(Vec2::Lerp(from, to, static_cast<float>(k) / frames));
      Frames(1);
    }
    events.PointerUp(to);
    Frames(2);
  }
  // Waits until the opening's switch hint asks for the fire, then lights it.
  void LightFire() {
    ASSERT_TRUE(RunUntil([&] { return view->switchHint.Pulsing(); }, 6));
    TapSwitch();
    ASSERT_TRUE(view->ShowFire());
  }
  // The plate slides in; its food is dragged into the water.
  void DragPlateFoodIn() {
    ASSERT_TRUE(RunUntil([&] { return view->dropPlateFoodItem->canDrop; }, 3));
    Seconds(DropPlateFoodItem::kPlateSeconds + 0.1f);
    Drag(At(view->dropPlateFoodItem->gameObject()), Water(), 0.5f);
  }
  // The lid breathes, is tapped and lifted.
  void LiftLid() {
    ASSERT_TRUE(RunUntil([&] { return pot->potCoverCanOpen; }, 30));
    TapLid();
    Seconds(CookPotItem::kLidSeconds + 0.1f);
  }
  void StirOnce(float seconds) {
    ASSERT_TRUE(RunUntil([&] { return view->dropStirTool->CanDrop; }, 5));
    Seconds(DropStirTool::kMoveSeconds + 0.1f);
    Drag(At(view->dropStirTool->gameObject()), Water() + Vec2{-150, 0}, seconds);
  }
  int PiecesShowing(int spriteOfFood) {
    const Sprite* wanted = ToolkitSprites::ChopFoodItem(spriteOfFood);
    int n = 0;
    for (PotFoodItem* p : pot->foodItemList) n += p->img_FoodItem->sprite() == wanted ? 1 : 0;
    return n;
  }
  // How far out of the water's ellipse the farthest piece's centre is (1 on its
  // edge): the pieces should read as floating in the water, not on the rim.
  float FarthestPiece() {
    const Vec2 centre = Water();
    const Vec2 half = pot->img_Water1->gameObject()->size() * 0.5f;
    float farthest = 0;
    for (PotFoodItem* p : pot->foodItemList) {
      if (!p->gameObject()->activeInHierarchy()) continue;
      const Vec2 d = At(p->gameObject()) - centre;
      farthest = std::max(farthest, std::sqrt(d.x * d.x / (half.x * half.x) + d.y * d.y / (half.y * half.y)));
    }
    return farthest;
  }
  // Pictures of the pot at its moments, for looking at (LP_POT_SHOTS names a folder).
  void ShootMoments(int dish) {
    const char* dir = std::getenv("LP_POT_SHOTS");
    if (!dir) return;
    auto shoot = [&](const std::string& moment, bool now) {
      if (now && shot_.insert(moment).second)
        game->engine().Screenshot(std::string(dir) + "/pot" + std::to_string(dish) + "_" + moment + ".png");
    };
    shoot("relish", view->Offered<Five_RelishDishItem>() && ++relishFrames_ == 70);
    shoot("stirring", view->dropStirTool->timer > 2.0f);
    shoot("boiling", Bar() >= 50 && pot->LidOn());
    shoot("lid", Bar() > 0 && pot->potCoverCanOpen && !view->finsh);
    shoot("done", view->finsh);
  }
  std::set<std::string> shot_;
  int relishFrames_ = 0;
  CookViewComponent* view = nullptr;
  CookPotItem* pot = nullptr;
};

TEST_F(CookPotTest, TheGroupAtZeroGoesInASecondAfterTheFireWithoutStirringAndTheLidGoesOn) {
  Open(11);  // winter melon strips at 0, beetroot juice and rock sugar at 35
  LightFire();
  EXPECT_FALSE(view->dropPlateFoodItem->canDrop);
  Seconds(1.05f);
  EXPECT_EQ(Bar(), 0);  // the first second brings the group, not a step of the bar
  DragPlateFoodIn();
  ASSERT_TRUE(RunUntil([&] { return pot->foodItemList.size() == 4; }, 2));  // Num 4
  // All start on one line across the water.
  for (PotFoodItem* piece : pot->foodItemList) EXPECT_NEAR(piece->initPos.y, pot->foodItemList[0]->initPos.y, 1e-3f);
  EXPECT_FALSE(view->dropStirTool->CanDrop);  // no stirring after the first group
  ASSERT_TRUE(RunUntil([&] { return pot->LidOn(); }, 3));
  EXPECT_EQ(Bar(), 0);
  Seconds(2.05f);
  EXPECT_EQ(Bar(), 10);
}

TEST_F(CookPotTest, TheBarStopsAtAGroupUntilTheLidIsLiftedAndAnEarlyTapDoesNothing) {
  Open(11);
  LightFire();
  DragPlateFoodIn();
  ASSERT_TRUE(RunUntil([&] { return pot->LidOn(); }, 4));
  TapLid();  // not breathing yet: nothing
  Seconds(CookPotItem::kLidSeconds + 0.1f);
  EXPECT_TRUE(pot->LidOn());
  ASSERT_TRUE(RunUntil([&] { return pot->potCoverCanOpen; }, 10));
  EXPECT_EQ(Bar(), 35);
  Seconds(3);
  EXPECT_EQ(Bar(), 35);  // held while the lid waits
  EXPECT_TRUE(pot->LidOn());
  TapSwitch();  // the fire already burns: the bar does not run on
  Seconds(1.1f);
  EXPECT_EQ(Bar(), 35);
  TapLid();
  ASSERT_TRUE(RunUntil([&] { return view->Offered<Five_RelishDishItem>() != nullptr; }, 2));
  EXPECT_FALSE(pot->btn_PotCover->gameObject()->activeSelf());
}

TEST_F(CookPotTest, StirringCountsOnlyOverTheWaterAcrossDragsAndTintsDishElevenRed) {
  Open(11);
  LightFire();
  DragPlateFoodIn();
  LiftLid();
  // The relish tray: both dishes poured into the pot.
  ASSERT_TRUE(RunUntil([&] { return view->Offered<Five_RelishDishItem>() != nullptr; }, 2));
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 3);
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!view->Offered<Five_RelishDishItem>()) return true;
        bot.Tick(1 / 60.0f);
        return false;
      },
      20));
  ASSERT_TRUE(RunUntil([&] { return view->dropStirTool->CanDrop; }, 5));
  Seconds(DropStirTool::kMoveSeconds + 0.1f);
  const Color before = pot->WaterColor();
  EXPECT_EQ(before.g, 1);
  // Beside the pot the spoon does not stir.
  Drag(At(view->dropStirTool->gameObject()), At(view->dropStirTool->gameObject()) + Vec2{0, 150}, 1.0f);
  EXPECT_FLOAT_EQ(view->dropStirTool->timer, 0);
  const float turnBefore = pot->trans_FoodItem->localEulerAngles().z;
  StirOnce(2.0f);
  const float stirred = view->dropStirTool->timer;
  EXPECT_GT(stirred, 1.0f);
  EXPECT_LT(stirred, CookViewComponent::kStirSeconds);
  EXPECT_LT(pot->trans_FoodItem->localEulerAngles().z, turnBefore);  // turned clockwise
  EXPECT_GT(pot->WaterColor().r, 0.9f);
  EXPECT_LT(pot->WaterColor().g, 0.8f);  // reddened
  EXPECT_TRUE(pot->btn_PotCover->gameObject()->activeSelf() == false);
  StirOnce(2.5f);  // the second drag adds up to the stirring time
  ASSERT_TRUE(RunUntil([&] { return pot->LidOn(); }, 3));
  EXPECT_EQ(Bar(), 35);
  Seconds(1.05f);
  EXPECT_EQ(Bar(), 40);
}

TEST_F(CookPotTest, AtFullOnlyTheMelonTakesItsEndLookAndTheStepEndsAfterTheLastLift) {
  Open(11);
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 3);
  // The bot plays up to the full bar.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (view->finsh) return true;
        bot.Tick(1 / 60.0f);
        return false;
      },
      60));
  Seconds(1);
  const int endId = ReadExcelHelper::Instacne->GetStepEndDataById(1110)->EndId;
  EXPECT_EQ(PiecesShowing(endId), 4);
  EXPECT_EQ(pot->foodItemList.size(), 4u);
  EXPECT_TRUE(view->switchHint.Pulsing());
  TapSwitch();
  EXPECT_FALSE(view->ShowFire());
  EXPECT_FALSE(pot->effectDic.at(EffectType::Effect_Shuipao)->activeSelf());
  EXPECT_TRUE(pot->potCoverCanOpen);  // the lid breathes
  Seconds(4);
  EXPECT_TRUE(view->StepRunning());  // waits for the lid
  TapLid();
  ASSERT_TRUE(RunUntil([&] { return !view->StepRunning(); }, 6));
  EXPECT_FALSE(ui().IsShown(UIType::CookView));
}

struct Tint {
  int dish;
  const char* why;
};

// The curry block dissolving while stirred, and hot oil poured in, both turn the water orange.
class CookPotTints : public CookPotTest, public ::testing::WithParamInterface<Tint> {};

TEST_P(CookPotTints, TheWaterTurnsOrange) {
  Open(GetParam().dish);
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 3);
  const Color orange = Color::Rgb255(0xFF, 0x8C, 0x0B);
  bool seen = false;
  float curryStart = -1, curryLeast = 10;
  RunUntil(
      [&] {
        bot.Tick(1 / 60.0f);
        if (pot->foodItem_Gali) {
          if (curryStart < 0) curryStart = pot->size_Gali;
          curryLeast = std::min(curryLeast, pot->size_Gali);
        }
        const Color c = pot->WaterColor();
        // Hot oil paints it orange at once; the dissolving curry blends each stirred frame toward it.
        seen = seen || (c.r > 0.99f && c.g > orange.g - 0.02f && c.g < 0.9f && c.b < 0.6f);
        return view->finsh;
      },
      90);
  EXPECT_TRUE(seen) << GetParam().why;
  if (GetParam().dish == 6) {
    ASSERT_GT(curryStart, 0);
    EXPECT_LT(curryLeast, curryStart - 0.5f);  // shrinks as it dissolves
  }
}

INSTANTIATE_TEST_SUITE_P(Pot, CookPotTints,
                         ::testing::Values(Tint{6, "curry block 10178"}, Tint{12, "hot oil 20027"}),
                         [](const auto& info) { return "Dish" + std::to_string(info.param.dish); });

// Every pot dish, from the lit fire to the hand-back, by the bot's touches.
class CookPotDishes : public CookPotTest, public ::testing::WithParamInterface<int> {};

TEST_P(CookPotDishes, TheBotCooksThePotPartOfTheDish) {
  Open(GetParam());
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 3);
  const size_t groups = view->stepDataDic.size();
  std::set<int> stops;
  float farthest = 0;
  size_t most = 0;
  int boilingFrames = 0;
  const bool done = RunUntil(
      [&] {
        bot.Tick(1 / 60.0f);
        if (pot->potCoverCanOpen) stops.insert(static_cast<int>(Bar()));
        ShootMoments(GetParam());
        if (!view->finsh) farthest = std::max(farthest, FarthestPiece());
        most = std::max(most, pot->foodItemList.size());
        boilingFrames += pot->LidOn() && !pot->foodItemList.empty() ? 1 : 0;
        return !view->StepRunning();
      },
      120);
  EXPECT_TRUE(done) << "bar " << Bar();
  EXPECT_GT(boilingFrames, 5 * 60);
  EXPECT_LT(farthest, 0.9f) << most << " pieces: every centre stays well inside the water";
  EXPECT_EQ(stops.size(), groups) << "one stop per group after 0, and the last lift at 100";
  EXPECT_TRUE(stops.count(100));
  EXPECT_FALSE(ui().IsShown(UIType::CookView));
}

INSTANTIATE_TEST_SUITE_P(Pot, CookPotDishes, ::testing::Values(6, 11, 12, 16));

}  // namespace
}  // namespace lp::test
