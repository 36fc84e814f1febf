/*
 * Drives the ads component through the running game and its desktop host, and checks which host
 * calls a request turns into and which of the caller's callbacks run once the host answers. A test
 * makes a request, steps the game with Seconds or Frames so that answers can arrive, then reads
 * its counters or the recorded calls. The fixtures choose between two lines of the game, because
 * reward and close follow different rules on them. Recorded calls are compared as text, with a
 * method and its arguments joined by '|', and Mark sets the point from which they are read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/AndroidAdsComponent.h"
#include "platform/ChinaBannerControl.h"
#include "platform/DesktopHost.h"
#include "game/Game.h"
#include "shell/GameConst.h"
#include "support/TestSupport.h"
#include "PlatformFixture.h"

namespace lp {
namespace {

// Counts of the two callbacks of one rewarded video.
struct VideoResult {
  int closed = 0, rewarded = 0;
  // Both actions hold a pointer to this object, so it has to stay in place, uncopied, until the
  // component has run or dropped them.
  AndroidAdsComponent::Action close() { return [this] { ++closed; }; }
  AndroidAdsComponent::Action reward() { return [this] { ++rewarded; }; }
};

constexpr float kPastVideo = 3.5f;  // s; the desktop host's video lasts 3 s

class GoogleAdsTest : public test::PlatformFixture {
 protected:
  AndroidAdsComponent& ads() { return *AndroidAdsComponent::Instan; }
  void TearDown() override {
    // The platform is a static that outlives the test. Without this reset, a test that switched it
    // would hand its value on to the base teardown and to the next test.
    GameConst::CurrentPlatform = PlatformType::ANDROID;
    PlatformFixture::TearDown();
  }
};

class ChineseAdsTest : public GoogleAdsTest {
 protected:
  // This answer is all that sets the Chinese fixture apart; ads() and the platform reset are
  // inherited from the Google one.
  bool Chinese() const override { return true; }
};

TEST_F(GoogleAdsTest, PlatformIsAndroidAfterStart) { EXPECT_TRUE(GameConst::IsAndroid()); }

TEST_F(GoogleAdsTest, VideoWatchedToTheEndRunsOnlyTheReward) {
  VideoResult r;
  ads().Show_Ads_Video("freeCoin", r.close(), r.reward());
  // On this line the host is told the ad type, not the page name "freeCoin" that was passed in.
  // The Chinese line sends the page name instead.
  EXPECT_EQ(Called("showVideo|Ads_Video"), 1);
  Seconds(kPastVideo);
  EXPECT_EQ(r.rewarded, 1);
  EXPECT_EQ(r.closed, 0);
  // The flag must be down again once the reward has run, or it would carry over into the next
  // video.
  EXPECT_FALSE(ads().videoPlayFinsh);
}

TEST_F(GoogleAdsTest, VideoClosedBeforeItsEndRunsOnlyTheClose) {
  VideoResult r;
  ads().Show_Ads_Video("freeCoin", r.close(), r.reward());
  // Half a second is well inside the 3 s video, so the close arrives while it is still playing.
  Seconds(0.5f);
  game->host().CloseVideo();
  Seconds(0.5f);
  EXPECT_EQ(r.closed, 1);
  EXPECT_EQ(r.rewarded, 0);
}

TEST_F(GoogleAdsTest, AVideoTheHostCannotPlayRunsOnlyTheClose) {
  game->host().settings().videoReady = false;
  VideoResult r;
  ads().Show_Ads_Video("freeCoin", r.close(), r.reward());
  // Waiting out a full video length also rules out a reward that comes late.
  Seconds(kPastVideo);
  EXPECT_EQ(r.closed, 1);
  EXPECT_EQ(r.rewarded, 0);
  game->host().Reply("On_AdsClosed", "Ads_Video");  // a host that also reports the close
  Seconds(0.1f);
  // Still 1, because the failed start has already used up the close callback.
  EXPECT_EQ(r.closed, 1);
}

TEST_F(GoogleAdsTest, ASecondVideoRequestReplacesBothPendingCallbacks) {
  VideoResult first, second;
  ads().Show_Ads_Video("freeCoin", first.close(), first.reward());
  Seconds(0.5f);
  ads().Show_Ads_Video("freeDial", second.close(), second.reward());
  // The clock stands at 0.5 s, so this runs to 4.0 s. That is past 3.0 s, where a video begun at
  // the start would end, and past 3.5 s, where the second one does.
  Seconds(kPastVideo);
  EXPECT_EQ(first.rewarded + first.closed, 0);
  EXPECT_EQ(second.rewarded, 1);
  EXPECT_EQ(second.closed, 0);
}

TEST_F(GoogleAdsTest, OnlyVideoAnswersCountAndEachCallbackRunsOnce) {
  VideoResult r;
  ads().Show_Ads_Video("freeCoin", r.close(), r.reward());
  // An answer for another ad type, or with an empty type, must leave the pending video alone,
  // whichever of the three answers carries it.
  for (const char* type : {"Ads_Interstitial", "Ads_Native", ""}) {
    game->host().Reply("On_AdsRewarded", type);
    game->host().Reply("On_Rewarded", type);
    game->host().Reply("On_AdsClosed", type);
  }
  Frames(2);
  EXPECT_EQ(r.rewarded + r.closed, 0);
  EXPECT_FALSE(ads().videoPlayFinsh);
  Seconds(kPastVideo);
  // Stops the test if no reward came, since the duplicates below prove something only after the
  // callback has been used.
  ASSERT_EQ(r.rewarded, 1);
  // A late duplicate answer finds nothing pending.
  game->host().Reply("On_Rewarded", "Ads_Video");
  game->host().Reply("On_AdsClosed", "Ads_Video");
  Frames(2);
  EXPECT_EQ(r.rewarded, 1);
  EXPECT_EQ(r.closed, 0);
}

TEST_F(GoogleAdsTest, AvailabilityAnswersRunTheirCallbackOnceWithYesAsTrue) {
  struct Case { const char* answer; bool ready; };
  // Only a capital "Y" means yes; a small "y" and an empty answer both count as no.
  for (Case c : {Case{"Y", true}, Case{"N", false}, Case{"y", false}, Case{"", false}}) {
    int runs = 0;
    // Starts as the opposite of the expected answer, so a callback that does not write it fails
    // the check.
    bool got = !c.ready;
    ads().Had_Ads_Video("freeCoin", [&](bool ready) { ++runs; got = ready; });
    ads().On_HadVideoAds(c.answer);  // answered before the desktop host's own "Y" arrives
    Frames(2);                       // which then finds nothing pending
    EXPECT_EQ(runs, 1) << c.answer;
    EXPECT_EQ(got, c.ready) << c.answer;
  }
  // Four cases make four host calls: an early answer does not save the question.
  EXPECT_EQ(Called("had_Ads_Video"), 4);
}

TEST_F(GoogleAdsTest, OnANonAndroidPlatformVideosRewardAtOnceAndNothingIsCalled) {
  for (PlatformType p : {PlatformType::EDITOR, PlatformType::NON}) {
    GameConst::CurrentPlatform = p;
    VideoResult r;
    ads().Show_Ads_Video("freeCoin", r.close(), r.reward());
    // Checked without stepping a frame, because the reward runs inside the call itself.
    EXPECT_EQ(r.rewarded, 1);
    EXPECT_EQ(r.closed, 0);
    // Each flag starts opposite to its expected answer, so an untouched one is noticed.
    bool video = false, more = false, native = true;
    ads().Had_Ads_Video("freeCoin", [&](bool b) { video = b; });
    ads().Had_Ads_More([&](bool b) { more = b; });
    ads().Had_Ads_Native([&](bool b) { native = b; });
    EXPECT_TRUE(video);
    EXPECT_TRUE(more);
    EXPECT_FALSE(native);
    ads().GameStart();
    ads().Show_Ads_Interstitial(true, "menu");
    ads().Show_Ads_Icon(1, 2, 3, 4);
  }
  // The mark is not moved inside the loop, so this covers both platforms at once.
  EXPECT_EQ(CallsSinceMark(), "");
}

TEST_F(GoogleAdsTest, GoogleLineCallsAndTheirArguments) {
  // An empty expect means that the request must not reach the host at all on this line.
  struct Case { const char* what; std::function<void()> call; const char* expect; };
  std::vector<Case> cases = {
      {"home interstitial", [&] { ads().Show_Ads_Interstitial(true, "menu"); }, "showInterstitial|home|Ads_Interstitial"},
      {"other interstitial", [&] { ads().Show_Ads_Interstitial(false, "menu"); }, ""},
      {"hide interstitial", [&] { ads().Hidle_Ads_Interstitial(); }, ""},
      {"native", [&] { ads().Show_Ads_Native(300, 200, 10, 20); }, "showNative|300|200|10|20"},
      {"hide native", [&] { ads().Hidle_Ads_Native(); }, "hidle_Ads_Native"},
      {"icon", [&] { ads().Show_Ads_Icon(80, 90, 5, 6); }, "showIcon|80|90|5|6"},
      {"more", [&] { ads().Show_Ads_More(); }, "showMore"},
      {"banner", [&] { ads().Show_Ads_Banner(); }, ""},
      {"user centre", [&] { ads().showUserCenter(); }, ""},
      {"appraise", [&] { ads().UserAppraise([] {}); }, ""},
      {"copy", [&] { ads().CapyContext("text", [](bool) {}); }, ""},
      {"wechat", [&] { ads().JumpWeChat(); }, ""},
      {"privacy", [&] { ads().OnShowPrivacyPolicy(); }, "onShowPrivacyPolicy"},
  };
  for (auto& c : cases) {
    Mark();
    c.call();
    EXPECT_EQ(CallsSinceMark(), c.expect) << c.what;
  }
  Mark();
  for (const char* key : {"showMarket", "kefu", "wechat", "share", "littlegame", "pay_estimate"})
    EXPECT_TRUE(ads().GetSwithcState(key)) << key;
  EXPECT_EQ(CallsSinceMark(), "") << "every switch is on without asking the host";
}

TEST_F(GoogleAdsTest, NativeAdIsNeverReadyOnTheGoogleLine) {
  int runs = 0;
  bool ready = true;
  ads().Had_Ads_Native([&](bool b) { ++runs; ready = b; });
  // No frame has been stepped yet: the answer is no, given inside the call.
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(ready);
  EXPECT_EQ(CallsSinceMark(), "");
}

// On the Google line one of the two callbacks runs. Here a watched video runs both, and a video
// closed early runs the close alone.
TEST_F(ChineseAdsTest, RewardComesByItsOwnAnswerAndTheCloseRunsOnEveryClose) {
  struct Case { bool watch; int rewarded; };
  for (Case c : {Case{true, 1}, Case{false, 0}}) {
    Mark();
    VideoResult r;
    ads().Show_Ads_Video("freeCoin", r.close(), r.reward());
    EXPECT_EQ(Called("showVideo|freeCoin"), 1);
    if (!c.watch) {
      Seconds(0.5f);
      game->host().CloseVideo();
    }
    Seconds(kPastVideo);
    EXPECT_EQ(r.rewarded, c.rewarded) << c.watch;
    EXPECT_EQ(r.closed, 1) << c.watch;
  }
}

TEST_F(ChineseAdsTest, AWatchedAnswerDoesNotTurnTheCloseIntoARewardOnTheChineseLine) {
  VideoResult r;
  ads().Show_Ads_Video("freeDial", r.close(), r.reward());
  game->host().Reply("On_AdsRewarded", "Ads_Video");
  game->host().Reply("On_AdsClosed", "Ads_Video");
  // Two frames are far shorter than the 3 s video, so the desktop host's own end of the video
  // cannot mix in with the replies above.
  Frames(2);
  EXPECT_EQ(r.rewarded, 0);
  EXPECT_EQ(r.closed, 1);
}

TEST_F(ChineseAdsTest, NativeAdWaitsForTheHostOnlyOnceTheTutorialIsOver) {
  ASSERT_TRUE(Game::ShowGuide) << "the desktop host asks for the tutorial";
  int runs = 0;
  bool ready = true;
  ads().Had_Ads_Native([&](bool b) { ++runs; ready = b; });
  EXPECT_EQ(runs, 1) << "while the tutorial runs the answer is no, at once";
  EXPECT_FALSE(ready);

  Game::ShowGuide = false;
  // ready is not reset, as it is already false from the first request; a true at the end can only
  // come from the reply.
  runs = 0;
  ads().Had_Ads_Native([&](bool b) { ++runs; ready = b; });
  // Several frames are stepped to show that the callback is being held, not just answered a frame
  // late.
  Frames(5);
  EXPECT_EQ(runs, 0) << "kept; the Chinese line asks no host";
  EXPECT_EQ(CallsSinceMark(), "");
  game->host().Reply("On_HadNativeAds", "Y");
  Frames(2);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(ready);
}

TEST_F(ChineseAdsTest, ChineseLineCallsAndTheirArguments) {
  struct Case { const char* what; std::function<void()> call; const char* expect; };
  // Both interstitial requests send the page name here, whatever the home flag says, while the
  // Google line sends only the home one.
  std::vector<Case> cases = {
      {"interstitial", [&] { ads().Show_Ads_Interstitial(false, "menu"); }, "showInterstitial|menu"},
      {"home interstitial", [&] { ads().Show_Ads_Interstitial(true, "splash"); }, "showInterstitial|splash"},
      {"hide interstitial", [&] { ads().Hidle_Ads_Interstitial(); }, "hidle_Interstitial"},
      {"interstitial video", [&] { ads().Show_Ads_ChinaInterstitialVideoAdType("pig"); }, "showInterstitialVideoAd|pig"},
      {"native", [&] { ads().Show_Ads_Native(300, 200, 10, 20); }, ""},
      {"hide native", [&] { ads().Hidle_Ads_Native(); }, ""},
      {"hide icon", [&] { ads().Hidle_Ads_Icon(); }, "hidle_Ads_Icon"},
      {"more", [&] { ads().Show_Ads_More(); }, ""},
      {"banner", [&] { ads().Show_Ads_Banner(); }, "showBanner"},
      {"hide banner", [&] { ads().Hidle_Ads_Banner(); }, "hidle_Ads_Banner"},
      {"user centre", [&] { ads().showUserCenter(); }, "showUserCenter"},
      {"wechat", [&] { ads().JumpWeChat(); }, "getWechatApi"},
      {"qq", [&] { ads().JumpQQGroup(); }, "getQQgroup"},
      {"email", [&] { ads().JumpEmail("a@b"); }, "getEmailApi|a@b"},
      {"phone", [&] { ads().JumpCallPhone("123"); }, "callPhone|123"},
      {"video availability", [&] { ads().Had_Ads_Video("freeFood", [](bool) {}); }, "had_Ads_Video|freeFood"},
  };
  for (auto& c : cases) {
    Mark();
    c.call();
    EXPECT_EQ(CallsSinceMark(), c.expect) << c.what;
  }
}

TEST_F(ChineseAdsTest, AppraiseAndCopyCompleteWhenTheHostAnswers) {
  int appraised = 0;
  bool copied = false;
  ads().UserAppraise([&] { ++appraised; });
  ads().CapyContext("WX123", [&](bool ok) { copied = ok; });
  // Both calls are on record before a frame is stepped; their callbacks are checked only after the
  // frames below.
  EXPECT_EQ(CallsSinceMark(), "appraise copyContext|WX123");
  Frames(2);
  EXPECT_EQ(appraised, 1);
  EXPECT_TRUE(copied);
}

class ChineseSwitchesTest : public ChineseAdsTest {
 protected:
  std::string HostSettings() const override { return R"({"switches":{"share":false,"littlegame":false}})"; }
};

TEST_F(ChineseSwitchesTest, SwitchesComeFromTheHost) {
  struct Case { const char* key; bool on; };
  // Only "share" and "littlegame" are named in the settings above. The other two are left out
  // there and must come back as on.
  for (Case c : {Case{"share", false}, Case{"littlegame", false}, Case{"kefu", true}, Case{"pay_estimate", true}}) {
    Mark();
    EXPECT_EQ(ads().GetSwithcState(c.key), c.on) << c.key;
    EXPECT_EQ(CallsSinceMark(), "getSwichState") << c.key;
  }
}

TEST_F(ChineseAdsTest, BannerCloseCountsAreParsedAndGarbageIsLogged) {
  auto& banner = *ChinaBannerControl::Instance;
  test::LogCapture capture;
  // The whole text has to be a number: letters, nothing at all, a trailing letter and a leading
  // space are each refused, and the banner state stays as it was.
  for (const char* bad : {"x", "", "2x", " 1"}) {
    game->host().Reply("On_CloseBannerComplete", bad);
    Frames(1);
  }
  EXPECT_TRUE(banner.CanShowBanner);
  EXPECT_EQ(banner.bannerCloseCount, 0);
  EXPECT_TRUE(capture.Contains("横幅关闭次数无法解析"));
  game->host().Reply("On_CloseBannerComplete", "2");
  Frames(1);
  EXPECT_EQ(banner.bannerCloseCount, 2);
  // The count picks the length of the hidden phase at once: 2 closes load the close-twice limit
  // into the timer.
  EXPECT_FLOAT_EQ(banner.timer_Hidle, ChinaBannerControl::banner_CloseTwiceTimerLimit);
}

}  // namespace
}  // namespace lp
