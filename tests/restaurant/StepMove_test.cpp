#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "data/ReadExcelHelper.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "restaurant/MenuViewComponent.h"
#include "restaurant/StepMoveComponent.h"
#include "restaurant/RestaurantFixture.h"
#include "shell/GameConst.h"
#include "shell/GameError.h"
#include "shell/LanguageComponent.h"
#include "shell/LoadingViewComponent.h"

namespace lp {
namespace {

using test::RecordingStepView;

class StepMoveTest : public test::RestaurantFixture {
 protected:
  // The lookup result is dereferenced at once, so the id must exist in the dish table.
  const FoodData& Dish(int id) { return *ReadExcelHelper::Instacne->GetFoodDataById(id); }
  StepMoveComponent* Sequencer() { return ui().GetView<StepMoveComponent>(UIType::StepMoveView); }
  // The counter behind, then the sequencer shown with `dish`, as the menu does.
  StepMoveComponent* Start(const FoodData& dish) {
    // Showing the counter first gives a finished or aborted dish a view to go back to. The
    // sequencer must be shown before its data is set, because Sequencer() looks up the view.
    ui().ShowByKey(UIType::MainView);
    LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);
    ui().Show<StepMoveComponent>(UIType::StepMoveView);
    Sequencer()->SetNeedCookFoodData(&dish);
    return Sequencer();
  }
  // The dish picked from the open menu with a real tap on its slot.
  void StartFromMenu(int dishId, const std::string& slotPath) {
    // Without the unlock, a tap on a locked dish would lead to the purchase rules and not to
    // cooking.
    bag().AddUserUnLockFoodId(dishId);
    ui().ShowByKey(UIType::MainView);
    ui().Show<MenuViewComponent>(UIType::MenuView);
    ui().GetView<MenuViewComponent>(UIType::MenuView)->SetData(nullptr, 0);
    Seconds(0.5f);
    ASSERT_TRUE(TapPath(slotPath));
  }
  // Hidden icons are skipped and the row's order is kept, so entry i of the result is the icon of
  // kind i.
  std::vector<StepMoveItem*> Visible() {
    std::vector<StepMoveItem*> out;
    for (StepMoveItem* i : Sequencer()->ActiveRow())
      if (i->gameObject()->activeSelf()) out.push_back(i);
    return out;
  }
  // A made-up dish of six kinds (no shipped dish has more than five).
  FoodData SixKinds() {
    FoodData d = Dish(9);  // 1,3,8,2
    d.Id = 9;
    std::vector<int32_t> extra;
    // One step is taken for each of the orders 9 and 10; none_of turns away further steps of an
    // order that extra already holds.
    for (auto& s : ReadExcelHelper::Instacne->StepDatas().values())
      if ((s.StepOrder == 9 || s.StepOrder == 10) &&
          std::none_of(extra.begin(), extra.end(), [&](int32_t id) {
            return ReadExcelHelper::Instacne->GetStepDataById(id)->StepOrder == s.StepOrder;
          }))
        extra.push_back(s.Id);
    // The three text lists grow together: two kinds, their step ids and two end entries, which
    // turns four kinds into six. Kinds and steps that disagree would stop the sequence.
    d.Step += ",9,10";
    for (int32_t id : extra) d.StepId += fmt::format(",{}", id);
    d.StepEnd += ",1,1";
    return d;
  }
};

TEST_F(StepMoveTest, IconRowsFollowTheNumberOfKinds) {
  struct Case { int dish; int kinds; bool seven; };
  for (Case c : {Case{1, 1, false}, Case{2, 2, false}, Case{3, 3, false}, Case{6, 4, false}, Case{14, 5, false}}) {
    StepMoveComponent* s = Start(Dish(c.dish));
    SCOPED_TRACE(c.dish);
    EXPECT_EQ(s->StepItemThanFive(), c.seven);
    auto row = Visible();
    ASSERT_EQ(static_cast<int>(row.size()), c.kinds);
    for (int i = 0; i < c.kinds; ++i) {
      EXPECT_EQ(row[i]->StepId, s->stepList()[i]);
      EXPECT_EQ(row[i]->icon()->gray, i != 0) << "only the first kind is lit";
      EXPECT_EQ(row[i]->fill1()->fillAmount, 0);
      const auto& slots = s->stepMoveItems1();
      // Fewer than five kinds: the third icon onwards sits one slot further right.
      Vec3 want = (c.kinds < 5 && i >= 2) ? slots[i + 1]->InitLocalPos : slots[i]->InitLocalPos;
      EXPECT_EQ(row[i]->gameObject()->localPosition().x, want.x) << "icon " << i;
    }
    // Kinds appear in the order of their first step; each keeps its steps.
    ASSERT_EQ(s->currentFoodNeedStepDic().size(), s->stepList().size());
    // The entries are matched by position: entry k belongs to kind k of stepList and may hold
    // steps of that order only.
    for (size_t k = 0; k < s->stepList().size(); ++k) {
      EXPECT_EQ(s->currentFoodNeedStepDic()[k].first, s->stepList()[k]);
      for (auto& step : s->currentFoodNeedStepDic()[k].second) EXPECT_EQ(step.StepOrder, s->stepList()[k]);
    }
  }
  // Start passes on the address of the dish, so it is kept in a local that outlives the checks
  // below.
  FoodData six = SixKinds();
  StepMoveComponent* s = Start(six);
  EXPECT_TRUE(s->StepItemThanFive());
  EXPECT_FALSE(ui().Get(UIType::StepMoveView)->Find("Center1")->activeSelf());
  EXPECT_EQ(Visible().size(), 6u);
  EXPECT_FALSE(s->stepMoveItems2()[6]->gameObject()->activeSelf()) << "the seventh icon is hidden";
}

TEST_F(StepMoveTest, PacketStuffingIconDependsOnTheDish) {
  struct Case { int dish; int record; };
  // Kind 8 has several icon records. Four of these dishes get 15 to 18, while dishes 9 and 17 get
  // record 8, whose id equals the kind.
  for (Case c : {Case{6, 15}, Case{4, 16}, Case{15, 17}, Case{13, 18}, Case{9, 8}, Case{17, 8}}) {
    Start(Dish(c.dish));
    auto row = Visible();
    auto it = std::find_if(row.begin(), row.end(), [](StepMoveItem* i) { return i->StepId == 8; });
    ASSERT_NE(it, row.end()) << c.dish;
    ASSERT_NE((*it)->stepMoveData, nullptr);
    EXPECT_EQ((*it)->stepMoveData->Id, c.record) << "dish " << c.dish;
  }
}

TEST_F(StepMoveTest, BadInputIsRefusedWithItsMessage) {
  ui().Show<StepMoveComponent>(UIType::StepMoveView);
  // The message is checked as well as the type, which EXPECT_THROW alone would not do.
  try {
    Sequencer()->SetNeedCookFoodData(nullptr);
    FAIL() << "a null dish must raise";
  } catch (const GameError& e) {
    EXPECT_NE(std::string(e.what()).find("菜品数据为空"), std::string::npos);
  }
  EXPECT_THROW(Sequencer()->stepMoveItems1()[0]->SetData(0, Dish(1), true), GameError);
  // A dish whose kinds and steps disagree stops at the bad kind with the overlay up.
  FoodData broken = Dish(2);
  // This is a copy, so the dish table stays intact. Only the kinds change; the step ids still
  // belong to the old ones, so kind 3 finds no steps.
  broken.Step = "3,1";
  // The capture starts before the dish is handed over, so that it covers everything the sequence
  // logs.
  test::LogCapture log;
  Start(broken);
  // The wait passes the end of the dish card, where the first view would otherwise open.
  Seconds(3.6f);
  EXPECT_TRUE(log.Contains("不合法的步骤id:  3"));
  EXPECT_FALSE(LoadingViewComponent::OnHidle);
  for (auto& key : UIType::StepViewList()) EXPECT_FALSE(ui().IsShown(key)) << key;
}

// The whole protocol for dish 3 (peel, chop, deep-fry), started by a tap in the menu.
TEST_F(StepMoveTest, ADishRunsEveryKindAndLandsInTheBag) {
  const int cooked = bag().CookFoodCount();
  StartFromMenu(3, "UIMenu_Panel/Bg/Center/Page1/FoodItem3");
  EXPECT_FALSE(ui().IsShown(UIType::MenuView));
  ASSERT_TRUE(ui().IsShown(UIType::StepMoveView));
  EXPECT_EQ(Sequencer()->CurrentCookFoodData().Id, 3);
  // At 3.3 s no step view may be open yet, and at 3.7 s it must be, which brackets the length of
  // the card.
  Seconds(3.3f);  // the dish card
  EXPECT_FALSE(ui().IsShown(UIType::ChopVegetablesView));
  Seconds(0.4f);
  RecordingStepView* chop = StepView(UIType::ChopVegetablesView);
  ASSERT_TRUE(chop && chop->InShow());
  EXPECT_FALSE(ui().IsShown(UIType::StepMoveView));
  EXPECT_FALSE(LoadingViewComponent::OnHidle) << "the step view closes the overlay itself";
  ASSERT_EQ(chop->received.size(), 1u);
  EXPECT_EQ(chop->received[0].kind, 14);
  EXPECT_EQ(chop->received[0].dish.Id, 3);
  ASSERT_FALSE(chop->received[0].steps.empty());
  for (auto& s : chop->received[0].steps) EXPECT_EQ(s.StepOrder, 14);
  Seconds(2.6f);
  EXPECT_TRUE(LoadingViewComponent::OnHidle);

  // Finished: back to the sequencer, which fills toward the next icon and lights it.
  chop->Finish();
  EXPECT_TRUE(ui().IsShown(UIType::StepMoveView));
  EXPECT_NE(std::find(Stack().begin(), Stack().end(), UIType::ChopVegetablesView), Stack().end())
      << "a finished step view stays stacked until the next replaces it";
  StepMoveItem* first = Visible()[0];
  StepMoveItem* second = Visible()[1];
  // After 4.15 s both parts of the bar are full and the next icon is lit. With the 2.6 s below,
  // 6.75 s have passed since the finish, and the 7 s waits elsewhere cover the same path.
  Seconds(2.1f + 2.05f);
  EXPECT_FLOAT_EQ(first->fill1()->fillAmount, 1);
  EXPECT_FLOAT_EQ(first->fill2()->fillAmount, 1);
  EXPECT_FALSE(second->icon()->gray);
  EXPECT_EQ(StepMoveComponent::CuurenStepMoveIndex(), 1);
  Seconds(2.6f);
  // The same view object serves both kinds, so its record grows to two entries instead of starting
  // again.
  ASSERT_EQ(chop->received.size(), 2u);
  EXPECT_EQ(chop->received[1].kind, 1) << "kinds 1, 13 and 14 share the chopping view";

  chop->Finish();
  Seconds(7);
  RecordingStepView* fryer = StepView(UIType::FriedView);
  ASSERT_TRUE(fryer && fryer->InShow());
  ASSERT_EQ(fryer->received.size(), 1u);
  EXPECT_TRUE(fryer->received[0].hasEnd);
  // at() throws if the sequencer holds no end record under key 9, so a missing record fails the
  // test too.
  EXPECT_EQ(fryer->received[0].end.Id, Sequencer()->stepEndDataDic().at(9).Id);
  EXPECT_EQ(bag().CookFoodCount(), cooked) << "nothing enters the bag before the last kind";

  fryer->Finish();
  Seconds(6.5f);
  EXPECT_EQ(bag().CookFoodCount(), cooked + 1);
  EXPECT_EQ(bag().UserFoodIdBag().at(0), 3);
  EXPECT_TRUE(GameConst::FinshOneFood);
  EXPECT_TRUE(ui().IsShown(UIType::MainView));
  EXPECT_FALSE(ui().IsShown(UIType::StepMoveView));
  for (auto& key : UIType::StepViewList())
    EXPECT_EQ(std::find(Stack().begin(), Stack().end(), key), Stack().end()) << key;
}

TEST_F(StepMoveTest, AOneKindDishFinishesWithoutLightingAnotherIcon) {
  Start(Dish(1));
  Seconds(3.6f);
  RecordingStepView* chop = StepView(UIType::ChopVegetablesView);
  ASSERT_TRUE(chop && chop->InShow());
  Seconds(2.1f);
  chop->Finish();
  chop->Finish();  // a late second call is ignored
  // With a single kind there is no icon at index 1, so the sequence must go on to the bag and the
  // counter without touching one.
  Seconds(4.2f);
  EXPECT_EQ(bag().UserFoodIdBag().at(0), 1);
  EXPECT_EQ(bag().UserFoodIdBag().at(1), 0) << "one finish, one dish";
  EXPECT_TRUE(ui().IsShown(UIType::MainView));
}

// Aborting in the second kind, through the view's back button or the device back key.
TEST_F(StepMoveTest, AbortLeavesTheBagAlone) {
  // Both passes run in one game, so the bag count is read afresh in each.
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "device back key" : "back button");
    const int cooked = bag().CookFoodCount();
    Start(Dish(2));  // chop, then mix by hand
    Seconds(3.6f);
    StepView(UIType::ChopVegetablesView)->Finish();
    Seconds(7);
    RecordingStepView* mix = StepView(UIType::ManualStirringView);
    ASSERT_TRUE(mix && mix->InShow());
    Seconds(2.1f);  // the overlay is gone
    if (backKey) {
      GameConst::GuideStart = true;
      Key("Escape");
    } else {
      ASSERT_TRUE(mix->backButton());  // wherever the view's prefab puts it
      Tap(Renderer::WorldToDesign(mix->backButton()->gameObject()->position().xy()));
    }
    Seconds(0.4f);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), LanguageComponent::GetMultilingual(10082));
    AnswerPopup(true);
    EXPECT_FALSE(mix->InShow());
    EXPECT_TRUE(ui().IsShown(UIType::MainView));
    EXPECT_EQ(std::find(Stack().begin(), Stack().end(), UIType::ManualStirringView), Stack().end());
    // Eight seconds outlast the 7 s a finished kind needs to reach the next view, so a timer that
    // survived the abort would show up here.
    Seconds(8);
    EXPECT_EQ(bag().CookFoodCount(), cooked);
    EXPECT_EQ(bag().BagFootIsEmpty(), -1) << "no dish on any plate";
    EXPECT_FALSE(ui().IsShown(UIType::StepMoveView));
    // Any overlay still up from this pass is closed, so that the second one does not begin under
    // it.
    LoadingSystem::CloseLoading(0, LoadingType::LoadingType1);
    Seconds(1);
  }
}

