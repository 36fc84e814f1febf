/*
 * Plays the saving pot from the counter through its explanation and pot popups, comparing what the
 * bag stores with what the screen shows. Payments fill the pot up to the level's limit of 10, 30
 * or 100, and the excess waits as overflow. Emptying a full pot pays 30, 100 or 1000 gold, raises
 * the level and moves the overflow in; level 4 means the pot is gone. The popup's canClick gate is
 * shut during a payout or message, and the helpers wait on it. Parameterised tests cover pots that
 * are not full and each answer a video can give, and a last fixture repeats the payout on the
 * Chinese line.
 */
#include <gtest/gtest.h>

#include "support/PopupFixture.h"
#include "meta/savingpot/Tips_SavingPotExplainComponent.h"
#include "meta/savingpot/Tips_SavingPotView.h"

namespace lp {
namespace {

const std::string kPot = UIType::Tips_SavingPotView;
const std::string kExplain = UIType::UITips_SavingPotExplainView;
// Taps go by the panel's object name, while Shown, TextOf and Active take the view key and a path
// below the popup, so kPot and kPotRoot cannot stand in for each other.
const std::string kPotRoot = "UITips_SavingPot_Panel/Bg/";

class SavingPotTest : public test::PopupFixture {
 protected:
  Tips_SavingPotView* Pot() { return ui().GetView<Tips_SavingPotView>(kPot); }

