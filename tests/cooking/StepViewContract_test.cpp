// What every step view owes the sequencer and the player, checked on each
// station that exists: the loading overlay, the back button and the back key,
// one finish per opening, and a clean second opening. A new station adds its
// row to kStations; its own tests then cover only its mini-game.
#include <algorithm>
#include <filesystem>
#include <ostream>

#include "data/IdList.h"
#include "shell/LanguageComponent.h"
#include "support/StepViewFixture.h"

namespace lp::test {
namespace {

struct Station {
  const char* key;  // the step view key
  int dish;         // a dish of two kinds or more whose first kind this view plays
};

void PrintTo(const Station& s, std::ostream* os) { *os << s.key << " (dish " << s.dish << ")"; }

const Station kStations[] = {
    {"Step&ChopVegetables_Panel&Mediu", 2},  // chop, then mix by hand
};

class StepViewContract : public StepViewFixture, public ::testing::WithParamInterface<Station> {
 protected:
  const std::string key = GetParam().key;
  StepViewBase* Start() { return StartDish(GetParam().dish); }
  // Waits until the overlay of the opening has closed, so that the view takes input.
  void WaitUntilReady() { Seconds(StepViewProtocol::ReadyDelayOfView(key) + LoadingViewComponent::upTimer + 0.1f); }
  // Checks the player is back at the counter with the dish given up, and stays there.
  void ExpectDishLeft(int cookedBefore) {
    EXPECT_TRUE(ui().IsShown(UIType::MainView));
    EXPECT_FALSE(ui().IsShown(UIType::StepMoveView));
    EXPECT_FALSE(ui().IsShown(key));
    EXPECT_FALSE(Stacked(key));
    EXPECT_FALSE(Stacked(UIType::StepMoveView));
    Seconds(10);  // every late timer of the dish has run by now
    EXPECT_FALSE(AnyStepViewShown());
    EXPECT_FALSE(ui().IsShown(UIType::StepMoveView));
    EXPECT_TRUE(ui().IsShown(UIType::MainView));
    EXPECT_EQ(bag().CookFoodCount(), cookedBefore);
    EXPECT_EQ(bag().BagFootIsEmpty(), -1) << "no dish on any plate";
  }
};

TEST_P(StepViewContract, TheTableDishStartsOnThisView) {
  const FoodData& dish = Dish(GetParam().dish);
  std::vector<int32_t> kinds = ParseIdList(dish.Step);
  ASSERT_GE(kinds.size(), 2u);
  EXPECT_EQ(StepViewProtocol::ViewKeyOfKind(kinds[0]), key);
  EXPECT_NE(StepViewProtocol::ViewKeyOfKind(kinds[1]), key);
}

TEST_P(StepViewContract, TheOverlayClosesAfterTheKindsDelay) {
  StepViewBase* view = Start();
  ASSERT_TRUE(view && view->InShow());
  EXPECT_TRUE(view->StepRunning());
  const float delay = StepViewProtocol::ReadyDelayOfKind(view->stepArgs().kind);
  Seconds(delay - 0.2f);
  EXPECT_FALSE(LoadingViewComponent::OnHidle);
  Seconds(0.2f + LoadingViewComponent::upTimer + 0.1f);
  EXPECT_TRUE(LoadingViewComponent::OnHidle);
}

TEST_P(StepViewContract, BackThenConfirmReturnsToTheCounterAndLeavesTheBagAlone) {
  const int cooked = bag().CookFoodCount();
  StepViewBase* view = Start();
  ASSERT_TRUE(view);
  WaitUntilReady();
  ASSERT_TRUE(TapBack(key));
  Seconds(0.6f);
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(PopupText(), LanguageComponent::GetMultilingual(10082));
  AnswerPopup(true);
  EXPECT_FALSE(view->StepRunning());
  ExpectDishLeft(cooked);
}

TEST_P(StepViewContract, ASecondFinishIsIgnored) {
  StepViewBase* view = Start();
  ASSERT_TRUE(view);
  WaitUntilReady();
  view->FinishStep();
  view->FinishStep();
  EXPECT_FALSE(ui().IsShown(key));
  EXPECT_TRUE(ui().IsShown(UIType::StepMoveView));
  Seconds(StepMoveComponent::kBetweenStepsSeconds + 2.5f);  // the fill toward the next icon
  EXPECT_EQ(StepMoveComponent::CuurenStepMoveIndex(), 1) << "one finish, one kind further";
  Seconds(10);
  EXPECT_EQ(StepMoveComponent::CuurenStepMoveIndex(), 1);
  EXPECT_EQ(bag().CookFoodCount(), 0);
}

TEST_P(StepViewContract, OpeningAgainStartsClean) {
  StepViewBase* view = Start();
  ASSERT_TRUE(view);
  WaitUntilReady();
  ASSERT_TRUE(TapBack(key));
  Seconds(0.6f);
  AnswerPopup(true);
  const unsigned leftRound = view->Round();
  Seconds(3);
  ASSERT_EQ(Start(), view);
  EXPECT_NE(view->Round(), leftRound);
  EXPECT_TRUE(view->StepRunning());
  EXPECT_FALSE(LoadingViewComponent::OnHidle);
  WaitUntilReady();
  EXPECT_TRUE(LoadingViewComponent::OnHidle);
  // The back button asks once, and cancelling keeps the view playing.
  ASSERT_TRUE(TapBack(key));
  Seconds(0.6f);
  ASSERT_TRUE(PopupShown());
  AnswerPopup(false);
  EXPECT_TRUE(view->InShow());
  EXPECT_TRUE(view->StepRunning());
  EXPECT_FALSE(PopupShown());
}

// Between two kinds the sequencer's card is up and the finished view's key is
// still stacked under it: the back key must leave the dish, never show the
// finished view again.
TEST_P(StepViewContract, TheBackKeyBetweenKindsLeavesTheDish) {
  const int cooked = bag().CookFoodCount();
  StepViewBase* view = Start();
  ASSERT_TRUE(view);
  WaitUntilReady();
  view->FinishStep();
  ASSERT_TRUE(ui().IsShown(UIType::StepMoveView));
  Seconds(StepMoveComponent::kBetweenStepsSeconds + LoadingViewComponent::upTimer + 0.1f);
  BackKey();
  Seconds(0.1f);
  ASSERT_TRUE(PopupShown());
  AnswerPopup(true);
  EXPECT_FALSE(view->InShow()) << "the finished view came back";
  ExpectDishLeft(cooked);
}

// Leaving by the device back key ends the view's round like its own back
// button does: a finish arriving afterwards must not cook the abandoned dish.
TEST_P(StepViewContract, TheDeviceBackKeyEndsTheRound) {
  const int cooked = bag().CookFoodCount();
  StepViewBase* view = Start();
  ASSERT_TRUE(view);
  WaitUntilReady();
  BackKey();
  Seconds(0.1f);
  ASSERT_TRUE(PopupShown());
  AnswerPopup(true);
  EXPECT_FALSE(view->InShow());
  EXPECT_FALSE(view->StepRunning());
  view->FinishStep();  // late: a tween of the left round completing
  ExpectDishLeft(cooked);
}

INSTANTIATE_TEST_SUITE_P(Stations, StepViewContract, ::testing::ValuesIn(kStations),
                         [](const ::testing::TestParamInfo<Station>& info) {
                           return UIData::Parse(info.param.key).ViewName;
                         });

// Every step view the game can open has its row above.
class StepViewTable : public StepViewFixture {};

TEST_F(StepViewTable, EveryStationThatExistsIsInTheContractTable) {
  for (const std::string& key : StepViewProtocol::ViewKeys()) {
    const bool exists = UIComponent::IsRegistered(key) &&
                        std::filesystem::exists(AssetsDir() + "/" + UIData::Parse(key).ResourcePath() + ".json");
    const bool listed = std::any_of(std::begin(kStations), std::end(kStations),
                                    [&](const Station& s) { return s.key == key; });
    EXPECT_EQ(listed, exists) << key;
  }
}

}  // namespace
}  // namespace lp::test
