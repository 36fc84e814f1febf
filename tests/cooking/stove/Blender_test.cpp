// The blender's mini-game through real input: ingredients dragged into the jug
// (from the plate or a pouring bowl) and shown in it, the start button tapped,
// the jug blending and pouring into the bowl in five portions or, for the
// mango sauce, in one stream, until the bar is full and the step ends.
#include <cstdlib>
#include <ostream>

#include <fmt/format.h>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/stove/BlendStirMoveFoodItem.h"
#include "cooking/stove/BlenderComponent.h"
#include "cooking/stove/BlenderJug.h"
#include "cooking/stove/BlenderStirringViewComponent.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/FoodType_Seven.h"
#include "cooking/toolkit/FoodType_Three.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/StepViewFixture.h"

namespace lp::test {
namespace {

constexpr int kBlenderKind = 6;

struct BlendCase {
  int dish;
  int barBeforeBlending;  // the ingredients' shares
  bool mango;             // the end product pours as one stream
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << "dish " << c.dish; }

const BlendCase kCases[] = {
    {13, 45, false},  // strawberry, banana, ice from the plate; yoghurt poured from a bowl
    {14, 40, true},   // mango cubes from the plate, milk poured; the mango sauce pours
};

class BlenderTest : public StepViewFixture {
 protected:
  const std::string key = UIType::BlenderStirringView;
  BlenderStirringViewComponent* view = nullptr;
  BlenderComponent* blender() { return view->blenderComponent; }

  BlenderStirringViewComponent* Open(int dish, std::vector<StepData> steps) {
    LoadingSystem::ShowLoading(LoadingType::LoadingType1, true);
    ui().ShowByKey(key);
    view = ui().GetView<BlenderStirringViewComponent>(key);
    StepViewArgs args;
    args.kind = kBlenderKind;
    args.dish = Dish(dish);
    args.steps = std::move(steps);
    if (const StepEndData* end = ReadExcelHelper::Instacne->GetStepEndDataById(dish * 100 + kBlenderKind)) {
      args.hasEnd = true;
      args.end = *end;
    }
    view->ReceiveStepData(args);
    return view;
  }
  BlenderStirringViewComponent* Open(int dish) { return Open(dish, StepsOf(dish, kBlenderKind)); }

  GameObject* WaitingIngredient() {
    if (view->dropPlateFoodItem->canDrop) return view->dropPlateFoodItem->gameObject();
    if (view->Offered<FoodType_Seven>() && view->Offered<FoodType_Seven>()->canDrop) return view->Offered<FoodType_Seven>()->gameObject();
    if (view->Offered<FoodType_Three>() && view->Offered<FoodType_Three>()->candrop) return view->Offered<FoodType_Three>()->gameObject();
    return nullptr;
  }
  Vec2 JugAt() { return ToDesign(blender()->trans_ImgBlender->position()); }
  // Drags every ingredient into the jug as it comes, until the start button is live.
  bool AddAllIngredients(float limitSeconds = 60) {
    return RunUntil(
        [&] {
          if (blender()->canClick) return true;
          if (GameObject* item = WaitingIngredient()) Swipe(ToDesign(item->position()), JugAt() + Vec2{0, 60}, 20);
          return false;
        },
        limitSeconds);
  }
  // Writes a picture when LP_BLENDER_SHOTS names a folder (for looking at, not asserting).
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("LP_BLENDER_SHOTS")) game->engine().Screenshot(std::string(dir) + "/" + name);
  }
  void TapStart() { Tap(ToDesign(blender()->btn_UnLock->gameObject()->position())); }
};

class BlenderCases : public BlenderTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlenderCases, IngredientsBlendingAndPouringFillTheBar) {
  const BlendCase c = GetParam();
  ASSERT_TRUE(Open(c.dish));
  ASSERT_TRUE(AddAllIngredients());
  Seconds(0.5f);
  EXPECT_EQ(view->BarValue(), c.barBeforeBlending) << "each ingredient adds its share";
  EXPECT_FALSE(blender()->stirStart) << "blending waits for the button";
  Shot(fmt::format("blender_dish{}_ready.png", c.dish));
  Seconds(2);
  EXPECT_FALSE(blender()->stirStart);

