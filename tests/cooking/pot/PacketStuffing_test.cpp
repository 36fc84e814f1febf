// Packet stuffing as a step view, played through the real pointer, hit
// testing and frame loop: fillings dragged from the bowl onto the wrapper, the
// fold tap, the pieces on the tray, the star and the hand-back; and every
// shipped dish's wrapping played by the bot through the same input.
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "PotViewTestSupport.h"
#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/pot/PacketStuffingViewComponent.h"
#include "cooking/prep/ChoppingArea.h"
#include "cooking/prep/ChoppingDropItem.h"
#include "cooking/prep/TrayContainer.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "engine/resources/Sprites.h"
#include "engine/ui/Image.h"
#include "shell/UIType.h"

namespace lp::test {
namespace {

constexpr int kKind = 8;

class PacketStuffingTest : public PotViewTest {
 protected:
  PacketStuffingViewComponent* View() {
    return ui().GetView<PacketStuffingViewComponent>(UIType::PacketStuffingView);
  }
  ChoppingArea* Board() { return View()->choppingArea; }
  ChoppingDropItem* Wrapper() { return Board()->ChoppingDropItems; }
  DropFoodNeedCreateItem* Bowl() { return View()->dropFoodNeedCreateItem; }
  TrayContainer* Tray() { return View()->trayContainer; }

