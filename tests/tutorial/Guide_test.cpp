#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "shell/GameConst.h"
#include "shell/LoadingViewComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"
#include "tutorial/GuideComponent.h"
#include "tutorial/GuideSystem.h"

namespace lp {
namespace {

// Adds no behaviour of its own, so a click count changes only through the listeners the tests
// attach.
struct PlainView : UIBaseComponent {};

// A counter stand-in with the controls the guide table names.
const char* kMain = R"({"name":"UIMain_Panel","rect":{"stretch":true,"size":[0,0]},
  "components":[{"type":"Image","color":"#806040"}],
  "children":[
    {"name":"Center","rect":{"stretch":true,"size":[0,0]},"children":[
      {"name":"ClientPos1","rect":{"pos":[-400,100,0],"size":[160,120]},"components":[{"type":"Image"},{"type":"Button"}]}]},
    {"name":"Left","rect":{"stretch":true,"size":[0,0]},"children":[
      {"name":"Menu_Btn","rect":{"pos":[-650,-250,0],"size":[140,140]},"components":[{"type":"Image"},{"type":"Button"}]}]},
    {"name":"Other_Btn","rect":{"pos":[500,-250,0],"size":[140,140]},"components":[{"type":"Image"},{"type":"Button"}]}]})";

class GuideTest : public test::GameFixture {
 protected:
  std::map<std::string, std::string> ExtraPrefabs() const override { return {{"UI/View/UIMain_Panel", kMain}}; }
  void SetUp() override {
    UIComponent::RegisterView(UIType::MainView, [](GameObject& o) -> UIBaseComponent* { return o.AddComponent<PlainView>(); });
    GameFixture::SetUp();
    // Capped at 600 frames, so an overlay that never hides cannot hang the run; setup then simply
    // goes on.
    for (int i = 0; i < 600 && !LoadingViewComponent::OnHidle; ++i) Frames(1);  // the first overlay
    main = UIComponent::Instan->Show<PlainView>(UIType::MainView);
    Frames(1);
    // Without this flag even step 1 is refused, as the last test shows.
    GameConst::GuideStart = true;
  }
  Button* ButtonAt(const std::string& path) { return main->Find(path)->GetComponent<Button>(); }
  // The first call for a path attaches the counter and returns 0, so it must come before the tap
  // to be counted. Later calls only read. The listener keeps a pointer into `clicks`, which stays
  // valid because std::map never moves its elements on insertion.
  int Clicks(const std::string& path) {
    int* n = &clicks[path];
    if (!hooked[path]) {
      hooked[path] = true;
      ButtonAt(path)->AddListener([n] { ++*n; });
    }
    return *n;
  }
  // -1 stands for "nothing saved yet", which no step id used here can be confused with.
  long long SavedGuide() { return game->engine().prefs().GetInt("Guide", -1); }
  GameObject* main = nullptr;
  std::map<std::string, int> clicks;
  std::map<std::string, bool> hooked;
};

TEST_F(GuideTest, StepsShowOnlyInOrderAndAreSavedAtOnce) {
  ASSERT_TRUE(Game::ShowGuide);  // the desktop host turns the guide on
  test::LogCapture log;
  // Step 1 has not been shown, so this ask is out of turn and must leave both the screen and the
  // saved value alone.
  GuideSystem::ShowGuide(2);
  EXPECT_FALSE(GameConst::GuideIsShow);
  EXPECT_EQ(SavedGuide(), -1);
  GuideSystem::ShowGuide(1);
  EXPECT_TRUE(GameConst::GuideIsShow);
  EXPECT_EQ(GameConst::CurrentGuideStepId, 1);
  EXPECT_EQ(SavedGuide(), 1);
  GuideSystem::ShowGuide(1);  // shown once only
  GuideSystem::HidleGuide();
  EXPECT_FALSE(UIComponent::Instan->IsShown(UIType::Guide));
  // Hiding keeps the step id, which is what makes step 2 the next one in turn.
  EXPECT_EQ(GameConst::CurrentGuideStepId, 1);
  GuideSystem::ShowGuide(2);
  EXPECT_EQ(SavedGuide(), 2);
  // One line for each step shown; the asks out of turn write none.
  std::vector<std::string> stepLines;
  for (const std::string& line : log.lines())
    if (line.find("当前引导步骤Id") != std::string::npos) stepLines.push_back(line);
  EXPECT_EQ(stepLines, (std::vector<std::string>{"当前引导步骤Id：  1", "当前引导步骤Id：  2"}));
}

TEST_F(GuideTest, OnlyTheLitControlCanBeTouched) {
  Clicks("Left/Menu_Btn");
  Clicks("Other_Btn");
  // Acts as if step 2 were done, so that 3 is accepted.
  GameConst::CurrentGuideStepId = 2;
  GuideSystem::ShowGuide(3);  // lights Left&Menu_Btn
  Frames(2);
  // TapPath returns true even when the guide swallows the tap, so only the click count tells
  // whether the button got it.
  ASSERT_TRUE(TapPath("UIMain_Panel/Other_Btn"));
  EXPECT_EQ(Clicks("Other_Btn"), 0);
  ASSERT_TRUE(TapPath("UIMain_Panel/Left/Menu_Btn"));
  EXPECT_EQ(Clicks("Left/Menu_Btn"), 1);
  auto* guide = UIComponent::Instan->GetView<GuideComponent>(UIType::Guide);
  GameObject* control = main->Find("Left/Menu_Btn");
  EXPECT_EQ(guide->followImg->gameObject(), control);
  // A control still moving into place is followed by the frame.
  control->SetLocalPosition({-300, 0, 0});
  Frames(1);
  EXPECT_NEAR(guide->trans_Boder->position().x, control->position().x, 1e-4f);
  EXPECT_NEAR(guide->trans_Boder->position().y, control->position().y, 1e-4f);
}

TEST_F(GuideTest, AStepWhoseControlIsMissingLetsThePlayerThrough) {
  Clicks("Other_Btn");
  GameConst::CurrentGuideStepId = 1;
  GuideSystem::ShowGuide(2);  // the menu is not on screen
  EXPECT_EQ(SavedGuide(), 2);  // the step still counts
  Frames(2);
  ASSERT_TRUE(TapPath("UIMain_Panel/Other_Btn"));
  // The same button got no click while step 3 lit another control; here nothing is lit, so the tap
  // must arrive.
  EXPECT_EQ(Clicks("Other_Btn"), 1);
}

TEST_F(GuideTest, AFinishedOrDisabledGuideShowsNothing) {
  // 5 follows 4 in number, so the refusal comes from the guide being finished and not from the
  // order.
  GameConst::CurrentGuideStepId = 4;
  GuideSystem::ShowGuide(5);
  EXPECT_FALSE(GameConst::GuideIsShow);
  // Back to 0, so step 1 is in turn and only the switched-off guide can refuse it.
  GameConst::CurrentGuideStepId = 0;
  Game::ShowGuide = false;
  GuideSystem::ShowGuide(1);
  EXPECT_FALSE(GameConst::GuideIsShow);
  EXPECT_EQ(SavedGuide(), -1);
  // Switched on again so that GuideStart alone is under test in the last ask.
  Game::ShowGuide = true;
  GameConst::GuideStart = false;
  GuideSystem::ShowGuide(1);
  EXPECT_FALSE(GameConst::GuideIsShow);
}

}  // namespace
}  // namespace lp
