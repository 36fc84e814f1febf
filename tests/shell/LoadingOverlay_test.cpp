#include <gtest/gtest.h>

#include "engine/resources/Sprites.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "platform/DesktopHost.h"
#include "restaurant/HomePageViewComponent.h"
#include "shell/GameConst.h"
#include "shell/LoadingViewComponent.h"
#include "shell/ShellTestViews.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

using test::CountCalls;

class LoadingOverlayTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Frames(1);  // Init and the game root start: the first overlay is up
  }
  LoadingViewComponent* view() { return UIComponent::Instan->GetView<LoadingViewComponent>(UIType::LoadingView); }
  bool shown() { return UIComponent::Instan->IsShown(UIType::LoadingView); }
  GameObject* child(const char* name) { return view()->gameObject()->Find(name); }
  const Sprite* iconSprite() { return child("Icon_Img")->GetComponent<Image>()->sprite(); }
  const HostCallLog& calls() { return game->host().calls(); }
  // The home page closes the start-up overlay after its own delay; that request
  // would close any overlay a test shows before it falls due.
  static constexpr float kStartOverlay = HomePageViewComponent::kLoadingSeconds;
  void WaitForStartOverlay() {
    Seconds(kStartOverlay + 0.2f);
    ASSERT_TRUE(LoadingViewComponent::OnHidle);
  }
};

TEST_F(LoadingOverlayTest, FirstOverlayRunsTheIconSequenceUntilTheHomeViewClosesIt) {
  ASSERT_TRUE(shown());
  EXPECT_FALSE(LoadingViewComponent::OnHidle);
  EXPECT_TRUE(view()->IconSequencePlaying());
  EXPECT_TRUE(child("Icon_Img")->activeSelf());
  EXPECT_TRUE(child("Img_Shadow")->activeSelf());
  EXPECT_FALSE(child("Img_AdsNative")->activeSelf());
  EXPECT_TRUE(child("Img_Loading_EN")->activeSelf());
  EXPECT_FALSE(child("Img_Loading_CN")->activeSelf());
  const Sprite* first = iconSprite();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->atlas, "Texture/LoadingItem_Texture");
  // The icon lands on its bottom position within the 0.4 s fall, then the next icon comes up.
  Seconds(0.45f);
  EXPECT_NEAR(child("Icon_Img")->localPosition().y, view()->vec_InitPos.y, 1.0f);
  Seconds(0.2f);
  EXPECT_NE(iconSprite(), first);
  EXPECT_EQ(CountCalls(calls(), "hidle_Ads_Icon"), 0) << "the first overlay leaves the ads icon alone";
  Seconds(kStartOverlay - 0.75f);
  EXPECT_TRUE(shown());
  EXPECT_TRUE(view()->IconSequencePlaying());
  Seconds(0.2f);
  EXPECT_FALSE(shown());
  EXPECT_TRUE(LoadingViewComponent::OnHidle);
  EXPECT_FALSE(view()->IconSequencePlaying());
}

TEST_F(LoadingOverlayTest, BackKeyIsIgnoredUntilTheFirstOverlayCloses) {
  GameConst::GuideStart = true;
  Seconds(0.3f);
  Key("Escape");
  EXPECT_EQ(CountCalls(calls(), "gameOver"), 0);
  Seconds(kStartOverlay - 0.6f);  // just before the overlay closes
  Key("Escape");
  EXPECT_EQ(CountCalls(calls(), "gameOver"), 0);
  Seconds(0.5f);
  Key("Escape");  // now back on the home page starts the quit flow
  Frames(2);
  EXPECT_EQ(CountCalls(calls(), "gameOver"), 1);
}

TEST_F(LoadingOverlayTest, OnlyTypeOneShowsOrClosesAndOtherTypesAreLogged) {
  WaitForStartOverlay();
  LoadingSystem::ShowLoading(LoadingType::LoadingType2, false);
  Frames(1);
  EXPECT_FALSE(shown());
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);
  ASSERT_TRUE(shown());
  struct Case { int type; bool logs; };
  for (Case c : {Case{2, false}, Case{3, true}, Case{0, true}}) {
    test::LogCapture capture;
    LoadingSystem::CloseLoading(0, static_cast<LoadingType>(c.type));  // a type no overlay has, too
    Seconds(0.5f);
    EXPECT_TRUE(shown()) << c.type;
    EXPECT_EQ(capture.Contains("没有找到匹配的Loading界面类型........."), c.logs) << c.type;
  }
  LoadingSystem::CloseLoading(0, LoadingType::LoadingType1);
  Frames(2);
  EXPECT_FALSE(shown());
}

