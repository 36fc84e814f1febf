/*
 * Plays the shop's seven-day sign-in calendar through taps and checks the bag, the day cards, the
 * flying coins and the counter's button. What is due follows from two values in the bag, the last
 * day claimed and the time stamp of that claim, so tests set these or move the device clock and
 * then show the view again. After a claim the bag is paid first, while the coins and the
 * calendar's departure take longer, and the inRecveGold flag tells when the coins are done. The
 * last test holds back the time answers to show that their order cannot pay a day twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/prefs/Prefs.h"
#include "meta/GoldControlComponent.h"
#include "meta/shop/ShopFixture.h"
#include "shell/ItemPool.h"
#include "support/SlowTimeService.h"

namespace lp {
namespace {

class SignInTest : public test::ShopFixture {
 protected:
  int Gold() { return Bag()->Gold(); }
  GameObject* CurrencyGroup() { return ui().Get(UIType::ShoppingView)->Find("CurrencyBg_Img"); }
  std::string CurrencyText() { return Shop()->txt_Currency->text; }
  // Claims day `day` through its button and waits for the coins and the check.
  void ClaimAndSettle(int day) {
    ASSERT_TRUE(TapDay(day));
    // Both conditions are needed. Day 7 may unlock its dish without any coins, and then only the
    // calendar's departure tells that the claim is done.
    ASSERT_TRUE(RunUntil([this] { return !Shop()->inRecveGold && !CalendarShown(); }, 6));
  }
  // The bag as after claiming `lastDay` yesterday.
  void SignedYesterday(int lastDay) {
    Bag()->SetUserLastSignDay(lastDay);
    // The stamp is stored as text. A day's worth of seconds back falls on the previous local day,
    // so day lastDay + 1 is due at once.
    Bag()->SetUserLastSignTimerStamp(std::to_string(SystemTimeHelper::DeviceNow() - 86400));
  }
  // One playing system anywhere under the effect is enough.
  static bool Playing(GameObject* effect) {
    std::vector<ParticleSystem*> systems;
    effect->GetComponentsInChildren<ParticleSystem>(systems, true);
    for (auto* p : systems)
      if (p->isPlaying()) return true;
    return false;
  }
};

TEST_F(SignInTest, FirstStartOffersDayOneAndItsFifteenGoldFlyIn) {
  OpenShop();
  ASSERT_TRUE(CalendarShown());
  EXPECT_FALSE(CurrencyGroup()->activeSelf()) << "the gold counter shows only while gold comes in";
  for (int d = 1; d <= 7; ++d) {
    SCOPED_TRACE(d);
    SignItem* day = Day(d);
    EXPECT_EQ(day->ItemType(), d == 1 ? SignType::Achieve : SignType::NotAchieve);
    EXPECT_EQ(Active(day->btn_Sign), d == 1);
    EXPECT_EQ(Active(day->txt_Day_Normal), d != 1) << "later days show their number";
    EXPECT_EQ(Active(day->img_Select), d == 1);
    EXPECT_EQ(Active(day->img_Normal), d != 1);
    if (d < 7) {
      // Gold rises by 10 a day, from 15 on day 1 to 65 on day 6.
      EXPECT_EQ(day->ReceiveGoldNum, 15 + 10 * (d - 1));
      EXPECT_EQ(day->txt_GoldNum->text, "x" + std::to_string(15 + 10 * (d - 1)));
    } else {
      EXPECT_FALSE(Active(day->txt_GoldNum)) << "day 7 gives a dish, not gold";
      EXPECT_EQ(day->UnlockFoodData.Id, 7);
    }
  }
  EXPECT_EQ(Day(1)->txt_Recive->text, Msg(10054));
  EXPECT_TRUE(Playing(Calendar()->effect_SelectTips));
  EXPECT_TRUE(Playing(Calendar()->effect_DaySevenTips));
  // The highlight effect is placed on the card that is due, so equal positions show that it marks
  // day 1.
  EXPECT_EQ(Calendar()->effect_SelectTips->localPosition().xy(), Day(1)->gameObject()->localPosition().xy());

  // Read before the tap, as the bag and the counter's text part ways afterwards: the bag holds
  // before + 15 while the text still shows before.
  const int before = Gold();
  ASSERT_TRUE(TapDay(1));
  Seconds(0.35f);  // the press effect
  EXPECT_EQ(Gold(), before + 15) << "the bag is paid when the coins set off";
  EXPECT_TRUE(Shop()->inRecveGold);
  auto* flight = ui().Get(UIType::ShoppingView)->GetComponentInChildren<GoldControlComponent>();
  ASSERT_NE(flight, nullptr) << "the coins fly inside the shop";
  EXPECT_EQ(flight->goldNum, 15);
  EXPECT_TRUE(CurrencyGroup()->activeSelf());
  EXPECT_EQ(CurrencyText(), std::to_string(before)) << "the counter catches up when the coins land";
  EXPECT_EQ(Bag()->UserLastSignDay(), 1);
  EXPECT_EQ(Bag()->UserLastSignTimerStamp(), std::to_string(SystemTimeHelper::DeviceNow()));
  EXPECT_EQ(game->engine().prefs().GetInt("UserLastSignDay", 0), 1) << "saved at once";
  EXPECT_TRUE(Active(Day(1)->img_Signed));
  EXPECT_TRUE(Active(Day(1)->txt_Recived));
  EXPECT_FALSE(Active(Day(1)->btn_Sign));
  EXPECT_LT(Day(1)->img_Check->fillAmount, 1.0f) << "the check fills over a second";
  Seconds(0.3f);
  Shot("shop_claiming.png");
  EXPECT_TRUE(CalendarShown());
  ASSERT_TRUE(RunUntil([this] { return !Shop()->inRecveGold; }, 6));
  EXPECT_EQ(CurrencyText(), std::to_string(before + 15));
  EXPECT_FALSE(CurrencyGroup()->activeSelf());
  EXPECT_FALSE(CalendarShown()) << "one claim a day: the calendar goes away";
  EXPECT_EQ(Gold(), before + 15);
  // A claim asks for no interstitial on this line. On the Chinese line the same claim must lead to
  // exactly one call naming signin.
  for (const auto& call : game->host().calls()) EXPECT_EQ(call.find("signin"), std::string::npos) << "Google line";
}

TEST_F(SignInTest, TheCalendarStaysAwayTheSameDayAndReturnsAfterMidnight) {
  SignedYesterday(2);
  OpenShop();
  EXPECT_EQ(Day(3)->ItemType(), SignType::Achieve);
  EXPECT_EQ(Day(2)->ItemType(), SignType::Signed);
  // A day claimed earlier shows its check full at once; the slow fill belongs to a fresh claim.
  EXPECT_FLOAT_EQ(Day(2)->img_Check->fillAmount, 1);
  ClaimAndSettle(3);
  CloseShop();
  EXPECT_FALSE(ui().IsShown(UIType::ShoppingView));
  EXPECT_TRUE(ui().IsShown(UIType::MainView));

  OpenShop();
  EXPECT_FALSE(CalendarShown()) << "the same local day";
  // With the calendar gone and no free food on this line, there is nothing to scroll to.
  EXPECT_FALSE(Shop()->scrollRect->horizontal);
  CloseShop();

  // Only the clock moves while the same game runs on, so the next show has to work out the due day
  // afresh. Day 4 then offers 15 + 10 * 3 = 45 gold.
  ClockToDay(1);
  OpenShop();
  ASSERT_TRUE(CalendarShown());
  EXPECT_EQ(Day(4)->ItemType(), SignType::Achieve);
  EXPECT_EQ(Day(4)->ReceiveGoldNum, 45);
  EXPECT_TRUE(Shop()->scrollRect->horizontal);
}

// The -1 stands in for a price because the cases are built before any game is running to look it
// up; the test replaces it with Price(7).
struct DaySevenCase {
  bool dishUnlocked;
  int goldGained;  // -1: the dish's unlock price
};

class DaySevenTest : public SignInTest, public ::testing::WithParamInterface<DaySevenCase> {};

TEST_P(DaySevenTest, UnlocksDishSevenOrPaysItsPrice) {
  if (GetParam().dishUnlocked) Bag()->AddUserUnLockFoodId(7);
  SignedYesterday(6);
  OpenShop();
  ASSERT_EQ(Day(7)->ItemType(), SignType::Achieve);
  EXPECT_FALSE(Playing(Calendar()->effect_SelectTips)) << "day 7 has its own effect";
  EXPECT_TRUE(Playing(Calendar()->effect_DaySevenTips));
  const int before = Gold();
  ASSERT_TRUE(TapDay(7));
  Seconds(0.35f);
  const int expected = GetParam().goldGained < 0 ? Price(7) : GetParam().goldGained;
  EXPECT_EQ(Gold(), before + expected);
  // With the dish still locked the expected gold is 0, no coins fly and the flag stays clear.
  EXPECT_EQ(Shop()->inRecveGold, expected > 0);
  EXPECT_TRUE(Bag()->UserIsUnLockFoodId(7));
  ASSERT_TRUE(RunUntil([this] { return !Shop()->inRecveGold && !CalendarShown(); }, 6));
  EXPECT_EQ(Bag()->UserLastSignDay(), 7);
  CloseShop();
  // Three days later another claim would be due if the week started over.
  ClockToDay(3);
  OpenShop();
  EXPECT_FALSE(CalendarShown()) << "after day 7 the calendar never returns";
}

INSTANTIATE_TEST_SUITE_P(Both, DaySevenTest, ::testing::Values(DaySevenCase{false, 0}, DaySevenCase{true, -1}));

TEST_F(SignInTest, TheDaySevenEffectReplaysEveryEightSeconds) {
  OpenShop();
  auto* p = Calendar()->effect_DaySevenTips->GetComponent<ParticleSystem>();
  Seconds(4);
  EXPECT_FALSE(p->isPlaying()) << "one burst of two seconds";
  // The replay is due at eight seconds, and the wait covers seconds four to nine.
  RunUntil([&] { return p->isPlaying(); }, 5);
  EXPECT_TRUE(p->isPlaying());
  // A timer near zero shows that the count to the next replay has begun again.
  EXPECT_LT(Calendar()->timer, 0.1f);
}

// lastDay was claimed yesterday, with 0 for none. text is the message expected: 10049 for a day
// already claimed, 10041 for one not yet due.
struct RefusedCase {
  int lastDay;
  int tappedDay;
  int text;
};

class RefusedDayTest : public SignInTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDayTest, ALockedOrClaimedDaySaysWhy) {
  SignedYesterday(GetParam().lastDay);
  OpenShop();
  const int before = Gold();
  // A locked day shows one image and a claimed day the other. The second path is tried only when
  // the first finds nothing to tap, so one tap lands in each case.
  ASSERT_TRUE(TapPath(std::string(kCalendar) + "/" + std::to_string(GetParam().tappedDay) + "/Img_Normol") ||
              TapPath(std::string(kCalendar) + "/" + std::to_string(GetParam().tappedDay) + "/Img_Signed"));
  Frames(2);
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(PopupText(), Msg(GetParam().text));
  AnswerPopup(true);
  Shot("shop_signed_" + std::to_string(GetParam().lastDay) + ".png");
  EXPECT_EQ(Gold(), before);
  EXPECT_EQ(Bag()->UserLastSignDay(), GetParam().lastDay);
  // A refused tap must not use up the claim: day 3 stays open in the first three cases and day 1
  // in the last.
  EXPECT_EQ(Day(GetParam().lastDay + 1)->ItemType(), SignType::Achieve) << "today's day is still there";
}

INSTANTIATE_TEST_SUITE_P(Days, RefusedDayTest,
                         ::testing::Values(RefusedCase{2, 1, 10049}, RefusedCase{2, 2, 10049}, RefusedCase{2, 4, 10041},
                                           RefusedCase{0, 7, 10041}));

TEST_F(SignInTest, ClosingWhileTheCoinsFlyIsIgnored) {
  OpenShop();
  ASSERT_TRUE(TapDay(1));
  // Gets past the press effect, after which the coins are on their way and the flag is set.
  Seconds(0.35f);
  ASSERT_TRUE(Shop()->inRecveGold);
  // The tap finds the button, so the assertion holds even though the shop ignores it. The check
  // that the shop is still shown comes after the time a close would take.
  ASSERT_TRUE(TapPath(std::string(kShop) + "/Btn_Close"));
  Seconds(0.8f);
  EXPECT_TRUE(ui().IsShown(UIType::ShoppingView));
  ASSERT_TRUE(RunUntil([this] { return !Shop()->inRecveGold; }, 6));
  CloseShop();
  EXPECT_FALSE(ui().IsShown(UIType::ShoppingView));
  EXPECT_TRUE(ui().IsShown(UIType::MainView));
  EXPECT_FLOAT_EQ(ui().Get(UIType::ShoppingView)->localScale().x, 1) << "the close shrink is undone";
}

TEST_F(SignInTest, ASecondTapDuringThePressEffectPaysOnce) {
  OpenShop();
  const int before = Gold();
  ASSERT_TRUE(TapDay(1));
  // Hits another part of the same card while the first tap's effect is still running.
  ASSERT_TRUE(TapPath(std::string(kCalendar) + "/1/Img_Select"));
  ASSERT_TRUE(RunUntil([this] { return !Shop()->inRecveGold && !CalendarShown(); }, 6));
  EXPECT_EQ(Gold(), before + 15);
  // Nor may the second tap be taken for one on a claimed day, which would bring up a message.
  EXPECT_FALSE(PopupShown());
}

// One claim per local day for a week: 15, 25 ... 65 gold, then dish 7.
TEST_F(SignInTest, AWeekOfClaimsPaysEachDayOnceAndEndsWithDishSeven) {
  for (int d = 1; d <= 7; ++d) {
    SCOPED_TRACE(d);
    // Day 1 is claimed today and each pass moves the clock one local day on, so the claims fall on
    // seven days in a row.
    ClockToDay(d - 1);
    OpenShop();
    ASSERT_TRUE(CalendarShown());
    ASSERT_EQ(Day(d)->ItemType(), SignType::Achieve);
    const int before = Gold();
    ClaimAndSettle(d);
    // The same amounts as on the cards: 5 + 10 * 1 = 15 on day 1 and 5 + 10 * 6 = 65 on day 6. Day
    // 7 gives its dish and no gold.
    EXPECT_EQ(Gold() - before, d < 7 ? 5 + 10 * d : 0);
    EXPECT_EQ(Bag()->UserLastSignDay(), d);
    CloseShop();
    OpenShop();
    EXPECT_FALSE(CalendarShown()) << "a second claim the same day is not offered";
    const int after = Gold();
    // TapDay returns false when the card is not there, so here a missed tap is the expected
    // result.
    EXPECT_FALSE(TapDay(d)) << "no day card to tap";
    Seconds(0.5f);
    EXPECT_EQ(Gold(), after);
    EXPECT_EQ(Bag()->UserLastSignDay(), d);
    CloseShop();
  }
  EXPECT_TRUE(Bag()->UserIsUnLockFoodId(7));
}

TEST_F(SignInTest, TheGoogleLineShowsNoFreeFoodAndAnEmptyShopSaysComeBack) {
  SignedYesterday(1);
  // Replaces yesterday's stamp with the present time, so that today counts as claimed. With the
  // calendar and the free food both away, the shop is empty.
  Bag()->SetUserLastSignTimerStamp(std::to_string(SystemTimeHelper::DeviceNow()));
  OpenShop();
  EXPECT_FALSE(CalendarShown());
  EXPECT_FALSE(Shop()->shoppingFreeFoodComponent->gameObject()->activeSelf());
  GameObject* empty = ui().Get(UIType::ShoppingView)->Find("Scroll_Panel/Viewport/Empty_Tips");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->activeSelf());
  EXPECT_EQ(empty->Find("txt_Empty")->GetComponent<Text>()->text, Msg(10090));
  Shot("shop_empty.png");
  // Once the whole week is claimed the empty shop says so.
  CloseShop();
  // The stamp still says today, so the last day alone changes the message.
  Bag()->SetUserLastSignDay(7);
  OpenShop();
  EXPECT_TRUE(empty->activeSelf());
  EXPECT_EQ(empty->Find("txt_Empty")->GetComponent<Text>()->text, Msg(10091));
}

// The counter's sign-in button calls for attention while a day can be
// claimed, and rests once the whole week is claimed.
TEST_F(SignInTest, TheSignInButtonBreathesWhileADayIsDueAndRestsAfterTheWeek) {
  struct Case { int lastDay; bool due; };
  for (Case c : {Case{0, true}, Case{6, true}, Case{7, false}}) {
    SCOPED_TRACE(c.lastDay);
    // For 0 the bag is left as a new game has it, without a stamp from yesterday.
    if (c.lastDay > 0) SignedYesterday(c.lastDay);
    OpenCounter();
    GameObject* button = Counter()->Btn("SignTips_Btn");
    GameObject* icon = button->Find("Img_Icon");
    EXPECT_EQ(button->activeSelf(), c.due);
    float largest = 0;
    // Keeps the largest scale seen over one second, since a single read could catch a breathing
    // icon at its resting size.
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      largest = std::max(largest, icon->localScale().x);
    }
    EXPECT_EQ(largest > 1.05f, c.due) << "breathing";
    ASSERT_TRUE(TapPath("UIMain_Panel/Right/Shopping_Btn"));
    Seconds(0.5f);
    EXPECT_EQ(CalendarShown(), c.due);
    CloseShop();
  }
}

// A stamp ahead of the clock (a clock set back, a damaged value) counts as a
// claim just now: today is claimed, tomorrow the next day is due.
TEST_F(SignInTest, AStampInTheFutureCountsAsNow) {
  // Noon today is clear of midnight, so the later step to day 1 changes the local date exactly
  // once.
  ClockToDay(0);
  Bag()->SetUserLastSignDay(2);
  Bag()->SetUserLastSignTimerStamp(std::to_string(SystemTimeHelper::DeviceNow() + 30 * 86400));
  // Showing the counter is enough to correct the stamp; the shop need not be opened.
  OpenCounter();
  EXPECT_FALSE(Counter()->Btn("SignTips_Btn")->activeSelf()) << "today counts as claimed";
  EXPECT_EQ(Bag()->UserLastSignTimerStamp(), std::to_string(SystemTimeHelper::DeviceNow()));
  EXPECT_EQ(game->engine().prefs().GetString("UserLastSignTimerStamp", ""),
            std::to_string(SystemTimeHelper::DeviceNow())) << "and is stored so";
  // Had the stamp stayed 30 days ahead, the next day could not be due yet. Corrected to today, it
  // makes day 3 claimable tomorrow.
  ClockToDay(1);
  OpenCounter();
  EXPECT_TRUE(Counter()->Btn("SignTips_Btn")->activeSelf()) << "the next day is due";
  OpenShop();
  ASSERT_TRUE(CalendarShown());
  EXPECT_EQ(Day(3)->ItemType(), SignType::Achieve);
}

using SlowSignInTest = test::WithSlowTime<SignInTest>;

// The shop shown again keeps the earlier calendar up until its own check is
// answered; a claim in that gap is the day's one claim, whichever answer
// comes first.
TEST_F(SlowSignInTest, ADayIsPaidOnceWhateverTheOrderOfTheTimeAnswers) {
  ui().ShowByKey(UIType::MainView);
  Frames(1);
  ASSERT_TRUE(AnswerUntil([this] { return Counter()->canClick && !ui().IsShown(UIType::LoadingView); }, 8));
  ASSERT_TRUE(TapPath("UIMain_Panel/Right/Shopping_Btn"));
  ASSERT_TRUE(AnswerUntil([this] { return CalendarShown() && Day(1)->ItemType() == SignType::Achieve; }, 3));
  CloseShop();
  ASSERT_TRUE(AnswerUntil([this] { return Counter()->canClick && AllAnswered(); }, 3));
  ASSERT_TRUE(TapPath("UIMain_Panel/Right/Shopping_Btn"));
  Seconds(0.5f);
  ASSERT_TRUE(ui().IsShown(UIType::ShoppingView));
  WaitForRequests(1);
  // Counts the requests held before the claim, so that waiting for one more below means the
  // claim's own has come in.
  const int asked = time.waiting();  // the shop's own check, still waiting
  ASSERT_TRUE(CalendarShown()) << "the earlier calendar is still up";
  const int before = Gold();
  ASSERT_TRUE(TapDay(1));
  Seconds(0.4f);
  // The gold arrives while the time answers are still held back, so paying does not wait for them.
  EXPECT_EQ(Gold(), before + 15);
  WaitForRequests(asked + 1);  // the claim asks for the time as well
  AnswerOldest(asked);         // the show's check first, the claim's time still out
  Seconds(0.2f);
  // The result is not checked, as the card may or may not be there at this point. What matters is
  // that the gold total below includes one payment.
  TapDay(1);
  Seconds(0.4f);
  // The claim's own time answer comes last, after the show's check has been dealt with.
  AnswerOldest(1);
  ASSERT_TRUE(AnswerUntil([this] { return !Shop()->inRecveGold && !CalendarShown(); }, 6));
  TapDay(1);
  ASSERT_TRUE(AnswerUntil([this] { return !Shop()->inRecveGold; }, 6));
  EXPECT_EQ(Gold(), before + 15) << "one claim a day";
  EXPECT_EQ(Bag()->UserLastSignDay(), 1);
  CloseShop();
  ASSERT_TRUE(AnswerUntil([this] { return Counter()->canClick; }, 3));
  ASSERT_TRUE(TapPath("UIMain_Panel/Right/Shopping_Btn"));
  // Waits for the answers too, since the calendar's state means nothing until this show's check
  // has been answered.
  ASSERT_TRUE(AnswerUntil([this] { return ui().IsShown(UIType::ShoppingView) && AllAnswered(); }, 3));
  Seconds(0.2f);
  EXPECT_FALSE(CalendarShown()) << "the same local day";
}

}  // namespace
}  // namespace lp
