/*
 * Shows the message popup through `TipsSystem::ShowTips` in a running game, taps its buttons by
 * path and checks what the player would see, hear and trigger. A test moves through time by
 * advancing frames or seconds, so the three effect lengths below decide which phase a tap or a
 * check falls in: opening, pressed, closing or gone. The popup is looked up again through
 * `UIComponent` by its view key, and the same view serves repeated showings, so state left by one
 * showing is visible to the next. The last part repeats the ad question on the Chinese line, where
 * the plain layout has to appear without waiting for an answer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/DesktopHost.h"
#include "game/Game.h"
#include "shell/LanguageComponent.h"
#include "shell/LoadingViewComponent.h"
#include "shell/ShellTestViews.h"
#include "shell/SoundComponent.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

using test::CountCalls;

constexpr float kOpenEffect = 0.4f;   // s, a little more than the popup's open effect
constexpr float kPressEffect = 0.3f;  // s, the button's press effect
// Counted from the click, not from the end of the press. A test that has already waited out the
// press adds only the difference, 0.7 - 0.3 = 0.4 s.
constexpr float kCloseEffect = 0.7f;  // s, from a click: the press effect and the close effect, with a margin

class MessagePopupTest : public test::GameFixture {
 protected:
  // The wait is bounded at 600 frames so a stuck overlay cannot hang the run. Running out of
  // frames is not reported here; it shows up as failures in the test body.
  void SetUp() override {
    GameFixture::SetUp();
    // Start-up: the loading overlay covers popups too, so wait until it has gone.
    for (int i = 0; i < 600 && !LoadingViewComponent::OnHidle; ++i) Frames(1);
  }
  Tips_PopupComponent* popup() { return UIComponent::Instan->GetView<Tips_PopupComponent>(UIType::Tips_Popup_View); }
  bool shown() { return UIComponent::Instan->IsShown(UIType::Tips_Popup_View); }
  // Needs the popup view to exist already, so call it only after a first `Show`. Paths are
  // relative to the popup's root object.
  GameObject* find(const std::string& path) { return popup()->gameObject()->Find(path); }
  bool active(const std::string& path) {
    GameObject* o = find(path);
    return o && o->activeSelf();
  }
  std::string text(const std::string& path) {
    GameObject* o = find(path);
    return o && o->GetComponent<Text>() ? o->GetComponent<Text>()->text : "<none>";
  }
  void Show(TipsPopUpType type, std::function<void()> confirm = nullptr, std::function<void()> cancel = nullptr,
            const std::string& title = "Title", bool showAds = false) {
    TipsSystem::ShowTips("Message", type, showAds, title, std::move(confirm), std::move(cancel), nullptr);
  }
  // Reaches only buttons of the plain layout, since the path goes through Bg. The result tells
  // whether the tap was delivered, not whether the popup acted on it: a tap during the open effect
  // returns true and still does nothing.
  bool Click(const std::string& button) { return TapPath("UITips_Popup_Panel/Bg/" + button); }
  // Compares clips only and does not ask whether the player is still running, so a short sound
  // that has ended can still be found as long as its player keeps the clip.
  bool PlayerHolds(const std::string& clip) {
    for (AudioSource* p : SoundComponent::Instan->soundPlayers())
      if (p && p->clip() == clip) return true;
    return false;
  }
};

TEST_F(MessagePopupTest, TypeOneShowsOnlyTheMiddleButtonAndTypeTwoConfirmAndCancel) {
  struct Case { TipsPopUpType type; bool mid, left, cancel; };
  // Type one comes back as the third case, with the popup still up, to prove that the pair of
  // buttons switched on by the second case is switched off again.
  for (Case c : {Case{TipsPopUpType::OneConfrimButton, true, false, false},
                 Case{TipsPopUpType::TwoConfrinAndCancelButton, false, true, true},
                 Case{TipsPopUpType::OneConfrimButton, true, false, false}}) {
    Show(c.type);
    int type = static_cast<int>(c.type);
    EXPECT_TRUE(active("Bg")) << type;
    EXPECT_FALSE(active("Had_Ads")) << type;
    EXPECT_EQ(active("Bg/Btn_Confirm_Mid"), c.mid) << type;
    EXPECT_EQ(active("Bg/Btn_Confirm_Left"), c.left) << type;
    EXPECT_EQ(active("Bg/Btn_Cancel"), c.cancel) << type;
    EXPECT_EQ(popup()->TipType(), type);
    EXPECT_EQ(text("Bg/txt_Context"), "Message");
    EXPECT_EQ(text("Bg/TitleBG/txt_Title"), "Title");
  }
}

TEST_F(MessagePopupTest, AnUnknownTypeIsLoggedAndKeepsThePreviousButtons) {
  // Starts from type two so that keeping the old buttons can be told apart from falling back to
  // the single middle button.
  Show(TipsPopUpType::TwoConfrinAndCancelButton);
  test::LogCapture capture;
  Show(static_cast<TipsPopUpType>(3));
  EXPECT_TRUE(capture.Contains("提示弹窗的类型错误:  Type:  3"));
  EXPECT_EQ(popup()->TipType(), 2);
  EXPECT_TRUE(active("Bg/Btn_Confirm_Left"));
  EXPECT_TRUE(active("Bg/Btn_Cancel"));
  EXPECT_FALSE(active("Bg/Btn_Confirm_Mid"));
}

TEST_F(MessagePopupTest, AnEmptyTitleShowsTheDefaultTitle) {
  std::string title = LanguageComponent::GetMultilingual(10029);
  // An empty default text would make the comparison below pass even if no default title were
  // applied.
  ASSERT_FALSE(title.empty());
  Show(TipsPopUpType::OneConfrimButton, nullptr, nullptr, "");
  EXPECT_EQ(text("Bg/TitleBG/txt_Title"), title);
}

TEST_F(MessagePopupTest, ClicksDuringTheOpenEffectDoNothingAndOnlyTheFirstClickCounts) {
  int confirms = 0;
  Show(TipsPopUpType::OneConfrimButton, [&] { ++confirms; });
  ASSERT_TRUE(Click("Btn_Confirm_Mid"));  // during the open effect
  // At 0.35 s a click that had been accepted would already have called back, so zero here means
  // the click was dropped, not merely delayed.
  Seconds(kPressEffect + 0.05f);
  EXPECT_EQ(confirms, 0);
  EXPECT_TRUE(shown());
  Seconds(kOpenEffect);
  ASSERT_TRUE(Click("Btn_Confirm_Mid"));
  // This tap and the one during the close effect ignore the result, because only the count
  // matters: it must stay at 1 whether or not the tap reaches the button.
  Click("Btn_Confirm_Mid");  // during the press effect
  Seconds(kPressEffect + 0.05f);
  EXPECT_EQ(confirms, 1);
  Click("Btn_Confirm_Mid");  // during the close effect
  Seconds(kCloseEffect);
  EXPECT_EQ(confirms, 1);
  EXPECT_FALSE(shown());
}

// A click presses the button (sound 18), and only when the press is over does
// the popup start to shrink away, with the callback called as it starts.
TEST_F(MessagePopupTest, AClickPressesTheButtonThenCallsBackAsTheCloseEffectStarts) {
  struct Case { TipsPopUpType type; const char* button; bool confirm; };
  for (Case c : {Case{TipsPopUpType::OneConfrimButton, "Btn_Confirm_Mid", true},
                 Case{TipsPopUpType::TwoConfrinAndCancelButton, "Btn_Confirm_Left", true},
                 Case{TipsPopUpType::TwoConfrinAndCancelButton, "Btn_Cancel", false}}) {
    SCOPED_TRACE(c.button);
    int confirms = 0, cancels = 0;
    Show(c.type, [&] { ++confirms; }, [&] { ++cancels; });
    Seconds(kOpenEffect);
    GameObject* button = find(std::string("Bg/") + c.button);
    GameObject* panel = find("Bg");
    ASSERT_TRUE(Click(c.button));
    // Halfway through the 0.3 s press: the button is visibly larger, while the panel and both
    // callbacks must still be untouched.
    Seconds(0.15f);
    EXPECT_GT(button->localScale().x, 1.02f) << "the button swells while pressed";
    EXPECT_EQ(confirms + cancels, 0) << "nothing runs during the press";
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f) << "the popup waits for the press";
    // Brings the time since the click to 0.35 s, which is 0.05 s into the close effect: late
    // enough for the callback, early enough for the popup to be still shown.
    Seconds(kPressEffect - 0.15f + 0.05f);
    EXPECT_EQ(confirms, c.confirm ? 1 : 0);
    EXPECT_EQ(cancels, c.confirm ? 0 : 1);
    EXPECT_TRUE(shown()) << "the callback runs while the popup closes";
    EXPECT_LT(panel->localScale().x, 1.0f) << "the close effect has begun";
    Seconds(kCloseEffect - kPressEffect);
    EXPECT_FALSE(shown());
  }
}

// The popup moves like every other popup: it pops from nothing past full size
// and back, and shrinks to nothing while its backdrop fades.
TEST_F(MessagePopupTest, OpensAndClosesWithTheSharedPopupEffects) {
  Show(TipsPopUpType::OneConfrimButton);
  GameObject* panel = find("Bg");
  Image* mask = popup()->gameObject()->GetComponent<Image>();
  ASSERT_NE(mask, nullptr);
  const float maskAlpha = mask->color.a;
  EXPECT_LT(panel->localScale().x, 0.1f) << "the pop starts from nothing";
  // The overshoot is a passing peak, so the largest scale is collected frame by frame; a single
  // look at the end would see only the settled 1.0.
  float largest = 0;
  for (int i = 0; i < 24; ++i) {
    Frames(1);
    largest = std::max(largest, panel->localScale().x);
  }
  EXPECT_NEAR(largest, 1.1f, 0.02f) << "it overshoots to 1.1";
  EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);
  ASSERT_TRUE(Click("Btn_Confirm_Mid"));
  // 0.5 s after the click, so the close effect has run for about 0.2 s. The further 0.2 s below
  // then carries it past its end.
  Seconds(kPressEffect + 0.2f);
  EXPECT_LT(panel->localScale().x, 0.5f);
  EXPECT_LT(mask->color.a, maskAlpha) << "the backdrop fades with it";
  Seconds(0.2f);
  EXPECT_FALSE(shown());
  // The next showing starts from the mask's own colour again.
  Show(TipsPopUpType::OneConfrimButton);
  EXPECT_FLOAT_EQ(mask->color.a, maskAlpha);
}

// A message shown again while the previous one closes stays up.
TEST_F(MessagePopupTest, AMessageShownByACallbackStaysUp) {
  int second = 0;
  // The callback runs as the close effect starts, so the inner `Show` has to stop the closing
  // already under way. The 1.1 s wait below outlasts that old close, which would otherwise have
  // hidden the new message.
  Show(TipsPopUpType::OneConfrimButton, [&] {
    Show(TipsPopUpType::OneConfrimButton, [&] { ++second; });
  });
  Seconds(kOpenEffect);
  ASSERT_TRUE(Click("Btn_Confirm_Mid"));
  Seconds(kCloseEffect + kOpenEffect);
  ASSERT_TRUE(shown());
  EXPECT_FLOAT_EQ(find("Bg")->localScale().x, 1.0f);
  ASSERT_TRUE(Click("Btn_Confirm_Mid"));
  Seconds(kCloseEffect);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(shown());
}

TEST_F(MessagePopupTest, CancelRunsOnlyItsOwnCallbackAndWithoutOneOnlyCloses) {
  struct Case { bool withCancel; };
  for (Case c : {Case{false}, Case{true}}) {
    int confirms = 0, cancels = 0;
    // Left empty in the first case, which is the same as passing no cancel callback: the button
    // must still close the popup without calling an empty function.
    std::function<void()> cancel;
    if (c.withCancel) cancel = [&] { ++cancels; };
    Show(TipsPopUpType::TwoConfrinAndCancelButton, [&] { ++confirms; }, cancel);
    Seconds(kOpenEffect);
    ASSERT_TRUE(Click("Btn_Cancel"));
    Seconds(kCloseEffect);
    EXPECT_EQ(confirms, 0) << c.withCancel;
    EXPECT_EQ(cancels, c.withCancel ? 1 : 0);
    EXPECT_FALSE(shown()) << c.withCancel;
  }
}

TEST_F(MessagePopupTest, ASecondShowReplacesTheCallbacks) {
  int first = 0, second = 0;
  Show(TipsPopUpType::TwoConfrinAndCancelButton, [&] { ++first; });
  Seconds(kOpenEffect);
  // Shown over the open popup with no close in between. The first callback must be dropped, not
  // queued or called as well.
  Show(TipsPopUpType::TwoConfrinAndCancelButton, [&] { ++second; });
  Seconds(kOpenEffect);
  ASSERT_TRUE(Click("Btn_Confirm_Left"));
  Seconds(kCloseEffect);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(MessagePopupTest, PopupPlaysItsOpenClickAndCloseSounds) {
  Seconds(1);  // start-up sounds end
  Show(TipsPopUpType::OneConfrimButton);
  EXPECT_TRUE(PlayerHolds("Sound/popup_open"));
  Seconds(kOpenEffect);
  ASSERT_TRUE(Click("Btn_Confirm_Mid"));
  Frames(1);
  EXPECT_TRUE(PlayerHolds("Sound/ui_click"));
  Seconds(kCloseEffect);
  EXPECT_TRUE(PlayerHolds("Sound/popup_close"));
}

TEST_F(MessagePopupTest, TheAdLayoutHasItsOwnButtonsAndHidesTheNativeAdOnClose) {
  // The Google line's ads manager never has a native ad ready for the popup.
  Show(TipsPopUpType::OneConfrimButton, nullptr, nullptr, "Title", true);
  EXPECT_TRUE(active("Bg"));
  EXPECT_FALSE(popup()->ShowAds());
  // Switches the layout by hand, since no ad answer will do it in this test. The two layouts
  // exclude each other: showing Had_Ads hides Bg.
  popup()->SetShowAds(true);
  EXPECT_TRUE(popup()->ShowAds());
  EXPECT_TRUE(active("Had_Ads"));
  EXPECT_FALSE(active("Bg"));
  struct Case { int type; bool mid, pair; };
  // The order matters: 7 follows 1, so an ignored type leaves the middle button on, while a type
  // treated as 2 would show the pair.
  for (Case c : {Case{2, false, true}, Case{1, true, false}, Case{7, true, false}}) {
    popup()->SetAdsTipsType(c.type);  // 7 is ignored: the buttons of type 1 stay
    EXPECT_EQ(active("Had_Ads/Btn_Confirm_Mid"), c.mid) << c.type;
    EXPECT_EQ(active("Had_Ads/Btn_Confirm_Left"), c.pair) << c.type;
    EXPECT_EQ(active("Had_Ads/Btn_Cancel"), c.pair) << c.type;
  }
  // Calls made before this point are left out of the count. The close comes while the ad layout is
  // still on, which is the state that has to hide the native ad.
  size_t from = game->host().calls().size();
  UIComponent::Instan->Close(UIType::Tips_Popup_View, true);
  EXPECT_EQ(CountCalls(game->host().calls(), "hidle_Ads_Native", from), 1);
  popup()->SetShowAds(false);
  EXPECT_TRUE(active("Bg"));
  EXPECT_FALSE(active("Had_Ads"));
}

class ChineseLinePopupTest : public MessagePopupTest {
 protected:
  app::Options MakeOptions() const override {
    app::Options o = GameFixture::MakeOptions();
    o.line = "chinese";
    return o;
  }
};

TEST_F(ChineseLinePopupTest, APopupAllowedAnAdTakesThePlainLayoutAtOnce) {
  // Past the tutorial the Chinese line's ads manager keeps the question and no
  // host ever answers it.
  Game::ShowGuide = false;
  int confirms = 0;
  Show(TipsPopUpType::OneConfrimButton, [&] { ++confirms; }, nullptr, "Title", true);
  EXPECT_TRUE(active("Bg"));
  EXPECT_FALSE(active("Had_Ads"));
  EXPECT_EQ(text("Bg/txt_Context"), "Message");
  EXPECT_TRUE(active("Bg/Btn_Confirm_Mid"));
  Seconds(kOpenEffect);
  ASSERT_TRUE(Click("Btn_Confirm_Mid"));
  Seconds(kCloseEffect);
  EXPECT_EQ(confirms, 1);
  EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace lp
