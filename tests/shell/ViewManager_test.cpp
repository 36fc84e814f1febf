/*
 * Runs the view manager inside a whole game and checks which views are shown, how they are stacked
 * and what the back key does. Five views are replaced by CountingView on plain test prefabs, so
 * the tests depend on the shell and not on the content of those screens. UIComponent shows and
 * closes views while ViewControlComponent keeps their order, with the home view at the bottom. A
 * back key press normally raises a question about the top view; confirming it changes the stack,
 * and a second press dismisses it. Tests that expect the question set GameConst::GuideStart first,
 * because the key is ignored without it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "platform/DesktopHost.h"
#include "game/Game.h"
#include "shell/GameConst.h"
#include "shell/LoadingViewComponent.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "shell/ViewControlComponent.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

// A view that counts its life-cycle calls.
struct CountingView : UIBaseComponent {
  // Showing a view that is already open adds to freshes but not to shows, so two Show calls
  // without a close between them give 2 and 1.
  int shows = 0, freshes = 0, closes = 0;
  void OnShow() override { UIBaseComponent::OnShow(); ++shows; }
  void OnFresh() override { ++freshes; }
  void OnClose() override { UIBaseComponent::OnClose(); ++closes; }
};

const char* kPlainView = R"({"name":"%s","rect":{"stretch":true,"size":[0,0]},"components":[{"type":"Image","color":"#806040"}]})";

// Puts the name in place of the first %s by plain text replacement, so it must need no JSON
// escaping. PlainView("UICook_Panel") gives a prefab whose name field is UICook_Panel.
std::string PlainView(const std::string& name) {
  std::string s = kPlainView;
  return s.replace(s.find("%s"), 2, name);
}

class ViewManagerTest : public test::GameFixture {
 protected:
  // Keys are resource paths without the .json ending, which GameFixture::SetUp adds. Returning a
  // non-empty map makes it mirror the assets into a temporary folder and write these files there.
  std::map<std::string, std::string> ExtraPrefabs() const override {
    return {{"UI/View/UIMain_Panel", PlainView("UIMain_Panel")},
            {"UI/View/UIMenu_Panel", PlainView("UIMenu_Panel")},
            {"UI/View/UIStepMove_Panel", PlainView("UIStepMove_Panel")},
            {"UI/Step/ChopVegetables_Panel", PlainView("ChopVegetables_Panel")},
            {"UI/Step/UICook_Panel", PlainView("UICook_Panel")}};
  }
  void SetUp() override {
    // The factories are registered before GameFixture::SetUp because that call already starts the
    // game and creates its first view.
    for (auto& key : {UIType::MainView, UIType::MenuView, UIType::StepMoveView, UIType::ChopVegetablesView,
                      UIType::CookView})
      UIComponent::RegisterView(key, [](GameObject& o) -> UIBaseComponent* { return o.AddComponent<CountingView>(); });
    GameFixture::SetUp();
    // Start-up: the home page closes the first overlay when its entry is done.
    for (int i = 0; i < 600 && !LoadingViewComponent::OnHidle; ++i) Frames(1);
  }
  UIComponent& ui() { return *UIComponent::Instan; }
  std::vector<std::string> Stack() { return ViewControlComponent::Instan->stack(); }
  bool PopupShown() { return ui().IsShown(UIType::Tips_Popup_View); }
  // Hides the GameFixture function of the same name. A popup without the text object gives an
  // empty string, but the popup itself must already exist.
  std::string PopupText() {
    GameObject* text = ui().Get(UIType::Tips_Popup_View)->Find("Bg/txt_Context");
    return text ? text->GetComponent<Text>()->text : "";
  }
};

TEST_F(ViewManagerTest, StartsWithTheHomeViewBehindTheLoadingOverlay) {
  EXPECT_EQ(Stack(), std::vector<std::string>{UIType::HomeView});
  EXPECT_TRUE(LoadingViewComponent::OnHidle);
  std::vector<std::string> want{"managers", "tables", "atlases", "save", "customers", "first view", "day check"};
  // The whole list is compared, so adding, dropping or reordering a start-up step fails here.
  EXPECT_EQ(Game::StartupLog(), want);
  std::vector<std::string> order;
  for (auto& c : Game::Scene->components()) order.push_back(typeid(*c).name());
  EXPECT_EQ(order.size(), 16u);  // Init, Game and the fourteen managers
  EXPECT_TRUE(game->engine().prefs().HasKey("UserLastLogin_WeeHoursTimestamp"));
}

// Home, Main, Menu becomes Home, Menu, Main: the second Show moves the existing entry to the top
// and refreshes the view without calling OnShow again. Closing keeps the object alive under
// Game::Root, which is why the pointer can still be read afterwards.
TEST_F(ViewManagerTest, ShowingAViewTwiceKeepsItOnceOnTopAndShowsOnce) {
  ui().Show<CountingView>(UIType::MainView);
  ui().Show<CountingView>(UIType::MenuView);
  ui().Show<CountingView>(UIType::MainView);
  auto* main = ui().GetView<CountingView>(UIType::MainView);
  EXPECT_EQ(main->shows, 1);
  EXPECT_EQ(main->freshes, 2);
  EXPECT_EQ(Stack(), (std::vector<std::string>{UIType::HomeView, UIType::MenuView, UIType::MainView}));
  ui().Close(UIType::MainView, true);
  EXPECT_FALSE(main->InShow());
  EXPECT_EQ(main->gameObject()->parent(), Game::Root);
}

// Showing the cook view takes the place of the chopping view instead of stacking above it, and
// OnCookFinsh then removes the step view, leaving the counter on top.
TEST_F(ViewManagerTest, AtMostOneStepViewIsStacked) {
  ui().Show<CountingView>(UIType::MainView);
  ui().Show<CountingView>(UIType::ChopVegetablesView);
  ui().Show<CountingView>(UIType::CookView);
  EXPECT_EQ(Stack(), (std::vector<std::string>{UIType::HomeView, UIType::MainView, UIType::CookView}));
  ViewControlComponent::Instan->OnCookFinsh();
  EXPECT_EQ(Stack(), (std::vector<std::string>{UIType::HomeView, UIType::MainView}));
}

TEST_F(ViewManagerTest, PopupLoadingAndGuideNeverStackAndRemovingThemIsSilent) {
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);
  TipsSystem::ShowTips("hello", TipsPopUpType::OneConfrimButton, false, "", nullptr, nullptr, nullptr);
  EXPECT_EQ(Stack(), std::vector<std::string>{UIType::HomeView});
  // Capture starts after the overlay and popup are opened, so it holds the messages of the
  // removals. The last removal is the counter-check: MenuView is an ordinary view that is not
  // stacked, and removing it does log that the stack lacks the given view type.
  test::LogCapture capture;
  ViewControlComponent::Instan->RemoveView(UIType::Tips_Popup_View);
  ViewControlComponent::Instan->RemoveView(UIType::Guide);
  EXPECT_FALSE(capture.Contains("不包含指定的界面类型"));
  ViewControlComponent::Instan->RemoveView(UIType::MenuView);
  EXPECT_TRUE(capture.Contains("不包含指定的界面类型"));
}

// Keys that are empty or not registered throw, while closing a registered view that has not been
// created yet does nothing.
TEST_F(ViewManagerTest, UnknownAndEmptyKeysAreErrors) {
  EXPECT_THROW(ui().Show<CountingView>(""), std::exception);
  EXPECT_THROW(ui().Show<CountingView>("View&Nothing&Top"), std::exception);
  EXPECT_THROW(ui().Get("View&Nothing&Top"), std::exception);
  EXPECT_NO_THROW(ui().Close(UIType::ShoppingView, true));  // never created: ignored
}

TEST_F(ViewManagerTest, BackKeyIsIgnoredWhileBlocked) {
  ui().Show<CountingView>(UIType::MainView);
  struct Case { const char* why; std::function<void()> block, unblock; };
  std::vector<Case> cases = {
      {"before the first customer", [] { GameConst::GuideStart = false; }, [] { GameConst::GuideStart = true; }},
      {"while a hint shows", [] { GameConst::GuideIsShow = true; }, [] { GameConst::GuideIsShow = false; }},
      {"under the loading overlay", [] { LoadingSystem::ShowLoading(LoadingType::LoadingType1, false); },
       [this] { LoadingSystem::CloseLoading(0, LoadingType::LoadingType1); Frames(2); }},
  };
  // This has to be true before the loop, or the later cases would be blocked by the guide flag and
  // not by their own condition.
  GameConst::GuideStart = true;
  for (auto& c : cases) {
    c.block();
    Key("Escape");
    EXPECT_FALSE(PopupShown()) << c.why;
    // Each block is lifted before the next case, so one condition is tested at a time. The key
    // press after the loop shows that Escape does open the popup once nothing blocks it.
    c.unblock();
  }
  Key("Escape");
  EXPECT_TRUE(PopupShown());
}

// The game hands the quit flow to the host without a question of its own; the
// desktop host answers with its quit question, and yes ends the game loop.
TEST_F(ViewManagerTest, BackOnHomeHandsTheQuitFlowToTheHostWhichAsksThenQuits) {
  GameConst::GuideStart = true;
  // Declining comes first, since the same game goes on into the second round. The host log keeps
  // growing across both rounds, so gameOver is counted once after the first press and twice after
  // the second.
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "yes" : "no");
    Key("Backspace");
    Frames(2);
    auto& calls = game->host().calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "gameOver"), confirm ? 2 : 1);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), "Do you want to quit the game?");
    // Thirty frames let the popup's open effect finish before its button is tapped.
    Seconds(0.5f);
    ASSERT_TRUE(TapPath(confirm ? "UITips_Popup_Panel/Bg/Btn_Confirm_Left" : "UITips_Popup_Panel/Bg/Btn_Cancel"));
    Seconds(0.7f);  // the button's press effect, then the close effect
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(game->host().quitRequested(), confirm);
    EXPECT_TRUE(ui().IsShown(UIType::HomeView));
  }
}

// Any message popup goes before the quit flow: the back key answers what is on top.
TEST_F(ViewManagerTest, BackOnHomeClosesAnOpenMessageFirst) {
  GameConst::GuideStart = true;
  TipsSystem::ShowTips("Coming Soon", TipsPopUpType::OneConfrimButton, false, "", nullptr, nullptr, nullptr);
  Seconds(0.5f);
  Key("Escape");
  Frames(2);
  EXPECT_FALSE(PopupShown());
  auto& calls = game->host().calls();
  // The search covers the calls kept since the game started, so it also fails if the quit flow was
  // handed over at any earlier point.
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "gameOver"), calls.end());
}

// The question speaks of a dish only while one is being cooked.
TEST_F(ViewManagerTest, TheBackQuestionFitsTheScreenItIsAskedOn) {
  GameConst::GuideStart = true;
  const std::string dish = "Leave now? This dish isn't finished yet.", screen = "Leave this screen?";
  struct Case { std::string key, text; };
  const Case cases[] = {{UIType::MainView, screen},
                        {UIType::MenuView, screen},
                        {UIType::StepMoveView, dish},
                        {UIType::ChopVegetablesView, dish}};
  // The views are not closed between rounds, so each new one lies on top of the last and the text
  // must follow the top view. The second Escape dismisses the question, leaving the next round
  // without a popup.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ui().Show<CountingView>(c.key);
    Key("Escape");
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), c.text);
    Key("Escape");
    ASSERT_FALSE(PopupShown());
  }
}

// Escape over the dish card, then the card opens the board: the question was
// about the card and goes with it; the board stays.
TEST_F(ViewManagerTest, ABackQuestionGoesWithTheViewItWasAskedFor) {
  // The question is raised over StepMoveView, and showing the chopping view on top must remove it
  // within two frames. The second half covers the other way for a question to lose its view:
  // MenuView is closed directly, without a new view being shown.
  GameConst::GuideStart = true;
  ui().Show<CountingView>(UIType::MainView);
  ui().Show<CountingView>(UIType::MenuView);
  ui().Show<CountingView>(UIType::StepMoveView);
  Key("Escape");
  ASSERT_TRUE(PopupShown());
  Seconds(0.3f);
  ui().Show<CountingView>(UIType::ChopVegetablesView);
  Frames(2);
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(ui().IsShown(UIType::ChopVegetablesView));
  EXPECT_EQ(Stack().back(), UIType::ChopVegetablesView);
  // A question whose view closes by itself goes too.
  ui().Show<CountingView>(UIType::MenuView);
  Key("Escape");
  ASSERT_TRUE(PopupShown());
  ui().Close(UIType::MenuView, true);
  Frames(2);
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(ui().IsShown(UIType::ChopVegetablesView));
}

// The loading overlay covers every view and popup: a tap in the middle of the
// screen lands on the overlay, not on the question beneath it.
TEST_F(ViewManagerTest, TheLoadingOverlayCoversAnOpenQuestion) {
  GameConst::GuideStart = true;
  ui().Show<CountingView>(UIType::MainView);
  Key("Escape");
  ASSERT_TRUE(PopupShown());
  Seconds(0.5f);
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);
  Frames(2);
  // ObjectUnder picks the object that a tap at this design point would reach. Any descendant of
  // the loading view counts, so the test does not depend on which part of the overlay lies there.
  GameObject* under = game->engine().events().ObjectUnder({790, 360});
  ASSERT_NE(under, nullptr);
  EXPECT_TRUE(under->IsChildOf(ui().Get(UIType::LoadingView))) << under->Path();
}

// The second press counts as declining the question: the popup goes and the counter stays shown.
TEST_F(ViewManagerTest, BackWithThePopupOpenClosesOnlyThePopup) {
  GameConst::GuideStart = true;
  ui().Show<CountingView>(UIType::MainView);
  Key("Escape");
  ASSERT_TRUE(PopupShown());
  Key("Escape");
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(ui().IsShown(UIType::MainView));
}

TEST_F(ViewManagerTest, ConfirmedBackInAStepViewReturnsToTheCounter) {
  GameConst::GuideStart = true;
  ui().Show<CountingView>(UIType::MainView);
  // Passing false hides the counter but leaves its stack entry, so the confirmed back finds it
  // beneath the step view and shows it again.
  ui().Close(UIType::MainView, false);
  ui().Show<CountingView>(UIType::ChopVegetablesView);
  Key("Escape");
  AnswerPopup(true);
  EXPECT_FALSE(ui().IsShown(UIType::ChopVegetablesView));
  EXPECT_TRUE(ui().IsShown(UIType::MainView));
  EXPECT_EQ(Stack(), (std::vector<std::string>{UIType::HomeView, UIType::MainView}));
}

// One confirmation drops three entries: the stack goes from Home, Main, Menu, StepMove,
// ChopVegetables to Home, Main. Going back one view at a time would stop at the dish card.
TEST_F(ViewManagerTest, ConfirmedBackOverTheDishCardAbandonsTheDish) {
  GameConst::GuideStart = true;
  ui().Show<CountingView>(UIType::MainView);
  ui().Show<CountingView>(UIType::MenuView);
  ui().Show<CountingView>(UIType::StepMoveView);
  ui().Show<CountingView>(UIType::ChopVegetablesView);
  Key("Escape");
  AnswerPopup(true);
  EXPECT_EQ(Stack(), (std::vector<std::string>{UIType::HomeView, UIType::MainView}));
  EXPECT_TRUE(ui().IsShown(UIType::MainView));
}

TEST_F(ViewManagerTest, AfterADishBackFromTheCounterReturnsHome) {
  GameConst::GuideStart = true;
  ui().Show<CountingView>(UIType::MainView);
  ui().Show<CountingView>(UIType::ChopVegetablesView);
  // Finishing the dish takes the chopping view off the stack, and the Close after it hides the
  // view. The counter is then on top, so the confirmed back leads from it to the home view.
  ViewControlComponent::Instan->OnCookFinsh();
  ui().Close(UIType::ChopVegetablesView, false);
  Key("Escape");
  AnswerPopup(true);
  EXPECT_TRUE(ui().IsShown(UIType::HomeView));
  EXPECT_EQ(Stack(), std::vector<std::string>{UIType::HomeView});
}

TEST_F(ViewManagerTest, PopViewRotationFollowsRatingAndHostGuideAnswerIsExact) {
  GameConst::PopViewRotateDic = {{UIType::Tips_AppraiseView, 15}};
  Game::SetPopViewRotate();
  // The entry starts at 15 and ends at 100, and as the single key in the map it is also the whole
  // of PopViewKeys.
  EXPECT_EQ(GameConst::PopViewRotateDic[UIType::Tips_AppraiseView], 100);
  EXPECT_EQ(Game::PopViewKeys, std::vector<std::string>{UIType::Tips_AppraiseView});
  bool taken = false;
  // SendMessage stands before the || so that it runs for every component even after one has taken
  // the message.
  for (auto& c : Game::Scene->components()) taken = c->SendMessage("On_ShowGuide", "y") || taken;
  EXPECT_TRUE(taken);
  // A lowercase y is accepted as a message but does not turn the guide on; the answer must be
  // exactly Y. The host reply then gets two frames to arrive.
  EXPECT_FALSE(Game::ShowGuide);
  game->host().Reply("On_ShowGuide", "Y");
  Frames(2);
  EXPECT_TRUE(Game::ShowGuide);
}

}  // namespace
}  // namespace lp