  TapStart();
  Frames(2);
  ASSERT_TRUE(blender()->stirStart);
  // Blending counts from 50, whatever the ingredients added.
  Seconds(1.05f);
  EXPECT_EQ(view->BarValue(), 60);
  Shot(fmt::format("blender_dish{}_blending.png", c.dish));
  TapStart();  // a second press while blending changes nothing
  Seconds(1);
  EXPECT_EQ(view->BarValue(), 70);
  Seconds(1);
  EXPECT_TRUE(blender()->stirFinsh);
  EXPECT_NEAR(view->BarValue(), 80, 1) << "the sauce's glide may have begun";
  TapStart();  // nor does a press after blending
  Frames(2);
  EXPECT_FALSE(blender()->stirStart);

  if (c.mango) {
    Seconds(2.5f);
    EXPECT_NEAR(view->BarValue(), 90, 2) << "the bar glides from 80 to 100 in five seconds";
    Shot("blender_dish14_mango.png");
    EXPECT_EQ(blender()->PortionsCreated(), 0) << "the sauce pours as one stream, not in portions";
  } else {
    // Five portions, 0.5 s apart, each 0.8 s in flight: 84, 88, 92, 96 ...
    Seconds(0.5f + 3 * 0.5f + 0.8f + 0.1f);
    EXPECT_EQ(view->BarValue(), 96);
    EXPECT_EQ(view->bowlPushFoodCount, 4);
    EXPECT_TRUE(ui().IsShown(key)) << "four portions do not end the step";
    EXPECT_EQ(blender()->PortionsCreated(), 5) << "the fifth is on its way";
    Seconds(0.2f);
    Shot("blender_dish13_portions.png");
  }
  ASSERT_TRUE(RunUntil([&] { return !ui().IsShown(key); }, 10)) << "the star plays and the step ends";
  EXPECT_EQ(view->BarValue(), 100);
  EXPECT_TRUE(ui().IsShown(UIType::StepMoveView));
}

// The jug shows what is in it: a piece for each food from the plate, the poured
// milk or yogurt under them; while it blends the pieces whirl away into the
// product's blend, which rises with the blending and sinks as it is poured.
TEST_P(BlenderCases, TheJugShowsItsContentsAndTheBlendFollowsTheBlending) {
  const BlendCase c = GetParam();
  ASSERT_TRUE(Open(c.dish));
  const BlenderJug& jug = blender()->jug;
  EXPECT_EQ(jug.PieceCount(), 0) << "an empty jug to start";
  int plateFoods = 0, poured = 0;
  for (const StepData& s : StepsOf(c.dish, kBlenderKind)) (s.FoodType == 1 ? plateFoods : poured) += 1;
  ASSERT_TRUE(AddAllIngredients());
  Seconds(0.5f);
  EXPECT_EQ(jug.PieceCount(), plateFoods);
  EXPECT_FLOAT_EQ(jug.LiquidLevel(), poured > 0 ? BlenderJug::kPouredLevel : 0);
  EXPECT_FLOAT_EQ(jug.BlendLevel(), 0) << "nothing blends before the button";

  TapStart();
  Seconds(1.5f);
  EXPECT_NEAR(jug.BlendLevel(), BlenderJug::kFullLevel * 0.5f, 0.03f) << "halfway through the blending";
  Seconds(1.55f);
  ASSERT_TRUE(blender()->stirFinsh);
  EXPECT_EQ(jug.PieceCount(), 0) << "the pieces are all blended";
  if (c.mango) {
    Seconds(2.5f);
    EXPECT_NEAR(jug.BlendLevel(), BlenderJug::kFullLevel * 0.5f, 0.05f) << "half the sauce poured";
  } else {
    Seconds(1.1f);
    const float left = 1 - blender()->PortionsCreated() / static_cast<float>(BlenderComponent::kPortions);
    EXPECT_GT(blender()->PortionsCreated(), 0);
    EXPECT_NEAR(jug.BlendLevel(), BlenderJug::kFullLevel * left, 1e-3f) << "each portion leaves the jug";
  }
  ASSERT_TRUE(RunUntil([&] { return !ui().IsShown(key); }, 10));
  EXPECT_FLOAT_EQ(jug.BlendLevel(), 0) << "the jug is emptied";
  EXPECT_EQ(jug.PieceCount(), 0);
  EXPECT_FLOAT_EQ(jug.LiquidLevel(), 0);
}