  // Writes the bag directly, without a payment. Call it before OpenPot; a popup that is already
  // open needs OnFreshView afterwards, as the Chinese test does.
  void SetPot(int level, int gold, int overflow) {
    bag().SetSavePotLevel(level);
    bag().SetSavingPotGoldNum(gold);
    bag().SetSavingPotOverflowGoldNum(overflow);
  }
  // A customer at `seat` pays: the plate wobbles, then the pot and the coins.
  void Pay(int gold, int seat = 0) {
    // Goes through the counter's payment step instead of calling the bag, so the path from plate
    // to pot is tested too. It needs no tap and therefore also works while a popup is open.
    Counter()->OnEattingPutDownPlateTween(gold, seat);
    Seconds(2);
  }
  // Opens the pot from the counter's button (the explanation already seen).
  void OpenPot() {
    bag().SetUserHadOpenSavingPotView(true);
    ASSERT_TRUE(TapPath("UIMain_Panel/Right/Btn_SavingPot"));
    Seconds(0.7f);  // press effect and opening pop
    ASSERT_TRUE(Shown(kPot));
    ASSERT_TRUE(Pot()->canClick);
  }
  bool TapPot(const std::string& button) { return TapPath(kPotRoot + button); }
  // Waits for the coins of an emptying to land: the popup takes taps again or has closed.
  bool WaitForPayout() {
    // Both endings count: levels 1 and 2 leave the popup open with its gate open again, the third
    // emptying closes it. An open popup with a message on it does not count, so a refused video is
    // not taken for a payout.
    return RunUntil([this] { return !Shown(kPot) || (Pot()->canClick && !MessageShown()); }, 10);
  }
  std::string PotText() { return TextOf(kPot, "Bg/Pergess/txt_Progess"); }
  float PotFill() { return FillOf(kPot, "Bg/Pergess/Progess_Full"); }
  // Which pot picture and receive button show: the level the popup presents.
  int ShownLevel() {
    // Gives 0 when no picture shows and -1 when more than one does, so either case fails a
    // comparison with a real level. With pictures 1 and 2 both active, level goes from 1 to -1.
    int level = 0;
    for (int k = 1; k <= 3; ++k)
      if (Active(kPot, "Bg/SavingPot_Level/Img_Level" + std::to_string(k))) level = level ? -1 : k;
    return level;
  }
};

TEST_F(SavingPotTest, TheFirstOpenShowsTheExplanationAndContinueGoesOnToThePot) {
  ASSERT_FALSE(bag().UserHadOpenSavingPotView());
  ASSERT_TRUE(TapPath("UIMain_Panel/Right/Btn_SavingPot"));
  Seconds(0.7f);
  EXPECT_TRUE(Shown(kExplain));
  EXPECT_FALSE(Shown(kPot));
  // The flag is set by showing the explanation, before Continue is tapped.
  EXPECT_TRUE(bag().UserHadOpenSavingPotView());
  Shot("explain.png");

  ASSERT_TRUE(TapPath("UITips_SavingPotExplain_Panel/Bg/Btn_Continue"));
  ASSERT_TRUE(TapPath("UITips_SavingPotExplain_Panel/Bg/Btn_Continue"));  // a second tap changes nothing
  Seconds(0.7f);
  EXPECT_FALSE(Shown(kExplain));
  EXPECT_TRUE(Shown(kPot));
  EXPECT_EQ(ShownLevel(), 1);

  // Closing goes back to the counter; the next open goes straight to the pot.
  ASSERT_TRUE(TapPot("Btn_Close"));
  Seconds(0.8f);
  EXPECT_FALSE(Shown(kPot));
  EXPECT_TRUE(Shown(UIType::MainView));
  // The counter being shown is not enough; its gate must be open again before its button is
  // tapped.
  ASSERT_TRUE(RunUntil([this] { return Counter()->canClick; }, 3));
  ASSERT_TRUE(TapPath("UIMain_Panel/Right/Btn_SavingPot"));
  Seconds(0.7f);
  EXPECT_TRUE(Shown(kPot));
  EXPECT_FALSE(Shown(kExplain));
}

TEST_F(SavingPotTest, TheTipsButtonShowsTheExplanationInsteadOfThePot) {
  // OpenPot marks the explanation as seen, so it can appear below only because of the tips button.
  OpenPot();
  ASSERT_TRUE(TapPot("Btn_Tips"));
  Seconds(0.7f);
  EXPECT_TRUE(Shown(kExplain));
  EXPECT_FALSE(Shown(kPot));
}

TEST_F(SavingPotTest, APaymentOverflowsALevelOnePotAndEmptyingItPaysThirtyAndMovesTheOverflowIn) {
  Pay(25);
  EXPECT_EQ(bag().SavingPotGoldNum(), 10);
  EXPECT_EQ(bag().SavingPotOverflowGoldNum(), 15);
  // The text adds pot and overflow, 10 + 15, in front of the limit, so it can exceed the limit,
  // while the fill bar in the popup stops at 1.
  EXPECT_EQ(TextOf(UIType::MainView, "Right/Btn_SavingPot/txt_GoldNum"), "25/10");

  OpenPot();
  EXPECT_EQ(PotText(), "25/10");
  EXPECT_FLOAT_EQ(PotFill(), 1.0f);
  EXPECT_TRUE(Active(kPot, "Bg/Img_Full"));
  EXPECT_EQ(ShownLevel(), 1);
  EXPECT_TRUE(Active(kPot, "Bg/Btn_Receive"));
  EXPECT_FALSE(Active(kPot, "Bg/Btn_Receive_Video"));
  EXPECT_FALSE(Active(kPot, "CurrencyBg_Img"));
  Shot("pot_full.png");

  const int gold = bag().Gold();
  ASSERT_TRUE(TapPot("Btn_Receive"));
  ASSERT_TRUE(TapPot("Btn_Receive"));  // the gate is shut: one emptying only
  Seconds(1);
  EXPECT_TRUE(Active(kPot, "CurrencyBg_Img"));  // the gold display shows while the coins fly
  Shot("pot_paying.png");
  ASSERT_TRUE(WaitForPayout());
  EXPECT_EQ(bag().SavePotLevel(), 2);
  EXPECT_EQ(bag().SavingPotGoldNum(), 15);
  EXPECT_EQ(bag().SavingPotOverflowGoldNum(), 0);
  // The payout is the level's fixed 30, not the 10 that the pot held. The overflow of 15 fits
  // under the next limit of 30, so all of it moves in and the bar stands at 15 / 30 = 0.5.
  EXPECT_EQ(bag().Gold(), gold + 30);

  // The popup stays open on level 2.
  EXPECT_TRUE(Shown(kPot));
  EXPECT_EQ(ShownLevel(), 2);
  EXPECT_FALSE(Active(kPot, "Bg/Btn_Receive"));
  EXPECT_TRUE(Active(kPot, "Bg/Btn_Receive_Video"));
  EXPECT_FALSE(Active(kPot, "Bg/Img_Full"));
  EXPECT_FALSE(Active(kPot, "CurrencyBg_Img"));
  // Read while the display is hidden: its text must already agree with the bag.
  EXPECT_EQ(TextOf(kPot, "CurrencyBg_Img/Currency"), bag().GoldString());
  EXPECT_EQ(PotText(), "15/30");
  EXPECT_FLOAT_EQ(PotFill(), 0.5f);
}

TEST_F(SavingPotTest, VideoEmptyingsCarryTheOverflowAndTheThirdEndsThePotForGood) {
  // A full level 2 pot with 50 over: the text reads 80/30, and after the emptying the 50 fits
  // under level 3's limit of 100.
  SetPot(2, 30, 50);
  OpenPot();
  EXPECT_EQ(PotText(), "80/30");
  EXPECT_EQ(ShownLevel(), 2);
  Shot("pot_level2.png");
  int gold = bag().Gold();
  ASSERT_TRUE(TapPot("Btn_Receive_Video"));
  Seconds(0.5f);
  EXPECT_TRUE(game->host().videoShowing());
  ASSERT_TRUE(WaitForPayout());
  EXPECT_EQ(bag().SavePotLevel(), 3);
  EXPECT_EQ(bag().SavingPotGoldNum(), 50);
  EXPECT_EQ(bag().SavingPotOverflowGoldNum(), 0);
  EXPECT_EQ(bag().Gold(), gold + 100);
  EXPECT_EQ(PotText(), "50/100");
  EXPECT_EQ(ShownLevel(), 3);
  Shot("pot_level3.png");

  // Back at the counter, a payment fills level 3.
  ASSERT_TRUE(TapPot("Btn_Close"));
  Seconds(0.8f);
  ASSERT_TRUE(RunUntil([this] { return Counter()->canClick; }, 3));
  // 50 + 60 = 110 against a limit of 100 fills the pot and leaves 10 as overflow.
  Pay(60, 1);
  EXPECT_EQ(bag().SavingPotGoldNum(), 100);
  EXPECT_EQ(bag().SavingPotOverflowGoldNum(), 10);

  OpenPot();
  // Read again because the first payout has already raised the gold by 100.
  gold = bag().Gold();
  ASSERT_TRUE(TapPot("Btn_Receive_Video"));
  ASSERT_TRUE(WaitForPayout());
  EXPECT_EQ(bag().Gold(), gold + 1000);
  EXPECT_EQ(bag().SavePotLevel(), 4);
  EXPECT_FALSE(bag().ShowSavingPot());
  // The popup closes itself and the counter no longer offers the pot.
  Seconds(0.8f);
  EXPECT_FALSE(Shown(kPot));
  EXPECT_TRUE(Shown(UIType::MainView));
  ASSERT_TRUE(RunUntil([this] { return Counter()->canClick; }, 3));
  EXPECT_FALSE(Active(UIType::MainView, "Right/Btn_SavingPot"));

  // Payments add nothing to a pot that is gone.
  const int potGold = bag().SavingPotGoldNum(), overflow = bag().SavingPotOverflowGoldNum();
  // The amounts are compared with those read just before, not with fixed numbers: the point is
  // only that this payment changes neither.
  Pay(40, 2);
  EXPECT_EQ(bag().SavingPotGoldNum(), potGold);
  EXPECT_EQ(bag().SavingPotOverflowGoldNum(), overflow);
}

// The button goes with the level: level 1 has the plain receive button, levels 2 and 3 the video
// one.
struct NotFullCase {
  int level;
  const char* button;
};

class SavingPotNotFullTest : public SavingPotTest, public ::testing::WithParamInterface<NotFullCase> {};

TEST_P(SavingPotNotFullTest, ReceivingFromAPotThatIsNotFullOnlyShowsTheMessage) {
  const NotFullCase c = GetParam();
  const int limit = c.level == 1 ? 10 : c.level == 2 ? 30 : 100;
  // One short of the limit, so 9, 29 or 99: the closest a pot can come without being full.
  SetPot(c.level, limit - 1, 0);
  OpenPot();
  const int gold = bag().Gold();
  ASSERT_TRUE(TapPot(c.button));
  Seconds(0.5f);
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), LanguageComponent::GetMultilingual(Tips_SavingPotView::kNotFullText));
  EXPECT_FALSE(Pot()->canClick);
  // On levels 2 and 3 the tapped button is the video one, yet no video may start: a pot that is
  // not full is refused first.
  EXPECT_FALSE(game->host().videoShowing());
  ConfirmMessage();
  // The gate stays shut while the message is up and opens with its confirmation, without anything
  // paid or lost.
  EXPECT_TRUE(Pot()->canClick);
  EXPECT_EQ(bag().SavePotLevel(), c.level);
  EXPECT_EQ(bag().SavingPotGoldNum(), limit - 1);
  EXPECT_EQ(bag().Gold(), gold);
  // The buttons work again: a second try says the same.
  ASSERT_TRUE(TapPot(c.button));
  Seconds(0.5f);
  EXPECT_TRUE(MessageShown());
}