  PacketStuffingViewComponent* Open(int dishId, std::vector<StepData> steps, int endId) {
    return OpenView<PacketStuffingViewComponent>(UIType::PacketStuffingView, dishId, kKind, std::move(steps), endId);
  }
  PacketStuffingViewComponent* Open(int dishId, int endId) { return Open(dishId, StepsOf(dishId, kKind), endId); }
  // The bowl is in and offers its filling.
  bool BowlReady() { return Bowl()->Candrop && Bowl()->gameObject()->parent()->localPosition().x == View()->pos_BowlTarget.x; }
  void DragFillingOnto(Vec2 to) {
    ASSERT_TRUE(RunUntil([&] { return BowlReady(); }, 4)) << "the bowl never came in";
    Swipe(At(Bowl()->gameObject()), to);
  }
  void DragFillingOntoBoard() { DragFillingOnto(At(Board()->gameObject())); }
  std::string WrapperSprite() { return Wrapper()->img_ChoppingFood->spriteName(); }
  // The pieces on the tray, each as "<layout>:<sprite>".
  std::vector<std::string> TrayPieces() {
    std::vector<std::string> out;
    for (Image* piece : Tray()->FoodItemList) out.push_back(piece->gameObject()->parent()->name() + ":" + piece->spriteName());
    return out;
  }
  void FoldAndWaitForTheStar() {
    TapOn(Board()->gameObject());
    Seconds(ChoppingArea::kStarSeconds + 0.1f);
  }
};

TEST_F(PacketStuffingTest, TwoFillingsAndNumThreeMakeThreePiecesWithThreeTaps) {
  std::vector<StepData> steps = StepsOf(13, kKind);  // yogurt slush: the slush, then the strawberries
  ASSERT_EQ(steps.size(), 2u);
  steps.front().Num = 3;
  StepData relish = steps.front();
  relish.Id = 99999;
  relish.FoodType = 2;  // relish records are no filling of this view
  steps.insert(steps.begin() + 1, relish);
  Open(13, steps, 10088);
  EXPECT_EQ(Wrapper()->stuffingtCount, 2);
  EXPECT_EQ(WrapperSprite(), "Food_10085");
  for (int piece = 1; piece <= 3; ++piece) {
    SCOPED_TRACE(piece);
    DragFillingOntoBoard();
    EXPECT_EQ(WrapperSprite(), "Food_10086");
    // A tap before the last filling folds nothing.
    TapOn(Board()->gameObject());
    Seconds(0.3f);
    EXPECT_EQ(WrapperSprite(), "Food_10086");
    EXPECT_EQ(Tray()->FoodItemList.size(), static_cast<size_t>(piece - 1));
    // The next filling is another record: the bowl goes out and comes back with it.
    ASSERT_TRUE(RunUntil([&] { return !BowlReady(); }, 1));
    DragFillingOntoBoard();
    EXPECT_EQ(WrapperSprite(), "Food_10087");
    EXPECT_TRUE(Board()->canClick);
    FoldAndWaitForTheStar();
    EXPECT_EQ(Tray()->FoodItemList.size(), static_cast<size_t>(piece));
  }
  EXPECT_EQ(TrayPieces(), (std::vector<std::string>{"FoodItemGrid2:Food_10088", "FoodItemGrid2:Food_10088",
                                                    "FoodItemGrid3:Food_10088"}));
  EXPECT_TRUE(View()->Finishing());
  EXPECT_FALSE(Wrapper()->gameObject()->activeSelf()) << "the board is empty once the tray is full";
  ASSERT_TRUE(RunUntil([&] { return !View()->StepRunning(); }, TrayContainer::kEffectSeconds + 0.5f));
}

TEST_F(PacketStuffingTest, TheSameFillingAgainKeepsTheBowlInPlace) {
  Open(9, 10196);
  for (int piece = 1; piece <= 2; ++piece) {
    DragFillingOntoBoard();
    EXPECT_TRUE(Board()->canClick);
    TapOn(Board()->gameObject());
    // Between two pieces of one filling the bowl never leaves.
    for (int f = 0; f < 60 * 3 && !BowlReady(); ++f) {
      Frames(1);
      EXPECT_EQ(Bowl()->gameObject()->parent()->localPosition().x, View()->pos_BowlTarget.x);
    }
  }
  EXPECT_EQ(Tray()->FoodItemList.size(), 2u);
}

TEST_F(PacketStuffingTest, AFillingDroppedBesideTheBoardReturnsAndTheBowlStaysUsable) {
  std::vector<StepData> steps = StepsOf(6, kKind);  // curry rice: one filling, one piece
  steps.front().BiaoPi = 0;
  Open(6, steps, 10043);
  EXPECT_EQ(Wrapper()->img_ChoppingFood->color.a, 0) << "no wrapper picture: invisible until filled";
  ASSERT_TRUE(RunUntil([&] { return BowlReady(); }, 4));
  auto& events = game->engine().events();
  const Vec2 from = At(Bowl()->gameObject());
  const Vec2 beside = At(Board()->gameObject()) + Vec2{0, 290};
  events.PointerDown(from);
  Frames(1);
  for (int k = 1; k <= 10; ++k) {
    events.PointerMove(Vec2::Lerp(from, beside, k / 10.0f));
    Frames(1);
  }
  EXPECT_TRUE(Board()->obj_Tips->activeSelf()) << "the board lights up while a filling is carried";
  events.PointerUp(beside);
  Frames(1);
  EXPECT_FALSE(Board()->obj_Tips->activeSelf());
  Seconds(0.4f);
  EXPECT_FALSE(Bowl()->obj_Child->activeSelf());
  EXPECT_EQ(Bowl()->obj_Child->localPosition(), Bowl()->gameObject()->localPosition());
  EXPECT_EQ(Wrapper()->pushStuffingtCount, 0);
  EXPECT_FALSE(Board()->canClick);
  DragFillingOntoBoard();
  EXPECT_EQ(WrapperSprite(), "Food_10041");
  EXPECT_EQ(Wrapper()->img_ChoppingFood->color.a, 1);
  FoldAndWaitForTheStar();
  EXPECT_EQ(TrayPieces(), std::vector<std::string>{"FoodItemGrid1:Food_10043"});
  ASSERT_TRUE(RunUntil([&] { return !View()->StepRunning(); }, TrayContainer::kEffectSeconds + 0.5f));
}

TEST_F(PacketStuffingTest, APouredFillingThatIsNotTheLastGoesOnOnceTheBowlHasLeft) {
  std::vector<StepData> steps = StepsOf(14, kKind);  // mango: cubes from the bowl, then the poured sauce
  ASSERT_EQ(steps.size(), 2u);
  std::swap(steps[0], steps[1]);
  steps.front().Num = 1;
  Open(14, steps, 10097);
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 3);
  bool poured = false;
  for (int f = 0; f < 60 * 30 && !BowlReady(); ++f) {
    bot.Tick(1 / 60.0f);
    game->StepFrame();
    poured = poured || WrapperSprite() == "Food_10096";
  }
  EXPECT_TRUE(poured);
  ASSERT_TRUE(BowlReady()) << "the cubes never came after the sauce";
  EXPECT_FALSE(Board()->canClick);
}

TEST_F(PacketStuffingTest, ClosingMidwayLeavesNothingForTheNextOpening) {
  Open(4, 10219);
  DragFillingOntoBoard();
  ASSERT_TRUE(RunUntil([&] { return !View()->egg.expired(); }, 2)) << "the egg comes after the ham";
  View()->OnClose();
  EXPECT_TRUE(View()->egg.expired());
  Open(4, 10219);
  EXPECT_EQ(Wrapper()->pushStuffingtCount, 0);
  EXPECT_TRUE(Tray()->FoodItemList.empty());
  DragFillingOntoBoard();
  EXPECT_EQ(WrapperSprite(), "Food_10025");
  EXPECT_EQ(Wrapper()->pushStuffingtCount, 1);
}

// Every shipped dish's wrapping, played by the bot through the real input.
struct DishCase {
  int dish, end;
  std::vector<std::string> tray;  // "<layout>:<sprite>" piece by piece
  float turn;                     // each piece's rotation about the view axis
  float sizeOfNative;             // each piece's layout size against its picture's
};
void PrintTo(const DishCase& c, std::ostream* os) { *os << "dish " << c.dish; }

class PacketStuffingDishes : public PacketStuffingTest, public ::testing::WithParamInterface<DishCase> {
 protected:
  // Pictures of the board at its moments, for looking at (LP_WRAP_SHOTS names a folder).
  void ShootMoments(int dish) {
    const char* dir = std::getenv("LP_WRAP_SHOTS");
    if (!dir) return;
    auto shoot = [&](const std::string& moment) {
      if (!shot_.insert(moment).second) return;
      game->engine().Screenshot(std::string(dir) + "/wrap" + std::to_string(dish) + "_" + moment + ".png");
    };
    if (BowlReady() && ++bowlFrames_ == 30) shoot("bowl");
    if (Bowl()->obj_Child && Bowl()->obj_Child->activeSelf() && ++dragFrames_ == 20) shoot("drag");
    if (Board()->canClick) shoot("full");
    if (!Tray()->FoodItemList.empty() && ++trayFrames_ == 30) shoot("tray1");
    if (View()->Finishing() && ++finishFrames_ == 40) shoot("star");
  }
  std::set<std::string> shot_;
  int bowlFrames_ = 0, dragFrames_ = 0, trayFrames_ = 0, finishFrames_ = 0;
};

TEST_P(PacketStuffingDishes, TheBotWrapsEveryPieceOntoTheTray) {
  const DishCase& c = GetParam();
  Open(c.dish, StepsOf(c.dish, kKind), c.end);
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 5);
  // The tray as it was last seen while the step ran (it is cleared when the view closes).
  std::vector<std::string> tray;
  std::vector<float> turns, sizes;
  for (int f = 0; f < 60 * 120 && View()->StepRunning(); ++f) {
    bot.Tick(1 / 60.0f);
    game->StepFrame();
    if (!View()->StepRunning()) break;
    ShootMoments(c.dish);
    tray = TrayPieces();
    turns.clear();
    sizes.clear();
    for (Image* piece : Tray()->FoodItemList) {
      turns.push_back(piece->gameObject()->localEulerAngles().z);
      sizes.push_back(piece->gameObject()->sizeDelta().x / (piece->sprite() ? piece->sprite()->size.x : 1));
    }
  }
  EXPECT_FALSE(View()->StepRunning()) << "the wrapping never ended; tray: " << testing::PrintToString(tray);
  EXPECT_EQ(tray, c.tray);
  for (float turn : turns) EXPECT_FLOAT_EQ(turn, c.turn);
  for (float size : sizes) EXPECT_NEAR(size, c.sizeOfNative, 0.01f);
}