// The bot plays the blender as a person would, through touches only.
TEST_P(BlenderCases, TheBotBlendsTheDish) {
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 5);
  ASSERT_TRUE(Open(GetParam().dish));
  bool pressed = false;
  for (int frame = 0; frame < 60 * 60 && ui().IsShown(key); ++frame) {
    bot.Tick(1 / 60.0f);
    game->StepFrame();
    pressed = pressed || blender()->stirStart;
  }
  EXPECT_TRUE(pressed) << "the bot pressed the start button; ingredient " << view->indexFoodItem << ", bar " << view->BarValue();
  EXPECT_FALSE(ui().IsShown(key)) << "the step ended within a minute";
  EXPECT_TRUE(ui().IsShown(UIType::StepMoveView));
}

INSTANTIATE_TEST_SUITE_P(Dishes, BlenderCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BlendCase>& info) {
                           return "Dish" + std::to_string(info.param.dish);
                         });

TEST_F(BlenderTest, AnIngredientDroppedBesideTheJugReturnsAndAddsNothing) {
  ASSERT_TRUE(Open(13));
  ASSERT_TRUE(RunUntil([&] { return view->dropPlateFoodItem->canDrop; }, 10));
  GameObject* food = view->dropPlateFoodItem->gameObject();
  const Vec2 from = ToDesign(food->position());
  Swipe(from, JugAt() + Vec2{-360, -250}, 20);  // the empty counter, left of the jug
  Seconds(1);
  EXPECT_EQ(view->BarValue(), 0);
  EXPECT_TRUE(view->dropPlateFoodItem->canDrop) << "back on the plate, ready to drag again";
}

TEST_F(BlenderTest, RelishRecordsAreKeptButNotPlayed) {
  std::vector<StepData> steps = StepsOf(13, kBlenderKind);
  StepData sugar = steps.front();
  sugar.FoodType = 2;
  sugar.StepFoodId = 30006;
  sugar.Opportunity = 30;
  steps.insert(steps.begin() + 1, sugar);
  ASSERT_TRUE(Open(13, steps));
  EXPECT_EQ(view->relishItemDatas.size(), 1u);
  EXPECT_EQ(view->foodItemDatas.size(), steps.size() - 1);
  ASSERT_TRUE(AddAllIngredients());
  Seconds(0.5f);
  EXPECT_EQ(view->BarValue(), 45) << "the sugar's share never reaches the bar";
}

TEST_F(BlenderTest, LeavingMidwayStopsThePortionsAndTheNextOpeningStartsEmpty) {
  ASSERT_TRUE(Open(13));
  ASSERT_TRUE(AddAllIngredients());
  TapStart();
  Seconds(3.9f);  // blended, the first portion in the air
  ASSERT_TRUE(blender()->stirFinsh);
  ASSERT_TRUE(TapBack(key));
  Seconds(0.6f);
  ASSERT_TRUE(PopupShown());
  AnswerPopup(true);
  Seconds(3);
  EXPECT_FALSE(ui().IsShown(key));
  EXPECT_EQ(view->bowlPushFoodCount, 0);
  EXPECT_EQ(bag().CookFoodCount(), 0);

  ASSERT_TRUE(Open(13));
  Seconds(1);
  EXPECT_EQ(view->BarValue(), 0);
  EXPECT_FALSE(blender()->canClick);
  EXPECT_EQ(blender()->initPressValue, BlenderComponent::kPressStart);
  EXPECT_EQ(blender()->img_BowlFood->gameObject()->localScale().x, 0) << "the bowl is empty again";
}

}  // namespace
}  // namespace lp::test