INSTANTIATE_TEST_SUITE_P(Levels, SavingPotNotFullTest,
                         ::testing::Values(NotFullCase{1, "Btn_Receive"}, NotFullCase{2, "Btn_Receive_Video"},
                                           NotFullCase{3, "Btn_Receive_Video"}));

struct VideoCase {
  const char* name;
  int level;
  bool ready, watch;
  int message;  // 0: paid
};

class SavingPotVideoTest : public SavingPotTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(SavingPotVideoTest, TheVideoAnswerDecidesThePayout) {
  const VideoCase c = GetParam();
  // Only levels 2 and 3 occur here, since level 1 is received without the video button.
  const int limit = c.level == 2 ? 30 : 100;
  SetPot(c.level, limit, 0);
  hostSettings().videoReady = c.ready;
  hostSettings().watchVideo = c.watch;
  // Keeps the video short, so that its answer arrives well within the 3 s wait below.
  hostSettings().videoSeconds = 0.2f;
  OpenPot();
  const int gold = bag().Gold();
  ASSERT_TRUE(TapPot("Btn_Receive_Video"));
  // Waits for whichever answer comes first: a message for a refusal, or a changed level for a
  // payout. Waiting for one alone would run to the time limit in the other cases.
  ASSERT_TRUE(RunUntil([this] { return MessageShown() || bag().SavePotLevel() != GetParam().level; }, 3));
  if (c.message) {
    ASSERT_TRUE(MessageShown());
    EXPECT_EQ(MessageText(), LanguageComponent::GetMultilingual(c.message));
    ConfirmMessage();
    EXPECT_TRUE(Pot()->canClick);
    EXPECT_EQ(bag().SavePotLevel(), c.level);
    // A refused video must leave the pot full, so that the player can try again without losing
    // anything.
    EXPECT_EQ(bag().SavingPotGoldNum(), limit);
    EXPECT_EQ(bag().Gold(), gold);
  } else {
    ASSERT_TRUE(WaitForPayout());
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(bag().SavePotLevel(), c.level + 1);
    EXPECT_EQ(bag().Gold(), gold + (c.level == 2 ? 100 : 1000));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, SavingPotVideoTest,
                         ::testing::Values(VideoCase{"NoVideoLevel2", 2, false, true, 10000},
                                           VideoCase{"NoVideoLevel3", 3, false, true, 10000},
                                           VideoCase{"ClosedEarlyLevel2", 2, true, false, 10072},
                                           VideoCase{"ClosedEarlyLevel3", 3, true, false, 10072},
                                           VideoCase{"WatchedLevel2", 2, true, true, 0},
                                           VideoCase{"WatchedLevel3", 3, true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavingPotTest, PotValuesPersistInAFreshGameOnTheSameDataFolder) {
  Pay(25);
  OpenPot();
  ASSERT_TRUE(TapPot("Btn_Receive"));
  ASSERT_TRUE(WaitForPayout());
  // The popup is still open here; the saved values below must be those left by the emptying.
  Pay(0);  // a payment of nothing changes nothing
  const int gold = bag().Gold();
  ASSERT_EQ(bag().SavePotLevel(), 2);

  Restart();
  EXPECT_EQ(bag().SavePotLevel(), 2);
  EXPECT_EQ(bag().SavingPotGoldNum(), 15);
  EXPECT_EQ(bag().SavingPotOverflowGoldNum(), 0);
  EXPECT_EQ(bag().Gold(), gold);
  // The seen flag has to survive as well, or the button below would lead to the explanation.
  EXPECT_TRUE(bag().UserHadOpenSavingPotView());
  ASSERT_TRUE(TapPath("UIMain_Panel/Right/Btn_SavingPot"));
  Seconds(0.7f);
  EXPECT_TRUE(Shown(kPot));  // not the explanation again
  EXPECT_EQ(PotText(), "15/30");
  EXPECT_EQ(ShownLevel(), 2);
}

// The Chinese line: level 1 asks for the "pig" interstitial video, closing asks for the "bank" interstitial.
class SavingPotChineseTest : public SavingPotTest {
 protected:
  std::string Line() const override { return "chinese"; }
};

TEST_F(SavingPotChineseTest, TheChineseLineShowsItsInterstitials) {
  // Exactly at the limit with no overflow, so the emptying leaves level 2 empty and the test can
  // fill it by hand.
  SetPot(1, 10, 0);
  OpenPot();
  ASSERT_TRUE(TapPot("Btn_Receive"));
  ASSERT_TRUE(WaitForPayout());
  EXPECT_EQ(HostCalls("showInterstitialVideoAd|pig"), 1);
  EXPECT_EQ(bag().SavePotLevel(), 2);

  // This line reports a close after every video, also after its reward: the
  // close of a paid video neither complains nor opens the buttons mid-flight.
  bag().SetSavingPotGoldNum(30);
  // The bag was changed while the popup was open, so the popup has to be told to read it again.
  Pot()->OnFreshView();
  const int gold = bag().Gold();
  ASSERT_TRUE(TapPot("Btn_Receive_Video"));
  ASSERT_TRUE(RunUntil([this] { return bag().SavePotLevel() == 3; }, 3));
  // Level 3 shows that the reward has arrived; this short wait lets the close report follow while
  // the coins are still flying, which is why the gate must still be shut.
  Seconds(0.2f);
  EXPECT_FALSE(MessageShown());
  EXPECT_FALSE(Pot()->canClick);
  ASSERT_TRUE(WaitForPayout());
  EXPECT_EQ(bag().Gold(), gold + 100);
  ASSERT_TRUE(TapPot("Btn_Close"));
  Seconds(0.8f);
  EXPECT_EQ(HostCalls("showInterstitial|bank"), 1);
  EXPECT_FALSE(Shown(kPot));
}

}  // namespace
}  // namespace lp