TEST_F(StepMoveTest, CancellingTheBackButtonKeepsPlaying) {
  Start(Dish(1));
  // The step view opens by 3.6 s and its overlay needs about two seconds more, so the button can
  // be reached at 5.8 s.
  Seconds(5.8f);
  RecordingStepView* chop = StepView(UIType::ChopVegetablesView);
  // The second path is tried only when the first tap fails, so either place of the button in the
  // prefab will do.
  ASSERT_TRUE(TapPath("ChopVegetables_Panel/Blue_Bg/Btn_Back") || TapPath("ChopVegetables_Panel/Btn_Back"));
  Seconds(0.4f);
  AnswerPopup(false);
  EXPECT_TRUE(chop->InShow());
  EXPECT_TRUE(chop->StepRunning());
}

TEST_F(StepMoveTest, BackOverTheDishCardStopsTheSequence) {
  GameConst::GuideStart = true;
  Start(Dish(1));
  Seconds(1.2f);  // the card's overlay is gone
  Key("Escape");
  Seconds(0.4f);
  AnswerPopup(true);
  // 1.2 + 0.4 + 4 = 5.6 s is well past the 3.6 s at which the card would have opened the first
  // step.
  Seconds(4);
  EXPECT_FALSE(ui().IsShown(UIType::ChopVegetablesView)) << "the card's late timer must not open a step";
  EXPECT_TRUE(ui().IsShown(UIType::MainView));
}

}  // namespace
}  // namespace lp
