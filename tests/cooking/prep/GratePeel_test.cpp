// The grating and peeling boards of the chopping view, played through the
// real pointer, hit testing, contacts and frame loop.
#include "ChopBoardTestSupport.h"
#include "cooking/prep/GraterDropFood.h"
#include "cooking/prep/GraterFoodChildComponent.h"
#include "cooking/prep/GratringComponent.h"
#include "cooking/prep/PeelingComponent.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "engine/ui/Image.h"

namespace lp::test {
namespace {

class GratePeelTest : public ChopBoardTest {
 protected:
  GratringComponent* Grater() { return static_cast<GratringComponent*>(View()->gratringComponent); }
  PeelingComponent* Peeler() { return static_cast<PeelingComponent*>(View()->peelingComponent); }
  static Vec2 At(GameObject* o) { return ToDesign(o->position()); }

  void Press(Vec2 p) {
    game->engine().events().PointerDown(p);
    Frames(1);
    finger_ = p;
  }
  void MoveTo(Vec2 to, int frames = 8) {
    Vec2 from = finger_;
    for (int k = 1; k <= frames; ++k) {
      game->engine().events().PointerMove(Vec2::Lerp(from, to, static_cast<float>(k) / frames));
      Frames(1);
    }
    finger_ = to;
  }
  void Release() {
    game->engine().events().PointerUp(finger_);
    Frames(1);
  }

  // Grabs the food and rubs it up and down over the grater `strokes` times.
  void RubOnGrater(int strokes) {
    GraterDropFood* food = Grater()->graterDropFood;
    Vec2 grater = At(Grater()->trans_Grater);
    Press(At(food->gameObject()));
    MoveTo(grater, 10);
    for (int s = 0; s < strokes; ++s) MoveTo(grater + Vec2{0, (s % 2) ? 130.0f : -130.0f}, 6);
    Release();
  }