TEST_F(LoadingOverlayTest, CloseWaitsForItsDelay) {
  WaitForStartOverlay();
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);
  LoadingSystem::CloseLoading(0.5f, LoadingType::LoadingType1);
  Seconds(0.4f);
  EXPECT_TRUE(shown());
  EXPECT_FALSE(LoadingViewComponent::OnHidle);
  Seconds(0.2f);
  EXPECT_FALSE(shown());
  EXPECT_TRUE(LoadingViewComponent::OnHidle);
  EXPECT_FALSE(view()->IconSequencePlaying());
}

TEST_F(LoadingOverlayTest, EveryCloseRequestClosesEvenAfterTheOverlayWasShownAgain) {
  WaitForStartOverlay();
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);
  LoadingSystem::CloseLoading(1.0f, LoadingType::LoadingType1);
  Seconds(0.5f);
  // A second caller shows it again while it is up: nothing already playing restarts.
  const Sprite* before = iconSprite();
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);
  EXPECT_EQ(iconSprite(), before);
  EXPECT_TRUE(view()->IconSequencePlaying());
  LoadingSystem::CloseLoading(2.0f, LoadingType::LoadingType1);  // due 2.5 s after the first show
  Seconds(0.6f);
  EXPECT_FALSE(shown()) << "the first request closes it at 1.0 s";
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);  // at 1.1 s
  Seconds(1.0f);
  EXPECT_TRUE(shown());
  Seconds(0.5f);
  EXPECT_FALSE(shown()) << "the second request still closes it at 2.5 s";
}

TEST_F(LoadingOverlayTest, LaterOverlaysHideTheAdsIconAndTheNativeAdOnClose) {
  WaitForStartOverlay();
  size_t from = calls().size();
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, true);
  EXPECT_EQ(CountCalls(calls(), "hidle_Ads_Icon", from), 1);
  // The Google line's ads manager answers "not ready" at once: the icon shows.
  EXPECT_TRUE(view()->IsShowAds);
  EXPECT_TRUE(child("Icon_Img")->activeSelf());
  EXPECT_TRUE(view()->IconSequencePlaying());
  LoadingSystem::CloseLoading(0, LoadingType::LoadingType1);
  Frames(2);
  EXPECT_EQ(CountCalls(calls(), "hidle_Ads_Native", from), 1);
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);
  LoadingSystem::CloseLoading(0, LoadingType::LoadingType1);
  Frames(2);
  EXPECT_EQ(CountCalls(calls(), "hidle_Ads_Native", from), 1) << "only an overlay that asked for an ad hides it";
}

TEST_F(LoadingOverlayTest, AnAdOverlayAsTheVeryFirstOneShowsOnlyTheFrame) {
  WaitForStartOverlay();
  view()->isfirstEnter = true;  // as if no overlay had been shown yet
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, true);
  EXPECT_TRUE(child("Img_AdsNative")->activeSelf());
  EXPECT_FALSE(child("Icon_Img")->activeSelf());
  EXPECT_FALSE(view()->IconSequencePlaying());
  LoadingSystem::CloseLoading(0, LoadingType::LoadingType1);
  Frames(2);
  EXPECT_FALSE(child("Img_AdsNative")->activeSelf());
}

class ChineseLineLoadingTest : public LoadingOverlayTest {
 protected:
  app::Options MakeOptions() const override {
    app::Options o = GameFixture::MakeOptions();
    o.line = "chinese";
    return o;
  }
};

TEST_F(ChineseLineLoadingTest, EveryOverlayRequestsTheLoadingInterstitialAndRunsTheIcon) {
  // The notice screen opens first and brings the overlay itself when it closes;
  // whatever it did, start from a closed overlay.
  Seconds(kStartOverlay + 0.2f);
  if (shown()) {
    LoadingSystem::CloseLoading(0, LoadingType::LoadingType1);
    Frames(2);
  }
  bool firstEver = UIComponent::Instan->Get(UIType::LoadingView) == nullptr;
  for (int round = 0; round < 2; ++round) {
    size_t from = calls().size();
    if (round == 0 && firstEver) SCOPED_TRACE("the very first overlay");
    LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);  // the Chinese line always asks for the ad
    EXPECT_EQ(CountCalls(calls(), "showInterstitial|loading", from), 1) << round;
    EXPECT_TRUE(view()->IsShowAds);
    EXPECT_TRUE(view()->IconSequencePlaying()) << round;
    LoadingSystem::CloseLoading(0, LoadingType::LoadingType1);
    Frames(2);
    EXPECT_EQ(CountCalls(calls(), "hidle_Interstitial", from), 1) << round;
    EXPECT_EQ(CountCalls(calls(), "hidle_Ads_Native", from), 0) << round;
  }
}

}  // namespace
}  // namespace lp
