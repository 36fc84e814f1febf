// What every step view owes the sequencer and the player, checked on each
// station that exists: the loading overlay, the back button and the back key,
// one finish per opening, and a clean second opening. A new station adds its
// row to kStations; its own tests then cover only its mini-game.
#include <algorithm>
#include <filesystem>
#include <ostream>

#include "data/IdList.h"
#include "data/ReadExcelHelper.h"
#include "engine/ui/Text.h"
#include "shell/GameConst.h"
#include "shell/LanguageComponent.h"
#include "support/StepViewFixture.h"

namespace lp::test {
namespace {

struct Station {
  const char* key;  // the step view key
  int dish;         // a dish of two kinds or more with a kind this view plays
  int kindIndex = 0;  // which of the dish's kinds this row plays (the ones before it are finished)
};

void PrintTo(const Station& s, std::ostream* os) { *os << s.key << " (dish " << s.dish << ")"; }

const Station kStations[] = {
    {"Step&ChopVegetables_Panel&Mediu", 2},  // chop, then mix by hand
    {"Step&UIkebab_Panel&Mediu", 10, 1},     // chop, skewer, grill
    {"Step&UIBarbecue_Panel&Mediu", 10, 2},  // the last kind: its finish puts the dish in the bag
    {"Step&UIManualStirring_Panel&Mediu", 19},  // mix by hand, then press noodles
    {"Step&UIStirFry_Panel&Mediu", 5, 1},       // chop, then stir-fry: every wok dish ends in the wok
    {"Step&UICook_Panel&Mediu", 6, 2},       // peel, chop, boil, then fry
    {"Step&UIFrozen_Panel&Mediu", 14, 0},    // freeze, then grate
    {"Step&UIFried_Panel&Mediu", 3, 2},      // peel, chop, then fry
    {"Step&UIBlenderStirring_Panel&Mediu", 13, 1},  // chop, blend, then freeze
    {"Step&UIPressureNoodle_Panel&Mediu", 12, 1},   // chop, press noodles, then boil
    {"Step&UIPacketStuffing_Panel&Mediu", 4, 1},    // chop, wrap, then bake
    {"Step&UIBack_Panel&Mediu", 4, 2},              // the last kind of the toast egg
};

class StepViewContract : public StepViewFixture, public ::testing::WithParamInterface<Station> {
 protected:
  const std::string key = GetParam().key;
  // The dish on the real sequencer, the kinds before this row's finished as they come.
  StepViewBase* Start() {
    StepViewBase* view = StartDish(GetParam().dish);
    for (int k = 0; view && k < GetParam().kindIndex; ++k) {
      view->FinishStep();
      RunUntil([&] { return ui().IsShown(key) || (AnyStepViewShown() && !ui().IsShown(view->StepViewKey())); }, 15);
      view = CurrentStepView();
    }
    return view;
  }
  StepViewBase* CurrentStepView() {
    for (const std::string& k : StepViewProtocol::ViewKeys())
      if (ui().IsShown(k)) return ui().GetView<StepViewBase>(k);
    return nullptr;
  }
  bool LastKind() const { return GetParam().kindIndex + 1 == static_cast<int>(ParseIdList(Dish(GetParam().dish).Step).size()); }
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
  const size_t at = GetParam().kindIndex;
  ASSERT_LT(at, kinds.size());
  EXPECT_EQ(StepViewProtocol::ViewKeyOfKind(kinds[at]), key);
  EXPECT_NE(StepViewProtocol::ViewKeyOfKind(kinds[at == 0 ? 1 : at - 1]), key);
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
  const int next = GetParam().kindIndex + 1;
  if (!LastKind()) {
    EXPECT_EQ(StepMoveComponent::CuurenStepMoveIndex(), next) << "one finish, one kind further";
  }
  // Unless the next kind's view hands back by itself meanwhile (a round of its
  // own), nothing moves on.
  StepViewBase* nextView = LastKind() ? nullptr : CurrentStepView();
  const unsigned nextRound = nextView ? nextView->Round() : 0;
  Seconds(10);
  if (nextView && nextView->Round() == nextRound) {
    EXPECT_EQ(StepMoveComponent::CuurenStepMoveIndex(), next);
  }
  EXPECT_EQ(bag().CookFoodCount(), LastKind() ? 1 : 0) << "the last kind's one finish cooks the dish once";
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
  if (LastKind()) GTEST_SKIP() << "no kind follows the last one";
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

// The shared panel's ribbon carries the station's title in the player's
// language, whether or not the station's prefab lists it among its texts.
TEST_P(StepViewContract, TheRibbonShowsTheStationsTitle) {
  const std::string viewName = UIData::Parse(key).ViewName;
  const LanguageData* row = ReadExcelHelper::Instacne->GetLanguageDataByName(viewName + "&txt_Title");
  ASSERT_NE(row, nullptr) << "the language table names every station";
  struct RestoreLanguage {
    int was = GameConst::CurrentLanguageType;
    ~RestoreLanguage() { GameConst::CurrentLanguageType = was; }
  } restore;
  for (int language : {0, 1}) {
    SCOPED_TRACE(language == 0 ? "Chinese" : "English");
    GameConst::CurrentLanguageType = language;
    StepViewBase* view = Start();
    ASSERT_TRUE(view);
    GameObject* ribbon = view->gameObject()->FindDeep("TitleBg");
    auto* title = ribbon ? ribbon->Find("txt_Title") : nullptr;
    auto* text = title ? title->GetComponent<Text>() : nullptr;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, language == 0 ? row->CN : row->EN);
    EXPECT_FALSE(text->text.empty());
    WaitUntilReady();
    ASSERT_TRUE(TapBack(key));
    Seconds(0.6f);
    AnswerPopup(true);
    Seconds(3);
  }
}

INSTANTIATE_TEST_SUITE_P(Stations, StepViewContract, ::testing::ValuesIn(kStations),
                         [](const ::testing::TestParamInfo<Station>& info) {
                           return UIData::Parse(info.param.key).ViewName;
                         });

// Every step view the game can open has its row above.
class StepViewTable : public StepViewFixture {
 protected:
  bool Exists(const std::string& key) const {
    return !key.empty() && UIComponent::IsRegistered(key) &&
           std::filesystem::exists(AssetsDir() + "/" + UIData::Parse(key).ResourcePath() + ".json");
  }
  // The sequencer reaches a view only through a dish whose kinds before it all have their views.
  bool Reachable(const std::string& key) {
    for (int32_t id = 1; id <= 20; ++id) {
      for (int32_t kind : ParseIdList(Dish(id).Step)) {
        const std::string& kindKey = StepViewProtocol::ViewKeyOfKind(kind);
        if (kindKey == key) return true;
        if (!Exists(kindKey)) break;
      }
    }
    return false;
  }
};

TEST_F(StepViewTable, EveryStationThatExistsIsInTheContractTable) {
  for (const std::string& key : StepViewProtocol::ViewKeys()) {
    const bool listed = std::any_of(std::begin(kStations), std::end(kStations),
                                    [&](const Station& s) { return s.key == key; });
    if (listed) {
      EXPECT_TRUE(Exists(key)) << key << " is listed but not built";
    }
    // A built view no dish can reach yet gets its row once the kinds before it exist.
    if (Exists(key) && Reachable(key)) {
      EXPECT_TRUE(listed) << key;
    }
  }
}

}  // namespace
}  // namespace lp::test
