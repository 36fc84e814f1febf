/*
 * Simulated taps and elapsed frames drive the home page, and the checks then read back which views
 * are shown and which call texts the desktop host has recorded. The fixture writes the host's
 * settings file while the start-up options are built, so a test that needs other settings must
 * choose them before SetUp. The recorded calls include those made during start-up, so the counts
 * cover the whole run and not just the lines of one test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/skeleton/SkeletonAnimation.h"
#include "platform/DesktopHost.h"
#include "restaurant/HomePageViewComponent.h"
#include "restaurant/RestaurantFixture.h"
#include "shell/GameConst.h"
#include "shell/LanguageComponent.h"

namespace lp {
namespace {

class HomePageTest : public test::RestaurantFixture {
 protected:
  bool moreGames = false;
  app::Options MakeOptions() const override {
    app::Options o = RestaurantFixture::MakeOptions();
    std::string file = test::TempDir("host") + "/host.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is handed to the options. With moreGames true the text is {"moreGames":true}.
    std::ofstream(file) << R"({"moreGames":)" << (moreGames ? "true" : "false") << "}";
    o.hostFile = file;
    return o;
  }
  HomePageViewComponent* Home() { return ui().GetView<HomePageViewComponent>(UIType::HomeView); }
  GameObject* HomeChild(const std::string& path) { return ui().Get(UIType::HomeView)->Find(path); }
  // rfind with position 0 can match only at the start of the text, so "showIcon" counts a call
  // whatever arguments follow the name. A prefix that also begins another call's name would count
  // both.
  int HostCalls(const std::string& prefix) {
    auto& calls = game->host().calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }
};

TEST_F(HomePageTest, EnterOpensTheCounterWhenTheButtonHasOpened) {
  auto* rig = HomeChild("AnimationBg/Btn_Enter/Anmation_Enter")->GetComponent<SkeletonAnimation>();
  EXPECT_EQ(rig->AnimationName(), "idle");
  ASSERT_TRUE(TapPath("UIHome_Panel/AnimationBg/Btn_Enter"));
  EXPECT_EQ(rig->AnimationName(), "open");
  // The count is read before any Seconds call, so this host call belongs to the tap and not to the
  // end of the animation.
  EXPECT_EQ(HostCalls("hidle_Ads_Icon"), 1);
  TapPath("UIHome_Panel/AnimationBg/Btn_Enter");  // a second tap while it opens changes nothing
  Seconds(0.3f);
  EXPECT_FALSE(ui().IsShown(UIType::MainView)) << "only the end of the animation opens the counter";
  EXPECT_TRUE(ui().IsShown(UIType::HomeView));
  // Together with the 0.3 s above this makes 0.8 s, so the counter must open between those two
  // moments.
  Seconds(0.5f);
  EXPECT_TRUE(ui().IsShown(UIType::MainView));
  EXPECT_FALSE(ui().IsShown(UIType::HomeView));
  EXPECT_EQ(Stack(), (std::vector<std::string>{UIType::HomeView, UIType::MainView})) << "back returns home";
  EXPECT_EQ(ui().GetView<test::StandInCounter>(UIType::MainView)->freshes, 1);
}

TEST_F(HomePageTest, TheOpeningInterstitialComesOnlyOnTheFirstEntry) {
  EXPECT_EQ(HostCalls("showInterstitial"), 1);
  EXPECT_EQ(HostCalls("showIcon"), 1);
  const auto* h = Home();
  EXPECT_EQ(HostCalls("showIcon|" + std::to_string(h->ads_IconWidth) + "|" + std::to_string(h->ads_IconHight)), 1);
  ui().ShowByKey(UIType::MainView);
  ui().Close(UIType::HomeView, false);
  ui().ShowByKey(UIType::HomeView);  // back from the counter
  // A delayed second interstitial would have five seconds to be recorded here, so the unchanged
  // count is not just an early reading.
  Seconds(5);
  EXPECT_EQ(HostCalls("showInterstitial"), 1);
  EXPECT_EQ(HostCalls("showIcon"), 2);
}

TEST_F(HomePageTest, WithoutAMoreGamesWallBothButtonsStayHidden) {
  EXPECT_FALSE(HomeChild("Bg/Left/Btn_MoreGame_CN")->activeSelf());
  EXPECT_FALSE(HomeChild("Bg/Left/Btn_MoreGame_EN")->activeSelf());
  EXPECT_TRUE(HomeChild("Bg/Left/Btn_ForParent")->activeSelf());
  EXPECT_FALSE(HomeChild("Bg/Left/txt_UnloadGameTips")->activeSelf());
  // The English logo skin in English ("cn" carries the English title).
  EXPECT_TRUE(HomeChild("AnimationBg/Anition_Logo")->activeSelf());
  EXPECT_FALSE(HomeChild("AnimationBg/Anition_Logo_China")->activeSelf());
}

class HomePageWithMoreGamesTest : public HomePageTest {
 protected:
  void SetUp() override {
    // This must come before the base SetUp, which leads to MakeOptions; set afterwards, the flag
    // would miss the settings file.
    moreGames = true;
    HomePageTest::SetUp();
  }
};

TEST_F(HomePageWithMoreGamesTest, TheRedDotComesBackFifteenSecondsAfterATap) {
  GameObject* button = HomeChild("Bg/Left/Btn_MoreGame_EN");
  ASSERT_TRUE(button->activeSelf()) << "English shows the English button";
  EXPECT_FALSE(HomeChild("Bg/Left/Btn_MoreGame_CN")->activeSelf());
  GameObject* dot = button->Find("Img_RedPoint");
  ASSERT_TRUE(dot->activeSelf());
  ASSERT_TRUE(TapPath("UIHome_Panel/Bg/Left/Btn_MoreGame_EN"));
  EXPECT_FALSE(dot->activeSelf());
  Seconds(0.5f);
  EXPECT_EQ(HostCalls("showMore"), 1) << "after the press effect";
  // 0.5 + 14 = 14.5 s after the tap the dot must still be hidden; the next 0.6 s brings it to 15.1
  // s, just past the limit.
  Seconds(14);
  EXPECT_FALSE(dot->activeSelf());
  Seconds(0.6f);
  EXPECT_TRUE(dot->activeSelf());
}

TEST_F(HomePageWithMoreGamesTest, SideButtonsAskTheHost) {
  ASSERT_TRUE(TapPath("UIHome_Panel/Bg/Left/Btn_ForParent"));
  Seconds(0.5f);
  EXPECT_EQ(HostCalls("showParentsMail"), 1);
  // No mail program without a display: the desktop host shows the address instead.
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(PopupText(), "Parents can write to us at:\nsupport@lanternpantryvale.com");
  auto& opened = game->host().opened();
  EXPECT_NE(std::find(opened.begin(), opened.end(), "mailto:support@lanternpantryvale.com"), opened.end());
  // The first popup is answered before the next tap, so the popup checked afterwards is the one
  // Btn_MiniGame raised.
  AnswerPopup(true);
  ASSERT_TRUE(TapPath("UIHome_Panel/Bg/Left/Btn_MiniGame"));
  Seconds(0.4f);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(PopupText(), LanguageComponent::GetMultilingual(10026));
  // The back key closes the popup first and leaves the game running.
  GameConst::GuideStart = true;
  Key("Escape");
  Frames(2);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(HostCalls("gameOver"), 0);
  EXPECT_TRUE(ui().IsShown(UIType::HomeView));
}

}  // namespace
}  // namespace lp
