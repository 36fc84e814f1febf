// The chopping view as a step view: serving each item on the plate, finishing
// and handing back to the sequencer, the back button, and the protocol's edges.
#include <filesystem>

#include "ChopBoardTestSupport.h"
#include "cooking/toolkit/FingerComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/UserBagcomponent.h"
#include "restaurant/StepMoveComponent.h"
#include "shell/GameError.h"
#include "shell/ViewControlComponent.h"
#include "support/TestSupport.h"

namespace lp::test {
namespace {

class ChopFlowTest : public ChopBoardTest {
 protected:
  std::map<std::string, std::string> ExtraPrefabs() const override {
    // The sequencer's own card when the game ships one; a plain stand-in otherwise.
    if (std::filesystem::exists(AssetsDir() + "/UI/View/UIStepMove_Panel.json")) return {};
    return {{"UI/View/UIStepMove_Panel",
             R"({"name":"UIStepMove_Panel","rect":{"stretch":true,"size":[0,0]},"components":[{"type":"Image","color":"#806040"}]})"}};
  }

  // Waits for `done` for at most `seconds`; true when it came.
  template <typename Done>
  bool WaitFor(Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
    return done();
  }

  // Cuts the item on the board and waits until it may be dragged.
  void CutCurrentItem() {
    ASSERT_TRUE(WaitForGuide());
    CutAll();
    ASSERT_TRUE(WaitFor([&] { return Food()->CanDrop; }, 3));
    Seconds(ChopPlate::kEnterSeconds + 0.1f);  // the plate slides in
  }

  bool ChopShown() { return ui().IsShown(UIType::ChopVegetablesView); }
  std::vector<std::string> Stack() { return ViewControlComponent::Instan->stack(); }
};

TEST_F(ChopFlowTest, ADishOfOneKindIsCutServedAndHandedBackToTheSequencer) {
  const FoodData* dish = ReadExcelHelper::Instacne->GetFoodDataById(1);  // fruit platter: Chop only
  ui().Show<StepMoveComponent>(UIType::StepMoveView);
  ui().GetView<StepMoveComponent>(UIType::StepMoveView)->SetNeedCookFoodData(dish);
  ASSERT_TRUE(WaitFor([&] { return ChopShown(); }, 5));
  EXPECT_EQ(ChopVegetablesComponent::CurrentViewType, 1);
  EXPECT_TRUE(View()->ChopBoard()->activeSelf());
  EXPECT_FALSE(View()->GraterBoard()->activeSelf());
  EXPECT_FALSE(View()->PeelBoard()->activeSelf());

  std::vector<std::string> plated;
  for (int item = 0; item < 3; ++item) {
    SCOPED_TRACE(item);
    CutCurrentItem();
    DragFoodTo(PlateCentre());
    EXPECT_FALSE(Food()->gameObject()->activeSelf());
    Frames(2);
    plated.push_back(View()->chopPlate->img_Food->spriteName());
    // The plate leaves with the item; the next one comes (or the view finishes).
    ASSERT_TRUE(WaitFor([&] { return View()->chopPlate->gameObject()->localPosition() == View()->chopPlate->pos_SelfInit; }, 3));
  }
  EXPECT_EQ(plated, (std::vector<std::string>{"Food_10002", "Food_10004", "Food_10006"}));

  // Handed back: closed but still stacked, the sequencer shown again; the bag is the sequencer's job.
  ASSERT_TRUE(WaitFor([&] { return !ChopShown(); }, 1));
  EXPECT_TRUE(ui().IsShown(UIType::StepMoveView));
  std::vector<std::string> stack = Stack();
  EXPECT_NE(std::find(stack.begin(), stack.end(), UIType::ChopVegetablesView), stack.end());
  EXPECT_FALSE(View()->StepRunning());
  ASSERT_TRUE(WaitFor([&] { return UserBagcomponent::Instan->CookFoodCount() == 1; }, 10));
  EXPECT_EQ(UserBagcomponent::Instan->GetUserFoodBagIds(), std::vector<int32_t>{1});
}

// The line under the board says what to do now: cut while guides are up, drag
// to the plate once the cuts are made, and cut again when the next item comes.
TEST_F(ChopFlowTest, TheHintLineFollowsWhatThePlayerMustDoNext) {
  Open(1);  // three fruits, one after another
  auto hint = [&] {
    std::string shown;
    for (const char* name : {"txt_Tips_Chop", "txt_Tips_Serve"}) {
      GameObject* line = View()->ChopBoard()->Find(name);
      if (!line || !line->activeInHierarchy()) continue;
      shown += shown.empty() ? "" : " + ";
      shown += line->GetComponent<Text>()->text;
    }
    return shown;
  };
  const std::string cut = "Swipe along the dotted line to cut.", serve = "Drag the cut food onto the plate.";
  for (int item = 0; item < 2; ++item) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(WaitForGuide());
    EXPECT_EQ(hint(), cut);
    SwipeAlongGuide();
    EXPECT_EQ(hint(), cut);  // guides are left
    CutAll();
    ASSERT_TRUE(WaitFor([&] { return Food()->CanDrop; }, 3));
    EXPECT_EQ(hint(), serve);
    DragFoodTo(PlateCentre() + Vec2{0, 300});  // off the plate: still to be served
    Seconds(0.5f);
    EXPECT_EQ(hint(), serve);
    Seconds(ChopPlate::kEnterSeconds);
    DragFoodTo(PlateCentre());
  }
  ui().Close(UIType::ChopVegetablesView, true);
  Open(1);
  EXPECT_EQ(hint(), cut);  // a new opening starts on cutting
}

// The plate takes the food wherever its picture is, not only at its centre.
TEST_F(ChopFlowTest, FoodDroppedAnywhereOnThePlatePictureLands) {
  const std::vector<StepData> steps = StepsOf(4, 1);  // ham, one item
  ASSERT_EQ(steps.size(), 1u);
  const Vec2 offsets[] = {{0, 0}, {0, -110}, {0, 110}, {-110, 0}, {110, 0}};
  Open(4, 1, std::vector<StepData>(std::size(offsets), steps[0]));
  for (Vec2 offset : offsets) {
    SCOPED_TRACE(::testing::Message() << offset.x << "," << offset.y);
    CutCurrentItem();
    DragFoodTo(PlateCentre() + offset);
    EXPECT_FALSE(Food()->gameObject()->activeSelf()) << "landed";
    ASSERT_TRUE(WaitFor([&] { return View()->chopPlate->gameObject()->localPosition() == View()->chopPlate->pos_SelfInit; }, 3));
  }
}

TEST_F(ChopFlowTest, FoodDroppedOffThePlateGoesBackAndTheHintReturns) {
  Open(4);  // one item: ham
  CutCurrentItem();
  FingerComponent* finger = Food()->fingerComponent;
  ASSERT_NE(finger, nullptr);
  const struct {
    const char* what;
    Vec2 offset;  // from the plate's centre
  } drops[] = {{"on the board", {-700, 0}}, {"beside the plate", {0, 260}}};
  for (auto& drop : drops) {
    SCOPED_TRACE(drop.what);
    DragFoodTo(PlateCentre() + drop.offset);
    EXPECT_FALSE(finger->IsVisible());
    Seconds(DropChopItem::kReturnSeconds + DropChopItem::kReturnScaleSeconds + 0.1f);
    EXPECT_TRUE(Food()->gameObject()->activeSelf());
    EXPECT_NEAR(Food()->gameObject()->localPosition().x, 0, 1e-3f);
    EXPECT_NEAR(Food()->gameObject()->localScale().x, 1, 1e-3f);
    EXPECT_TRUE(Food()->CanDrop);
    EXPECT_TRUE(finger->IsWaiting());
    EXPECT_TRUE(Food()->img_Current->raycastTarget);
  }
  // Still servable afterwards.
  DragFoodTo(PlateCentre());
  EXPECT_FALSE(Food()->gameObject()->activeSelf());
  EXPECT_EQ(View()->chopPlate->img_Food->spriteName(), "Food_10024");
}

TEST_F(ChopFlowTest, FoodCannotBeDraggedWhileItIsBeingCut) {
  Open(1);
  ASSERT_TRUE(WaitForGuide());
  Vec3 before = Food()->gameObject()->position();
  Swipe(ToDesign(before), PlateCentre(), 12);  // a long sideways swipe from the food
  EXPECT_EQ(Food()->gameObject()->position(), before);
  EXPECT_FALSE(Food()->CanDrop);
}

TEST_F(ChopFlowTest, BackButtonAbandonsTheDishFromTheMiddleOfACut) {
  Open(1);
  ASSERT_TRUE(WaitForGuide());
  SwipeAlongGuide();
  ASSERT_TRUE(TapPath("ChopVegetables_Panel/Blue_Bg/Btn_Back"));
  Seconds(1.0f);  // the press effect, then the question pops up
  ASSERT_TRUE(ui().IsShown(UIType::Tips_Popup_View));
  // Swiping over the question cuts nothing beneath it.
  const int rowsLeft = Guide()->rowNum;
  SwipeAlongGuide();
  EXPECT_EQ(Guide()->rowNum, rowsLeft);
  ASSERT_TRUE(TapPath("UITips_Popup_Panel/Bg/Btn_Confirm_Left"));
  Seconds(0.5f);
  EXPECT_FALSE(ChopShown());
  EXPECT_TRUE(ui().IsShown(UIType::MainView));
  std::vector<std::string> stack = Stack();
  EXPECT_EQ(std::find(stack.begin(), stack.end(), UIType::ChopVegetablesView), stack.end());
  // Everything on the board is put back.
  EXPECT_FALSE(Food()->gameObject()->activeSelf());
  EXPECT_EQ(Food()->gameObject()->localPosition(), Food()->initLocalPos);
  EXPECT_FALSE(Guide()->IsShow());
  EXPECT_EQ(View()->chopPlate->gameObject()->localPosition(), View()->chopPlate->pos_SelfInit);
  // Nothing late wakes it up, and no dish was made.
  LogCapture log;
  Seconds(6);
  EXPECT_FALSE(ChopShown());
  EXPECT_FALSE(log.Contains("切菜完成"));
  EXPECT_EQ(UserBagcomponent::Instan->CookFoodCount(), 0);
}

TEST_F(ChopFlowTest, ClosingMidServeAndReopeningStartsClean) {
  Open(1);
  CutCurrentItem();
  DragFoodTo(PlateCentre());  // the plate is now showing the item and about to leave
  ui().Close(UIType::ChopVegetablesView, true);
  Open(1);
  EXPECT_EQ(View()->chopPlate->gameObject()->localPosition(), View()->chopPlate->pos_SelfInit);
  EXPECT_FALSE(View()->chopPlate->img_Food->gameObject()->activeSelf());
  // The first item of the new opening comes once, after the 2 s pause.
  ASSERT_TRUE(WaitForGuide());
  EXPECT_EQ(Board()->CurentData.StepFoodId, 10001);
  EXPECT_EQ(Board()->index_CurStep, 1);
  Seconds(3);
  EXPECT_EQ(Board()->index_CurStep, 1);
}

TEST_F(ChopFlowTest, TheViewClosesTheOverlayTwoSecondsAfterItsData) {
  struct Case {
    const char* what;
    int kind;
    std::vector<StepData> steps;
    bool finishes;  // hands back without play
  };
  const Case cases[] = {
      {"chop", 1, StepsOf(1, 1), false},
      {"chop, empty list", 1, {}, true},
      {"grate", 13, StepsOf(14, 13), false},
      {"peel", 14, StepsOf(3, 14), false},
      {"a kind of another view", 2, StepsOf(5, 2), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (ChopShown()) ui().Close(UIType::ChopVegetablesView, true);
    Seconds(1);
    Open(1, c.kind, c.steps);
    Seconds(1.5f);
    EXPECT_FALSE(LoadingViewComponent::OnHidle);
    Seconds(1.0f + LoadingViewComponent::upTimer);
    EXPECT_TRUE(LoadingViewComponent::OnHidle);
    EXPECT_EQ(ChopVegetablesComponent::CurrentViewType, c.kind);
    EXPECT_EQ(View()->ChopBoard()->activeSelf(), c.kind == 1);
    EXPECT_EQ(View()->GraterBoard()->activeSelf(), c.kind == 13);
    EXPECT_EQ(View()->PeelBoard()->activeSelf(), c.kind == 14);
    EXPECT_EQ(ChopShown(), !c.finishes);
    EXPECT_EQ(View()->StepRunning(), !c.finishes);
  }
}

TEST_F(ChopFlowTest, AMissingStepListIsAProgrammingError) {
  ui().ShowByKey(UIType::ChopVegetablesView);
  const FoodData* dish = ReadExcelHelper::Instacne->GetFoodDataById(1);
  try {
    View()->SetData(1, *dish, nullptr);
    FAIL() << "no error";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "切菜界面传入的菜品数据为空.........");
  }
}

}  // namespace
}  // namespace lp::test
