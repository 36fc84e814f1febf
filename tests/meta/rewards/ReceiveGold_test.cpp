/*
 * Plays the gold popup from both of its entrances, the counter's video button and a menu dish the
 * player cannot pay for. A video watched to the end pays 15 gold once, through a coin flight that
 * closes the popup; a video that is closed early or not ready pays nothing. The start of a video
 * also stamps the time, and that stamp keeps the counter's video button away for 120 s. Long
 * pauses are tested by shifting the clock, and the last test holds back the time answers to see
 * what a late one does.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "meta/GoldControlComponent.h"
#include "meta/rewards/Tips_ReceiveGoldComponent.h"
#include "meta/rewards/RewardsFixture.h"
#include "support/SlowTimeService.h"

namespace lp {
namespace {

class ReceiveGoldTest : public test::RewardsFixture {
 protected:
  static constexpr const char* kRoot = "UITips_ReceiveGold_Panel";
  // Looked up on each call and not stored, because some tests replace the whole game half way
  // through and an old pointer would then be stale.
  Tips_ReceiveGoldComponent* Popup() { return ui().GetView<Tips_ReceiveGoldComponent>(UIType::Tips_ReceiveGoldView); }
  GameObject* Part(const std::string& path) { return Popup()->gameObject()->Find(path); }
  bool Tap(const std::string& path) { return TapPath(std::string(kRoot) + "/" + path); }

  // Enters the popup the way the player does and waits for its open effect.
  void OpenFromCounter() {
    // The video button may not be up yet when the counter is entered, so it is waited for before
    // the tap.
    ASSERT_TRUE(RunUntil([this] { return Shown(Counter()->gameObject()->Find("Right/Btn_Video")); }, 2));
    ASSERT_TRUE(TapPath("UIMain_Panel/Right/Btn_Video"));
    ASSERT_TRUE(RunUntil([this] { return Shown(UIType::Tips_ReceiveGoldView); }, 1));
    Seconds(0.5f);
  }
  void OpenFromMenu() {
    // With no gold the tap on dish 2 opens this popup instead of buying. Tests that come in this
    // way therefore count from 0, so one reward makes exactly 15.
    bag().SetGold(0);  // dish 2 costs more than that
    ASSERT_TRUE(TapPath("UIMain_Panel/Left/Menu_Btn"));
    ASSERT_TRUE(RunUntil([this] { return Shown(UIType::MenuView); }, 1));
    Seconds(0.8f);
    ASSERT_TRUE(TapPath("UIMenu_Panel/Bg/Center/Page1/FoodItem2"));
    ASSERT_TRUE(RunUntil([this] { return Shown(UIType::Tips_ReceiveGoldView); }, 1));
    Seconds(0.5f);
  }
  void Open(bool fromCounter) {
    if (fromCounter) OpenFromCounter();
    else OpenFromMenu();
  }
  // The coin flight is found by its component somewhere below the popup. Its appearance is the
  // tests' sign that the coins have started.
  bool FlightUnderPopup() { return Popup()->gameObject()->GetComponentInChildren<GoldControlComponent>() != nullptr; }
};

TEST_F(ReceiveGoldTest, FromTheCounterAWatchedVideoPaysFifteenThroughTheCoinFlightAndClosesThePopup) {
  OpenFromCounter();
  EXPECT_EQ(Popup()->txt_ReceiveGoldNum->text, "+15");
  EXPECT_TRUE(Popup()->mainEnter);
  EXPECT_TRUE(Popup()->hadVideo());
  EXPECT_TRUE(Shown(Part("Bg/Btn_Confrom_Right")));
  EXPECT_FALSE(Shown(Part("Bg/Btn_Confrom_Mid")));
  EXPECT_FALSE(Shown(Part("CurrencyBg_Img"))) << "the gold display waits for the coins";
  // The light turns clockwise at 75 degrees a second while the popup waits.
  float before = Part("Bg/Img_Effect")->localEulerAngles().z;
  Seconds(1);
  // One second at 75 degrees should change the angle by -75; the 2 degrees of slack allow for
  // frame timing.
  EXPECT_NEAR(Part("Bg/Img_Effect")->localEulerAngles().z - before, -75, 2);

  // Earlier steps may already have asked the host for a video, so the count is taken before the
  // tap and only a rise would matter.
  const int asked = HostCalls("had_Ads_Video");
  const int gold = bag().Gold();
  ASSERT_TRUE(Tap("Bg/Btn_Receive_Video"));
  Seconds(0.35f);  // the press effect
  ASSERT_TRUE(game->host().videoShowing());
  EXPECT_EQ(HostCalls("had_Ads_Video"), asked) << "from the counter the video starts without asking";
  EXPECT_TRUE(JustNow(bag().LastReceiveGoldTimeStamp())) << "written as the video starts";
  EXPECT_FALSE(Popup()->hadVideo());

  // The gold is added when the flight appears and not when it lands. The check after the popup has
  // closed makes sure that the landing does not pay a second time.
  ASSERT_TRUE(RunUntil([this] { return FlightUnderPopup(); }, 1.5f));
  EXPECT_EQ(bag().Gold(), gold + 15) << "credited as the coins start";
  EXPECT_TRUE(Shown(Part("CurrencyBg_Img")));
  ASSERT_TRUE(RunUntil([this] { return !Shown(UIType::Tips_ReceiveGoldView); }, 6));
  EXPECT_EQ(bag().Gold(), gold + 15) << "paid once";
  ASSERT_TRUE(RunUntil([this] { return Counter()->canClick; }, 3)) << "the counter is entered again";
}

TEST_F(ReceiveGoldTest, AVideoClosedEarlyStillStartsTheCountersPauseAndLeavesOnlyTheMiddleCloseButton) {
  struct Case {
    const char* name;
    bool fromCounter;
  };
  for (Case c : {Case{"counter", true}, Case{"menu", false}}) {
    SCOPED_TRACE(c.name);
    // Gives each case its own new game, so the stamp and the hidden buttons of one case cannot
    // reach the next.
    TearDown();
    SetUp();
    Open(c.fromCounter);
    // The video still starts but is not watched to the end, so the stamp is written while the
    // reward is refused.
    hostSettings().watchVideo = false;
    const int gold = bag().Gold();
    ASSERT_TRUE(Tap("Bg/Btn_Receive_Video"));
    ASSERT_TRUE(RunUntil([this] { return MessageShown(); }, 3));
    EXPECT_EQ(MessageText(), LanguageComponent::GetMultilingual(10072));
    // The pause depends on the video having begun, not on gold having been paid.
    EXPECT_TRUE(JustNow(bag().LastReceiveGoldTimeStamp()));
    EXPECT_FALSE(Popup()->canClick) << "until the message is confirmed";
    ConfirmMessage();
    EXPECT_TRUE(Popup()->canClick);
    EXPECT_FALSE(Shown(Part("Bg/Btn_Receive_Video")));
    EXPECT_FALSE(Shown(Part("Bg/Btn_Confrom_Right")));
    EXPECT_TRUE(Shown(Part("Bg/Btn_Confrom_Mid")));
    // The one button left closes the popup, and says so (not "No, thanks").
    EXPECT_EQ(Part("Bg/Btn_Confrom_Mid/txt_Close")->GetComponent<Text>()->text, "Close");
    EXPECT_FALSE(Popup()->lightRotate);
    EXPECT_EQ(bag().Gold(), gold);

    ASSERT_TRUE(Tap("Bg/Btn_Confrom_Mid"));
    ASSERT_TRUE(RunUntil([this] { return !Shown(UIType::Tips_ReceiveGoldView); }, 2));
    EXPECT_EQ(bag().Gold(), gold);
    if (!c.fromCounter) {
      EXPECT_TRUE(Shown(UIType::MenuView)) << "the menu stays open below";
      // Closing over the menu must not enter the counter below it, so the counter may not be
      // shown, active and taking taps all at once.
      EXPECT_FALSE(Shown(UIType::MainView) && Counter()->InShow() && Counter()->canClick);
      // The rest of the loop checks the counter's video button, which only matters when the popup
      // was entered from there.
      continue;
    }
    ASSERT_TRUE(RunUntil([this] { return Counter()->canClick; }, 3));
    // The counter's video button stays away for 120 s after the video began.
    Seconds(31);
    EXPECT_FALSE(Shown(Counter()->gameObject()->Find("Right/Btn_Video")));
    // Moves the clock 121 s on, one past the 120 s pause, without running that many seconds of
    // frames. The 31 s that follow give the counter time to look at the clock again.
    SystemTimeHelper::SetClockOffset(121);
    Seconds(31);
    EXPECT_TRUE(Shown(Counter()->gameObject()->Find("Right/Btn_Video")));
  }
}

TEST_F(ReceiveGoldTest, FromTheMenuWithoutAVideoTheMessageShowsAndThePopupStaysUsable) {
  OpenFromMenu();
  EXPECT_FALSE(Popup()->mainEnter);
  // Switched off only after the popup is open, so the popup still offers its video button and the
  // refusal comes at the tap.
  hostSettings().videoReady = false;
  const int64_t stamp = bag().LastReceiveGoldTimeStamp();
  ASSERT_TRUE(Tap("Bg/Btn_Receive_Video"));
  ASSERT_TRUE(RunUntil([this] { return MessageShown(); }, 2));
  EXPECT_EQ(MessageText(), LanguageComponent::GetMultilingual(10000));
  EXPECT_FALSE(game->host().videoShowing());
  EXPECT_EQ(bag().LastReceiveGoldTimeStamp(), stamp) << "no video began";
  ConfirmMessage();
  EXPECT_TRUE(Popup()->hadVideo()) << "the video button is still offered";

  // A video that is ready now pays; the popup closes over the menu.
  hostSettings().videoReady = true;
  ASSERT_TRUE(Tap("Bg/Btn_Receive_Video"));
  // The gold was set to 0 on the way in, so 15 means exactly one reward.
  ASSERT_TRUE(RunUntil([this] { return bag().Gold() == 15; }, 3));
  ASSERT_TRUE(RunUntil([this] { return !Shown(UIType::Tips_ReceiveGoldView); }, 6));
  EXPECT_TRUE(Shown(UIType::MenuView));
  EXPECT_EQ(bag().Gold(), 15);
}

TEST_F(ReceiveGoldTest, ButtonsAreIgnoredWhileTheVideoPlaysAndWhileTheCoinsFly) {
  OpenFromCounter();
  // Long enough that the video is still running 0.5 s after the tap, once the press effect is
  // over.
  hostSettings().videoSeconds = 1.5f;
  const int gold = bag().Gold();
  ASSERT_TRUE(Tap("Bg/Btn_Receive_Video"));
  Seconds(0.5f);
  ASSERT_TRUE(game->host().videoShowing());
  EXPECT_FALSE(Popup()->canClick);
  Popup()->OnBtnClick(Popup()->btn_ComfromRight);  // the card covers the popup: press it from behind
  // Both close buttons are pressed, since neither may work while canClick is false.
  Popup()->OnBtnClick(Popup()->btn_ConfromMid);
  ASSERT_TRUE(RunUntil([this] { return FlightUnderPopup(); }, 3));
  EXPECT_TRUE(Shown(UIType::Tips_ReceiveGoldView));
  EXPECT_FALSE(Popup()->canClick) << "shut until the coins land";
  Popup()->OnBtnClick(Popup()->btn_ConfromMid);
  Frames(30);
  EXPECT_TRUE(Shown(UIType::Tips_ReceiveGoldView)) << "a close pressed while the coins fly does nothing";
  ASSERT_TRUE(RunUntil([this] { return !Shown(UIType::Tips_ReceiveGoldView); }, 6));
  // Neither the presses during the video nor the one during the flight cost the player the reward
  // or paid it twice.
  EXPECT_EQ(bag().Gold(), gold + 15);
}

TEST_F(ReceiveGoldTest, NoThanksClosesWithoutGoldAndShowsTheCounterOnlyWhenEnteredFromIt) {
  for (bool fromCounter : {true, false}) {
    SCOPED_TRACE(fromCounter ? "counter" : "menu");
    TearDown();
    SetUp();
    Open(fromCounter);
    const int gold = bag().Gold();
    const int64_t stamp = bag().LastReceiveGoldTimeStamp();
    ASSERT_TRUE(Tap("Bg/Btn_Confrom_Right"));
    ASSERT_TRUE(RunUntil([this] { return !Shown(UIType::Tips_ReceiveGoldView); }, 2));
    EXPECT_EQ(bag().Gold(), gold);
    // Declining starts no video, so it must not start the counter's pause either.
    EXPECT_EQ(bag().LastReceiveGoldTimeStamp(), stamp);
    // The menu must be open exactly when the popup was entered from it, so one comparison covers
    // both cases.
    EXPECT_EQ(Shown(UIType::MenuView), !fromCounter);
    if (fromCounter) {
      EXPECT_TRUE(RunUntil([this] { return Counter()->canClick; }, 3));
    }
  }
}

}  // namespace
}  // namespace lp

namespace lp {
namespace {

// Takes pictures for a person to look at and checks no amounts, so it is skipped unless the folder
// is set. It shows the waiting popup, the coin flight and, in a second game, the popup after a
// video closed early.
TEST_F(ReceiveGoldTest, Screens) {
  if (!std::getenv("LP_REWARDS_SHOTS")) GTEST_SKIP() << "set LP_REWARDS_SHOTS to a folder to look at the popup";
  OpenFromCounter();
  Seconds(0.5f);
  Shot("receive_wait.png");
  ASSERT_TRUE(Tap("Bg/Btn_Receive_Video"));
  ASSERT_TRUE(RunUntil([this] { return FlightUnderPopup(); }, 2));
  Seconds(0.4f);
  Shot("receive_flight.png");
  RunUntil([this] { return !Shown(UIType::Tips_ReceiveGoldView); }, 6);
  TearDown();
  SetUp();
  OpenFromMenu();
  hostSettings().watchVideo = false;
  ASSERT_TRUE(Tap("Bg/Btn_Receive_Video"));
  ASSERT_TRUE(RunUntil([this] { return MessageShown(); }, 3));
  ConfirmMessage();
  Shot("receive_closed_early.png");
}

// A last reward stamped 30 days ahead counts as a reward just now: the
// counter's video button comes back 120 s later, not in 30 days.
TEST_F(ReceiveGoldTest, ARewardStampInTheFutureCountsAsNow) {
  // 30 * 86400 is 2,592,000 s. Measured from such a stamp the 120 s pause would not end for a
  // month.
  bag().SetLastReceiveGoldTimeStamp(Now() + 30 * 86400);
  // Entering the counter again is what makes it read the stamp that was just planted.
  ui().ShowByKey(UIType::MainView);  // the counter checks the video button on entry
  Seconds(1);
  GameObject* video = Counter()->gameObject()->Find("Right/Btn_Video");
  EXPECT_FALSE(Shown(video));
  EXPECT_EQ(bag().LastReceiveGoldTimeStamp(), Now()) << "stored as now";
  // Counted from the corrected stamp, 121 s is just past the pause; counted from the planted one
  // it would change nothing.
  SystemTimeHelper::SetClockOffset(121);
  Seconds(31);
  EXPECT_TRUE(Shown(video));
}

using SlowVideoCheckTest = test::WithSlowTime<test::RewardsFixture>;

// The counter's video check waits for the time; when the player has left the
// counter before the answer comes, the answer shows nothing, there or later.
TEST_F(SlowVideoCheckTest, AnAnswerForACheckThatIsOverShowsNoVideoButton) {
  GameObject* video = Counter()->gameObject()->Find("Right/Btn_Video");
  // The entry's sign-in check also needs the time, so it has to be answered before the video check
  // asks its own question.
  ASSERT_TRUE(AnswerUntil([this] { return Counter()->startFreshAds_Video; }, 3)) << "the entry's sign-in check";
  // Makes sure the question is still open when the player leaves, since that is the case under
  // test.
  WaitForRequests(1);  // the video check's own question
  EXPECT_FALSE(Shown(video));
  ASSERT_TRUE(TapPath("UIMain_Panel/Right/Shopping_Btn"));
  Seconds(0.5f);
  ASSERT_TRUE(Shown(UIType::ShoppingView));
  // The late answer is delivered while the shop is open.
  ASSERT_TRUE(AnswerUntil([this] { return AllAnswered(); }, 3));
  Seconds(1);
  EXPECT_FALSE(Shown(video)) << "not under the shop";
  ASSERT_TRUE(TapPath("UIShopping_Panel/Btn_Close"));
  Seconds(0.8f);
  ASSERT_TRUE(Shown(UIType::MainView));
  Seconds(1);
  // The late answer must not have been kept for the return either; the button waits for the
  // question the counter asks on this entry.
  EXPECT_FALSE(Shown(video)) << "nor back at the counter before its own check";
  ASSERT_TRUE(AnswerUntil([&] { return Shown(video); }, 3)) << "the counter's own check shows it";
}

}  // namespace
}  // namespace lp
