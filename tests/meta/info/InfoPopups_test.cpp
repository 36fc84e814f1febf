// The about popup, the rating popup and the Chinese line's notice screen,
// through real taps and the frame loop.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "meta/info/Tips_AboutUsComponent.h"
#include "meta/info/Tips_AppraiseComponent.h"
#include "meta/info/InfoFixture.h"
#include "player/SaveDataType.h"
#include "game/Game.h"
#include "shell/GameConst.h"
#include "shell/LoadingViewComponent.h"

namespace lp {
namespace {

using test::ChineseInfoFixture;
using test::InfoFixture;

constexpr float kOpenEffect = 0.4f;   // popup pop 0.3 s, with a margin
constexpr float kPressEffect = 0.4f;  // button press 0.3 s, with a margin

// ---- about popup -----------------------------------------------------------

class AboutTest : public ChineseInfoFixture {
 protected:
  // Neither the child nor its Text is checked before use, so call this only after ShowAbout and
  // with a path the popup has: ViewChild returns null when there is no such view.
  std::string Text(const std::string& path) {
    return ViewChild(UIType::UITips_AboutUsView, path)->GetComponent<lp::Text>()->text;
  }
  // The host's answer goes in before the popup is shown, with one frame between them, so the popup
  // opens with that text already delivered. The last wait outlasts the open effect, so a tap made
  // straight afterwards counts.
  void ShowAbout(const std::string& about) {
    RunUntil([this] { return Shown(UIType::HomeView) && !Shown(UIType::LoadingView); }, 8);
    host().Reply("On_GetAboutUsInfo", about);
    Frames(1);
    ui().ShowByKey(UIType::UITips_AboutUsView);
    Seconds(kOpenEffect);
  }
};

TEST_F(AboutTest, OnlyAPhoneAndAnAddressReplaceTheSceneTexts) {
  struct Case {
    std::string about, phoneText, emailText;
  };
  const std::string scenePhone = "客服电话: 暂无", sceneEmail = "客服邮箱: 暂无";
  const Case cases[] = {
      {"", scenePhone, sceneEmail},
      {"4008001234 support@example.com", scenePhone, sceneEmail},
      {"400,a@b.c,extra", scenePhone, sceneEmail},
      {"4008001234,help@lantern.test", "客服电话: 4008001234", "客服邮箱: help@lantern.test"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("about text \"" + c.about + "\"");
    ShowAbout(c.about);
    EXPECT_EQ(Text("Img_Bg/Btn_PhoneNum/txt_PhoneNum"), c.phoneText);
    EXPECT_EQ(Text("Img_Bg/Btn_Email/txt_Email"), c.emailText);
    // Closing between cases means that each host text is tested on a new showing of the popup.
    ui().Close(UIType::UITips_AboutUsView, true);
  }
}

// Each list is compared as a whole with a single entry, so a tap that called the host twice, or
// passed the other half of the text, would fail. Neither call may close the popup.
TEST_F(AboutTest, ButtonsDialMailAndClose) {
  ShowAbout("4008001234,help@lantern.test");
  Shot("about.png");
  ASSERT_TRUE(TapPath("UITips_AboutUs_Panel/Img_Bg/Btn_PhoneNum"));
  Seconds(kPressEffect);
  ASSERT_TRUE(TapPath("UITips_AboutUs_Panel/Img_Bg/Btn_Email"));
  Seconds(kPressEffect);
  EXPECT_EQ(HostCalls("callPhone"), std::vector<std::string>{"callPhone|4008001234"});
  EXPECT_EQ(HostCalls("getEmailApi"), std::vector<std::string>{"getEmailApi|help@lantern.test"});
  EXPECT_TRUE(Shown(UIType::UITips_AboutUsView));
  ASSERT_TRUE(TapPath("UITips_AboutUs_Panel/Img_Bg/Btn_Close"));
  // The wait is 0.8 s in all: 0.3 s of press effect plus 0.35 s of close effect make 0.65 s, which
  // leaves a margin of 0.15 s.
  Seconds(kPressEffect + 0.4f);  // then the close effect, 0.35 s
  EXPECT_FALSE(Shown(UIType::UITips_AboutUsView));
}

// ---- rating popup ------------------------------------------------------------

class AppraiseTest : public InfoFixture {
 protected:
  MainViewComponnent* counter = nullptr;
  // Returns without waiting for the open effect, so that a test can tap while it still runs. Tests
  // that need a working button add Seconds(kOpenEffect) themselves.
  void ShowRating() {
    counter = OpenCounter();
    ui().ShowByKey(UIType::Tips_AppraiseView);
  }
  bool TapRating(const std::string& button) { return TapPath("UITips_Appraise_Panel/Img_Mask/Bg/" + button); }
};

// The tap does land on the button, as TapPath returns true, but it comes inside the 0.3 s open
// effect. It must therefore leave no trace: the popup stays, nothing is rated and the store is not
// asked for.
TEST_F(AppraiseTest, ShowingPausesTheCounterAndATapDuringTheOpenEffectIsIgnored) {
  ShowRating();
  EXPECT_FALSE(counter->InShow()) << "the counter is marked not shown while rating";
  ASSERT_TRUE(TapRating("Btn_Five"));
  Seconds(kPressEffect);
  EXPECT_TRUE(Shown(UIType::Tips_AppraiseView));
  EXPECT_FALSE(UserBagcomponent::UserHasAppraise());
  EXPECT_TRUE(HostCalls("openStorePage").empty());
}

TEST_F(AppraiseTest, FiveStarsOnTheGoogleLineOpensTheStoreAndIsSaved) {
  ShowRating();
  Seconds(kOpenEffect);
  Shot("rating_en.png");
  ASSERT_TRUE(TapRating("Btn_Five"));
  Seconds(kPressEffect);
  EXPECT_TRUE(UserBagcomponent::UserHasAppraise());
  // Checked in the saved preferences as well as through the bag, because the flag has to outlive
  // the session.
  EXPECT_EQ(Saved(SaveDataType::HasAppraise), 1);
  EXPECT_EQ(HostCalls("openStorePage").size(), 1u);
  // Stops the test here when nothing was opened, since back() on an empty list is undefined.
  ASSERT_FALSE(host().opened().empty());
  EXPECT_EQ(host().opened().back(), host().settings().storeUrl) << "headless: recorded, not opened";
  EXPECT_FALSE(Shown(UIType::Tips_AppraiseView));
  EXPECT_TRUE(Shown(UIType::MainView));
  Seconds(2.2f);
  EXPECT_TRUE(counter->canClick) << "the counter is entered again";
  EXPECT_TRUE(Game::PopViewKeys.empty()) << "the rotation no longer offers the rating";
}

// A player who rated in an earlier session is never asked again: not at the
// third dish, and not on the rotation's counts from 12 on, wherever the count
// stood when the game started.
TEST_F(AppraiseTest, ARatedPlayerIsNeverAskedAgainAfterARestart) {
  // Nine dishes follow each start, so the counts checked are 3 to 11, 10 to 18 and 12 to 20.
  // Together they cross the third dish, pass from below 12 to above it, and begin right at 12.
  struct Case { int countAtStart; };
  for (Case c : {Case{2}, Case{9}, Case{11}}) {
    SCOPED_TRACE(c.countAtStart);
    Bag()->SetUserHasAppraise(true);
    Bag()->SetCookFoodCount(c.countAtStart);
    // The old game is destroyed before the next one is built, so two games never work on the same
    // data folder at once.
    game.reset();
    app::Options o = MakeOptions();
    // Reusing the data folder is what makes this a restart: the rated flag and the cook count come
    // back from the save, and the check of UserHasAppraise after Start confirms it.
    o.dataDir = dataDir;
    game = std::make_unique<app::GameApp>(o);
    ASSERT_TRUE(game->Start());
    ASSERT_TRUE(UserBagcomponent::UserHasAppraise());
    OpenCounter();
    for (int dish = 0; dish < 9; ++dish) {
      Bag()->AddFoodInBag(1);  // a dish comes back from the kitchen, counted
      Bag()->ConsumBagFood(1, 0);
      // Set by hand because no dish is really served here; the counter is then entered again with
      // the flag up.
      GameConst::FinshOneFood = true;
      OpenCounter();
      EXPECT_FALSE(Shown(UIType::Tips_AppraiseView)) << "cook count " << Bag()->CookFoodCount();
    }
    // Shows that all nine dishes were counted. Without this the loop could pass just because the
    // count never reached a point where the rating is due.
    EXPECT_EQ(Bag()->CookFoodCount(), c.countAtStart + 9);
  }
}

// The rating counts only when the store page opened.
TEST_F(AppraiseTest, FiveStarsWhoseStorePageCannotOpenLeaveThePlayerUnrated) {
  host().settings().storeUrl = "store-page";  // not a web address: the page cannot open
  ShowRating();
  Seconds(kOpenEffect);
  ASSERT_TRUE(TapRating("Btn_Five"));
  Seconds(kPressEffect);
  // The host was asked once, so what keeps the player unrated is the failed opening and not a lost
  // tap.
  EXPECT_EQ(HostCalls("openStorePage").size(), 1u);
  EXPECT_FALSE(UserBagcomponent::UserHasAppraise());
  // Compared with "not 1" because Saved gives -1 for a key that was never written, and that is as
  // good as a 0 here.
  EXPECT_NE(Saved(SaveDataType::HasAppraise), 1);
  EXPECT_FALSE(Shown(UIType::Tips_AppraiseView)) << "the popup closes all the same";
  EXPECT_TRUE(Shown(UIType::MainView));
  // Holds when at least one of the two containers still has entries, so the rating may wait in
  // either of them.
  EXPECT_FALSE(Game::PopViewKeys.empty() && GameConst::PopViewRotateDic.empty()) << "the rating stays in the rotation";
}

// Both buttons are tried in one game without a restart, so the second round also shows that the
// popup can be opened again after it was closed.
TEST_F(AppraiseTest, FewerStarsOrCloseOnlyClose) {
  for (const char* button : {"Btn_OneToFour", "Btn_Close"}) {
    SCOPED_TRACE(button);
    ShowRating();
    Seconds(kOpenEffect);
    ASSERT_TRUE(TapRating(button));
    Seconds(kPressEffect);
    EXPECT_FALSE(Shown(UIType::Tips_AppraiseView));
    EXPECT_TRUE(Shown(UIType::MainView));
    EXPECT_FALSE(UserBagcomponent::UserHasAppraise());
    EXPECT_NE(Saved(SaveDataType::HasAppraise), 1);
    EXPECT_TRUE(HostCalls("openStorePage").empty());
  }
}

// A host that takes calls and answers nothing, so a test decides when the
// host's answer arrives.
class SilentHost : public HostBridge {
 public:
  // Holds method names only, in the order of the calls; the arguments are dropped.
  std::vector<std::string> calls;
  // Returning true tells the caller that the call was accepted, so the game goes on waiting for an
  // answer instead of treating it as failed.
  bool Call(const std::string& method, const std::vector<HostArg>&) override {
    calls.push_back(method);
    return true;
  }
  // Answers yes without recording, so questions of this kind never appear in the list a test
  // compares.
  bool CallBool(const std::string&, const std::vector<HostArg>&) override { return true; }
};

class ChineseAppraiseTest : public ChineseInfoFixture {};

// On this line the tap alone rates nothing: the popup stays open until the host sends
// On_UserAppraiseComplete, and only then is the rating saved and the popup closed.
TEST_F(ChineseAppraiseTest, FiveStarsWaitsForTheHostsRating) {
  auto* counter = OpenCounter();
  ui().ShowByKey(UIType::Tips_AppraiseView);
  Seconds(kOpenEffect);
  Shot("rating_zh.png");
  SilentHost silent;
  // Swapped in only once the popup is open, so the recorded list starts with the tap on the stars.
  HostBridge::SetCurrent(&silent);
  ASSERT_TRUE(TapPath("UITips_Appraise_Panel/Img_Mask/Bg/Btn_Five"));
  // One second longer than the press needs, so a popup that closed by itself without an answer
  // would be noticed.
  Seconds(kPressEffect + 1);
  HostBridge::SetCurrent(&host());
  EXPECT_EQ(silent.calls, std::vector<std::string>{"appraise"});
  EXPECT_TRUE(Shown(UIType::Tips_AppraiseView)) << "waiting for the host";
  EXPECT_FALSE(UserBagcomponent::UserHasAppraise());
  host().Reply("On_UserAppraiseComplete", "");
  Frames(2);
  EXPECT_TRUE(UserBagcomponent::UserHasAppraise());
  EXPECT_EQ(Saved(SaveDataType::HasAppraise), 1);
  EXPECT_FALSE(Shown(UIType::Tips_AppraiseView));
  EXPECT_TRUE(Shown(UIType::MainView));
  (void)counter;
}

// ---- notice screen -------------------------------------------------------------

class NoticeTest : public ChineseInfoFixture {};

TEST_F(NoticeTest, TheNoticeShowsFirstAndGivesWayToTheHomePageAfterTwoAndAHalfSeconds) {
  Frames(1);
  EXPECT_TRUE(Shown(UIType::UITips_Copyright_Panel));
  EXPECT_FALSE(Shown(UIType::HomeView));
  Seconds(1);
  Shot("notice.png");
  // With the first frame and the one second before, this reaches about 2.3 s, just short of the
  // 2.5 s at which the notice gives way.
  Seconds(1.3f);
  EXPECT_TRUE(Shown(UIType::UITips_Copyright_Panel));
  EXPECT_FALSE(Shown(UIType::HomeView));
  // Now about 2.6 s have passed, so the change is pinned between 2.3 s and 2.6 s.
  Seconds(0.3f);
  EXPECT_FALSE(Shown(UIType::UITips_Copyright_Panel));
  EXPECT_TRUE(Shown(UIType::HomeView));
  EXPECT_TRUE(Shown(UIType::LoadingView)) << "the home page opens behind the loading overlay";
  Seconds(4);
  EXPECT_TRUE(Shown(UIType::HomeView));
  EXPECT_FALSE(Shown(UIType::UITips_Copyright_Panel)) << "no late second close";
}

}  // namespace
}  // namespace lp
