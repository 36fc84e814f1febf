// Cutting on the chopping board: guides, swipe recognition, cut counts and
// the tiles each cut moves, driven by real swipes through the event system.
#include <cmath>

#include "ChopBoardTestSupport.h"
#include "engine/ui/Image.h"
#include "support/TestSupport.h"

namespace lp::test {
namespace {

using Positions = std::vector<std::vector<Vec3>>;

Positions TilePositions() {
  Positions out(CutTextureComponent::h, std::vector<Vec3>(CutTextureComponent::w));
  for (int i = 0; i < CutTextureComponent::h; ++i)
    for (int j = 0; j < CutTextureComponent::w; ++j)
      out[i][j] = CutTextureComponent::Instan->Tile(i, j)->position();
  return out;
}

// Every tile must have moved by `expect(i, j)` and nothing else.
template <typename Expect>
::testing::AssertionResult MovedAsExpected(const Positions& before, const Positions& after, Expect expect) {
  for (int i = 0; i < CutTextureComponent::h; ++i)
    for (int j = 0; j < CutTextureComponent::w; ++j) {
      Vec3 want = expect(i, j);
      Vec3 got = after[i][j] - before[i][j];
      if (std::fabs(got.x - want.x) > 1e-4f || std::fabs(got.y - want.y) > 1e-4f)
        return ::testing::AssertionFailure() << "tile (" << i << "," << j << ") moved (" << got.x << "," << got.y
                                             << ") instead of (" << want.x << "," << want.y << ")";
    }
  return ::testing::AssertionSuccess();
}

bool NoneMoved(const Positions& before, const Positions& after) {
  return MovedAsExpected(before, after, [](int, int) { return Vec3{}; });
}

class ChopCutsTest : public ChopBoardTest {
 protected:
  // Opens dish 1 and waits for the first guide, then asks for exactly these cuts.
  void StartWith(int lines, int rows) {
    if (View() && View()->InShow()) ui().Close(UIType::ChopVegetablesView, true);
    Open(1);
    ASSERT_TRUE(WaitForGuide());
    Guide()->Show(lines, rows, true);
  }
  std::string SpriteOf(Image* img) { return img && img->sprite() ? img->spriteName() : ""; }
};

TEST_F(ChopCutsTest, EachCutMovesTheTilesLeftOfOrAboveItsGuide) {
  struct Case {
    int lines, rows;
    std::vector<int> rowCuts, lineCuts;  // columns left of / rows above each guide
  };
  const Case cases[] = {
      {0, 3, {6, 12, 18}, {}},
      {0, 4, {4, 9, 14, 19}, {}},
      {2, 2, {8, 16}, {8, 16}},
      {3, 2, {8, 16}, {6, 12, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lines << " lines, " << c.rows << " rows");
    StartWith(c.lines, c.rows);
    for (int cut : c.rowCuts) {
      ASSERT_EQ(Guide()->needChopType, ChopType::Vertical);
      Positions before = TilePositions();
      SwipeAlongGuide();
      EXPECT_TRUE(MovedAsExpected(before, TilePositions(), [cut](int, int j) {
        return Vec3{j < cut ? -CutTextureComponent::cutEffec : 0, 0, 0};
      }));
    }
    for (int cut : c.lineCuts) {
      ASSERT_EQ(Guide()->needChopType, ChopType::Horizontal);
      Positions before = TilePositions();
      SwipeAlongGuide();
      EXPECT_TRUE(MovedAsExpected(before, TilePositions(), [cut](int i, int) {
        return Vec3{0, i >= CutTextureComponent::h - cut ? CutTextureComponent::cutEffec : 0, 0};
      }));
    }
    EXPECT_EQ(Guide()->needChopType, ChopType::None);
    EXPECT_FALSE(Guide()->IsShow());
  }
}

TEST_F(ChopCutsTest, CountIconsFollowTheCutsLeft) {
  StartWith(2, 3);
  ChoppingComponent* board = Board();
  auto icons = [&] {
    return SpriteOf(board->img_Rownum) + " " + SpriteOf(board->img_RowSymbol) + " / " + SpriteOf(board->img_LineNum) +
           " " + SpriteOf(board->img_LineSymbol);
  };
  // Show() alone draws nothing: the icons come from the board's own counts, then each cut.
  SwipeAlongGuide();
  EXPECT_EQ(icons(), "qiecaijiemian_1_2 chop_cross_yellow / qiecaijiemian_1_2 chop_cross_yellow");
  SwipeAlongGuide();
  SwipeAlongGuide();
  EXPECT_EQ(icons(), "qiecaijiemian_1_0 chop_cross_grey / qiecaijiemian_1_2 chop_cross_yellow");
  SwipeAlongGuide();
  SwipeAlongGuide();
  EXPECT_EQ(icons(), "qiecaijiemian_1_0 chop_cross_grey / qiecaijiemian_1_0 chop_cross_grey");
}

TEST_F(ChopCutsTest, StrokesThatMissTheGuideCutNothing) {
  struct Case {
    const char* what;
    Vec2 from, to;  // design-pixel offsets from the centre of the food
    bool besideTheGuide;  // x offsets are from 2.1 world units right of the guide instead
  };
  const Case cases[] = {
      {"across the guide (horizontal)", {-160, 0}, {160, 0}, false},
      {"vertical, right of the food", {200, -90}, {200, 90}, false},
      {"vertical, left of the food", {-200, -90}, {-200, 90}, false},
      {"vertical on the food, over 2 units from the guide", {0, -90}, {0, 90}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartWith(0, 4);
    GameObject* food = Food()->gameObject();
    Vec2 centre = ToDesign(food->position());
    // Four rows: the first guide stands a fifth of the food's width in from its left edge.
    Vec2 corners[4];
    food->WorldCorners(corners);
    const float width = corners[2].x - corners[0].x;
    const float guide = Guide()->gameObject()->position().x - food->position().x;
    ASSERT_NEAR(guide, -width / 2 + width / 5, 1e-3f);
    Vec2 shift = c.besideTheGuide ? Vec2{(guide + 2.1f) * kPixelsPerWorldUnit, 0} : Vec2{};
    if (c.besideTheGuide) {
      ASSERT_LT(guide + 2.1f, width / 2);  // still over the food
    }
    Positions before = TilePositions();
    Swipe(centre + c.from + shift, centre + c.to + shift);
    EXPECT_TRUE(NoneMoved(before, TilePositions()));
    EXPECT_EQ(Guide()->rowNum, 4);
    EXPECT_EQ(Guide()->rowIndex, 1);  // still the first guide
  }
}

TEST_F(ChopCutsTest, OnePressJudgesOnlyItsFirstMoveUntilTheFingerLifts) {
  StartWith(0, 2);
  Vec2 guide = ToDesign(Guide()->gameObject()->position());
  auto& events = game->engine().events();
  Positions before = TilePositions();
  // First moving frame goes sideways: the stroke is judged as horizontal and fails...
  events.PointerDown(guide + Vec2{0, -90});
  Frames(1);
  events.PointerMove(guide + Vec2{12, -88});
  Frames(1);
  // ...and the same press sliding down the guide afterwards is ignored.
  for (int k = 1; k <= 8; ++k) {
    events.PointerMove(guide + Vec2{12, -88 + 22.0f * k});
    Frames(1);
  }
  EXPECT_TRUE(NoneMoved(before, TilePositions()));
  EXPECT_EQ(Guide()->rowNum, 2);
  events.PointerUp(guide + Vec2{12, 90});
  Frames(1);
  // Lifted: a fresh swipe along the guide cuts.
  SwipeAlongGuide();
  EXPECT_EQ(Guide()->rowNum, 1);
  EXPECT_FALSE(NoneMoved(before, TilePositions()));
}

TEST_F(ChopCutsTest, StrokeDirectionIsReadFromTheFirstMovingFrameInEitherSense) {
  // Upward and downward swipes both count as vertical; holding still decides nothing.
  StartWith(2, 2);
  Vec2 g = ToDesign(Guide()->gameObject()->position());
  auto& events = game->engine().events();
  events.PointerDown(g);
  Frames(10);  // no movement yet
  EXPECT_TRUE(Guide()->mouseBtnUp);
  events.PointerUp(g);
  Frames(1);
  Swipe(g + Vec2{0, 90}, g + Vec2{0, -90});  // upwards on screen means downwards in y: still vertical
  EXPECT_EQ(Guide()->rowNum, 1);
  g = ToDesign(Guide()->gameObject()->position());
  Swipe(g + Vec2{0, -90}, g + Vec2{0, 90});
  EXPECT_EQ(Guide()->rowNum, 0);
  g = ToDesign(Guide()->gameObject()->position());
  Swipe(g + Vec2{90, 0}, g + Vec2{-90, 0});  // right to left along a horizontal guide
  EXPECT_EQ(Guide()->lineNum, 1);
}

TEST_F(ChopCutsTest, GuidesStandEvenlyOverTheFoodRowsFirstThenLines) {
  StartWith(3, 2);
  GameObject* food = Food()->gameObject();
  const Vec2 size = food->size();
  std::vector<Vec3> seen;
  while (Guide()->IsShow()) {
    seen.push_back(Guide()->gameObject()->localPosition());
    seen.back().z = Guide()->gameObject()->localEulerAngles().z;
    SwipeAlongGuide();
  }
  ASSERT_EQ(seen.size(), 5u);
  const Vec3 c = food->localPosition();
  const std::vector<Vec3> want = {{c.x - size.x / 2 + size.x / 3, c.y, 0},
                                  {c.x - size.x / 2 + size.x * 2 / 3, c.y, 0},
                                  {c.x, c.y + size.y / 2 - size.y / 4, 90},
                                  {c.x, c.y + size.y / 2 - size.y / 2, 90},
                                  {c.x, c.y + size.y / 2 - size.y * 3 / 4, 90}};
  for (size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(seen[k].x, want[k].x, 1e-3f);
    EXPECT_NEAR(seen[k].y, want[k].y, 1e-3f);
    EXPECT_NEAR(seen[k].z, want[k].z, 1e-3f);
  }
}

TEST_F(ChopCutsTest, RowsOnlyItemsGetTwoToFourVerticalCutsAndNoLine) {
  // Dish 3 cuts its peeled potato (10020) in rows only; dish 1's watermelon is not.
  struct Case {
    int dish;
    bool rowsOnly;
  };
  for (Case c : {Case{3, true}, Case{1, false}}) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
      SCOPED_TRACE(::testing::Message() << "dish " << c.dish << " seed " << seed);
      if (View() && View()->InShow()) ui().Close(UIType::ChopVegetablesView, true);
      RandomHelper::Seed(seed);
      Open(c.dish);
      ASSERT_TRUE(WaitForGuide());
      ChoppingComponent* board = Board();
      EXPECT_GE(board->rowNum, 2);
      EXPECT_LE(board->rowNum, 4);
      if (c.rowsOnly) {
        EXPECT_EQ(board->lineNum, 0);
        EXPECT_EQ(SpriteOf(board->img_LineSymbol), "chop_cross_grey");
        EXPECT_EQ(SpriteOf(board->img_LineNum), "qiecaijiemian_1_0");
      } else {
        EXPECT_GE(board->lineNum, 2);
        EXPECT_LE(board->lineNum, 4);
        EXPECT_EQ(SpriteOf(board->img_LineSymbol), "chop_cross_yellow");
      }
      int vertical = 0, horizontal = 0;
      while (Guide()->IsShow() && vertical + horizontal < 12) {
        (Guide()->needChopType == ChopType::Vertical ? vertical : horizontal)++;
        SwipeAlongGuide();
      }
      EXPECT_EQ(vertical, board->rowNum);
      EXPECT_EQ(horizontal, board->lineNum);
    }
  }
}

TEST_F(ChopCutsTest, TheLastCutHidesTheGuideAndItsArrowBeforeTheStar) {
  StartWith(0, 2);
  ASSERT_TRUE(Guide()->tween && Guide()->tween->IsPlaying());
  SwipeAlongGuide();
  LogCapture log;
  SwipeAlongGuide();
  EXPECT_FALSE(Guide()->IsShow());
  EXPECT_FALSE(Guide()->tween && Guide()->tween->IsPlaying());
  EXPECT_TRUE(log.Contains("关闭了动画"));
  EXPECT_TRUE(log.Contains("菜切完了： ChopFoodItemId: 10001"));
  // The star shows on the board; the food may be dragged only once it has played.
  ASSERT_FALSE(Board()->effectList.empty());
  EXPECT_TRUE(Board()->effectList.front()->activeInHierarchy());
  EXPECT_FALSE(Food()->CanDrop);
  Seconds(ChoppingComponent::kStarSeconds + 0.1f);
  EXPECT_TRUE(Food()->CanDrop);
}

TEST_F(ChopCutsTest, APictureThatCannotBeCutStaysWholeAndVisible) {
  LogCapture log;
  StepData missing = StepsOf(1, 1).front();
  missing.StepFoodId = 99999;  // no such food item, so no sprite
  Open(1, 1, {missing});
  ASSERT_TRUE(WaitForGuide());
  EXPECT_TRUE(log.Contains("切图出错"));
  EXPECT_EQ(Food()->img_Current->color.a, 1.0f);
  // The cuts still count.
  CutAll();
  EXPECT_FALSE(Guide()->IsShow());
}

}  // namespace
}  // namespace lp::test
