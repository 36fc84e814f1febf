#include <gtest/gtest.h>

#include "platform/ChinaBannerControl.h"
#include "PlatformFixture.h"

namespace lp {
namespace {

// The banner cycle runs on the frame clock; long phases are stepped in
// quarter-second frames of the real loop so a two-minute phase stays quick.
constexpr float kFrame = 0.25f;

class BannerCycleTest : public test::ChineseLineFixture {
 protected:
  ChinaBannerControl& banner() { return *ChinaBannerControl::Instance; }
  void Advance(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) game->StepFrame(kFrame);
  }
  // What the host was last told about the banner since the mark: shown or hidden.
  bool BannerShown() {
    auto& c = calls();
    for (size_t i = c.size(); i-- > c.first();) {
      if (c[i] == "showBanner") return true;
      if (c[i] == "hidle_Ads_Banner") return false;
    }
    return false;
  }
  // The banner calls since the mark, joined by spaces (the game's other host
  // calls, such as the home page's interstitial, go on meanwhile).
  std::string BannerCallsSinceMark() {
    std::string all = CallsSinceMark(), banner;
    size_t start = 0;
    while (start < all.size()) {
      size_t end = all.find(' ', start);
      if (end == std::string::npos) end = all.size();
      std::string call = all.substr(start, end - start);
      if (call.find("Banner") != std::string::npos) banner += (banner.empty() ? "" : " ") + call;
      start = end + 1;
    }
    return banner;
  }
  // The user closes the banner for the n-th time; the host reports the count.
  void UserClosesBanner(int n) {
    game->host().Reply("On_CloseBannerComplete", std::to_string(n));
    Frames(1);
  }
};

TEST_F(BannerCycleTest, BannerShowsFor25SecondsAndHidesFor5InTurn) {
  banner().ShowBanner();
  EXPECT_EQ(Called("showBanner"), 1);
  Advance(24.5f);
  EXPECT_TRUE(BannerShown());
  Advance(1);  // 25.5 s
  EXPECT_FALSE(BannerShown());
  Advance(4);  // 29.5 s
  EXPECT_FALSE(BannerShown());
  Advance(1);  // 30.5 s
  EXPECT_TRUE(BannerShown());
  EXPECT_EQ(Called("showBanner"), 2);
  Advance(24);  // 54.5 s
  EXPECT_TRUE(BannerShown());
  Advance(1);
  EXPECT_FALSE(BannerShown());
}

TEST_F(BannerCycleTest, AClosedBannerHidesLongerOnceItsShowTimeEnds) {
  struct Case { int closes; float hidden; };
  for (Case c : {Case{1, ChinaBannerControl::banner_CloseOnceTimerLimit},
                 Case{2, ChinaBannerControl::banner_CloseTwiceTimerLimit}}) {
    SCOPED_TRACE(c.closes);
    // Start from a fresh show phase.
    banner().timer_Show = 0;
    banner().timer_Hidle = 0;
    Mark();
    banner().ShowBanner();
    Advance(10);
    UserClosesBanner(c.closes);
    EXPECT_EQ(banner().bannerCloseCount, c.closes);
    Advance(14.5f);  // the running show time is not cut short: 24.5 s
    EXPECT_TRUE(banner().start_DownShowTimer);
    EXPECT_EQ(Called("hidle_Ads_Banner"), 0);
    Advance(1);  // 25.5 s: hidden, for the longer phase
    EXPECT_FALSE(BannerShown());
    Advance(c.hidden - 1);
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(Called("showBanner"), 1);
    Advance(1);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(Called("showBanner"), 2);
  }
}

TEST_F(BannerCycleTest, AThirdCloseSwitchesBannersOffForTheRun) {
  banner().ShowBanner();
  Advance(5);
  UserClosesBanner(3);
  EXPECT_FALSE(banner().CanShowBanner);
  Mark();
  Advance(60);
  banner().HidleBanner(true);
  banner().ShowBanner();
  banner().CloseBanner(1);
  Advance(60);
  EXPECT_EQ(BannerCallsSinceMark(), "");
}

TEST_F(BannerCycleTest, AClosingStepViewFreezesTheTimersUntilTheNextShow) {
  banner().ShowBanner();
  Advance(10);
  banner().HidleBanner(true);  // the step view closes
  EXPECT_TRUE(banner().Pause);
  EXPECT_FALSE(BannerShown());
  Mark();
  Advance(60);
  EXPECT_EQ(BannerCallsSinceMark(), "");
  banner().ShowBanner();  // the next step view: 15 s of show time left
  EXPECT_TRUE(BannerShown());
  Advance(14.5f);
  EXPECT_TRUE(BannerShown());
  Advance(1);
  EXPECT_FALSE(BannerShown());
}

TEST_F(BannerCycleTest, ShowingDuringAHiddenPhaseOnlyResumesItsCountdown) {
  banner().ShowBanner();
  Advance(26);  // hidden since 25 s, 4 s of the hidden phase left
  ASSERT_FALSE(BannerShown());
  banner().HidleBanner(true);
  Advance(30);
  Mark();
  banner().ShowBanner();
  EXPECT_EQ(BannerCallsSinceMark(), "") << "the hidden phase goes on first";
  EXPECT_TRUE(banner().start_DownHidleTimer);
  Advance(3.5f);
  EXPECT_FALSE(BannerShown());
  Advance(1);
  EXPECT_TRUE(BannerShown());
}

class GoogleBannerTest : public test::PlatformFixture {};

TEST_F(GoogleBannerTest, TheGoogleLineHasNoBannerCycle) {
  auto& banner = *ChinaBannerControl::Instance;
  banner.ShowBanner();
  banner.CloseBanner(1);
  for (int i = 0; i < 120; ++i) game->StepFrame(kFrame);
  banner.HidleBanner(false);
  banner.HidleBanner(true);
  EXPECT_EQ(Called("showBanner"), 0);
  EXPECT_EQ(Called("hidle_Ads_Banner"), 0);
  EXPECT_FLOAT_EQ(banner.timer_Show, 0);
  EXPECT_FLOAT_EQ(banner.timer_Hidle, 0);
  EXPECT_TRUE(banner.CanShowBanner);
  EXPECT_FALSE(banner.Pause);
}

}  // namespace
}  // namespace lp