  Vec2 finger_;
};

TEST_F(GratePeelTest, RubbingOverTheGraterDropsAShredEveryFourthStretchUntilTwelve) {
  Open(14, 13);  // mango shaved ice: the ice block is grated
  EXPECT_TRUE(View()->GraterBoard()->activeSelf());
  EXPECT_FALSE(View()->ChopBoard()->activeSelf());
  GraterDropFood* food = Grater()->graterDropFood;
  GraterFoodChildComponent* pile = Grater()->graterFoodChildComponent;
  ASSERT_TRUE(RunUntil([&] { return food->canDrop; }, 5));

  // Each stroke is longer than one stretch; the pile follows the count.
  GraterDropFood* f = food;
  Vec2 grater = At(Grater()->trans_Grater);
  Press(At(f->gameObject()));
  MoveTo(grater, 10);
  for (int s = 0; s < 80 && pile->PieceCount() < GratringComponent::limitCount; ++s) {
    MoveTo(grater + Vec2{0, (s % 2) ? 130.0f : -130.0f}, 6);
    ASSERT_EQ(pile->PieceCount(), f->graterCount() / 4) << "stroke " << s;
  }
  EXPECT_EQ(pile->PieceCount(), 12);
  EXPECT_EQ(f->graterCount(), 48);
  // The full pile sends the food away; more rubbing adds nothing.
  for (int s = 0; s < 8; ++s) MoveTo(grater + Vec2{0, (s % 2) ? 130.0f : -130.0f}, 6);
  Release();
  EXPECT_EQ(pile->PieceCount(), 12);
  EXPECT_FALSE(food->canDrop);
  EXPECT_EQ(pile->itemList.front()->GetComponent<Image>()->spriteName(), "Food_10090");

  // Star, plate in, then the pile goes onto the plate and the view finishes.
  ASSERT_TRUE(RunUntil([&] { return pile->CanDrop; }, 4));
  Seconds(0.4f);
  Swipe(At(pile->gameObject()), PlateCentre(), 12);
  EXPECT_EQ(View()->chopPlate->img_Food->spriteName(), "Food_10091");
  EXPECT_EQ(pile->PieceCount(), 0);
  ASSERT_TRUE(RunUntil([&] { return !View()->StepRunning(); }, 5));
}

TEST_F(GratePeelTest, RubbingBesideTheGraterCountsNothing) {
  Open(16, 13);  // mini pizza: the cheese is grated
  GraterDropFood* food = Grater()->graterDropFood;
  ASSERT_TRUE(RunUntil([&] { return food->canDrop; }, 5));
  Vec2 rest = At(food->gameObject());
  Press(rest);
  for (int s = 0; s < 12; ++s) MoveTo(rest + Vec2{0, (s % 2) ? 130.0f : -130.0f}, 6);
  Release();
  EXPECT_EQ(food->graterCount(), 0);
  EXPECT_EQ(Grater()->graterFoodChildComponent->PieceCount(), 0);
  // Let go, the food slides back to its place beside the grater.
  ASSERT_TRUE(RunUntil([&] { return food->gameObject()->localPosition() == Grater()->pos_GraterDropFoodTarget; }, 1));
  RubOnGrater(8);
  EXPECT_EQ(Grater()->graterFoodChildComponent->PieceCount(), food->graterCount() / 4);
  EXPECT_GT(food->graterCount(), 0);
}

TEST_F(GratePeelTest, APileDroppedOffThePlateComesBack) {
  Open(14, 13);
  ASSERT_TRUE(RunUntil([&] { return Grater()->graterDropFood->canDrop; }, 5));
  RubOnGrater(60);
  GraterFoodChildComponent* pile = Grater()->graterFoodChildComponent;
  ASSERT_TRUE(RunUntil([&] { return pile->CanDrop; }, 4));
  Vec3 home = pile->gameObject()->localPosition();
  Swipe(At(pile->gameObject()), At(pile->gameObject()) + Vec2{-500, -150}, 12);
  ASSERT_TRUE(RunUntil([&] { return pile->gameObject()->localPosition() == home; }, 1));
  EXPECT_TRUE(pile->CanDrop);
  EXPECT_EQ(pile->PieceCount(), 12);
  EXPECT_TRUE(View()->StepRunning());
}

// Drags a piece of peel from the food onto `to`.
class PeelTest : public GratePeelTest {
 protected:
  DropFoodNeedCreateItem* Food() { return Peeler()->dropFoodNeedCreateItem; }
  GraterFoodChildComponent* Pile() { return Peeler()->graterFoodChildComponent; }
  GameObject* Holder() { return Peeler()->trans_PeelFood; }
  bool FoodOnBoard() { return Holder()->localPosition() == Peeler()->pos_PeelFoodTarget; }
  bool FoodOffBoard() { return Holder()->localPosition() == Peeler()->pos_PeelFoodInit; }
  void PeelTo(Vec2 to) { Swipe(At(Food()->gameObject()), to, 12); }
};

TEST_F(PeelTest, FourPiecesOfPeelMakeThePileThatGoesOnThePlate) {
  Open(3, 14);  // french fries: the potato is peeled
  EXPECT_TRUE(View()->PeelBoard()->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return FoodOnBoard(); }, 5));
  // A miss brings the copy back and counts nothing.
  PeelTo(At(Food()->gameObject()) + Vec2{0, 260});
  EXPECT_EQ(Pile()->PieceCount(), 0);
  EXPECT_FALSE(Pile()->trans_Tips->activeSelf());
  for (int drop = 1; drop <= 4; ++drop) {
    Seconds(0.3f);
    PeelTo(At(Pile()->gameObject()));
    EXPECT_EQ(Pile()->PieceCount(), drop);
    EXPECT_EQ(Peeler()->currentCount, drop);
  }
  EXPECT_EQ(Pile()->itemList.front()->GetComponent<Image>()->spriteName(), "Food_10018");
  // The food is done: dragging it again does nothing.
  EXPECT_FALSE(Food()->Candrop);
  PeelTo(At(Pile()->gameObject()));
  EXPECT_EQ(Pile()->PieceCount(), 4);

  ASSERT_TRUE(RunUntil([&] { return Pile()->CanDrop; }, 4));
  Seconds(0.4f);
  Swipe(At(Pile()->gameObject()), PlateCentre(), 12);
  EXPECT_EQ(View()->chopPlate->img_Food->spriteName(), "Food_10020");
  ASSERT_TRUE(RunUntil([&] { return !View()->StepRunning(); }, 5));
  EXPECT_TRUE(FoodOffBoard());
}

TEST_F(PeelTest, TheShrimpSlidesAwayAndBackBetweenItsDropsAndStaysAwayAfterTheLast) {
  Open(8, 14);  // corn and shrimp patty: the shrimp is shelled
  ASSERT_TRUE(RunUntil([&] { return FoodOnBoard(); }, 5));
  for (int drop = 1; drop <= 4; ++drop) {
    SCOPED_TRACE(drop);
    PeelTo(At(Pile()->gameObject()));
    EXPECT_EQ(Pile()->PieceCount(), drop);
    ASSERT_TRUE(RunUntil([&] { return FoodOffBoard(); }, 1));
    EXPECT_EQ(Peeler()->currentCount, drop);
    if (drop < 4) {
      ASSERT_TRUE(RunUntil([&] { return FoodOnBoard(); }, 1));
    }
  }
  Seconds(1.5f);
  EXPECT_TRUE(FoodOffBoard());
  EXPECT_EQ(Pile()->itemList.back()->GetComponent<Image>()->spriteName(), "Food_10052");
}

}  // namespace
}  // namespace lp::test