std::vector<std::string> Pieces(const char* row1, const char* row2, int n, const std::string& sprite) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(std::string(i < 2 ? row1 : row2) + ":" + sprite);
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, PacketStuffingDishes,
    ::testing::Values(DishCase{4, 10219, Pieces("FoodItemGrid1", "", 2, "Food_10219"), 0, 0.65f},   // ham, egg
                      DishCase{6, 10043, Pieces("FoodItemGrid1", "", 1, "Food_10043"), 0, 1},       // curry
                      DishCase{9, 10196, Pieces("FoodItemGrid2", "FoodItemGrid3", 4, "Food_10196"), 0, 1},
                      DishCase{13, 10088, Pieces("FoodItemGrid1", "", 1, "Food_10088"), 0, 1},
                      DishCase{14, 10097, Pieces("FoodItemGrid1", "", 1, "Food_10097"), 0, 1},      // pour last
                      DishCase{15, 10104, Pieces("FoodItemGrid1", "", 2, "Food_10104"), 0, 1},      // egg first
                      DishCase{16, 10113, Pieces("FoodItemGrid1", "", 2, "Food_10113"), 0, 1},      // brush first
                      DishCase{17, 10144, Pieces("FoodItemGrid2", "FoodItemGrid3", 4, "Food_10144"), 90, 1}));

}  // namespace
}  // namespace lp::test
