/*
 * Drives the free-food cards of a headless game through taps, then checks the card on screen, the
 * record behind it and the calls that reached the host. Tests usually edit records first, because
 * opening the popup or the shop fills the cards from them; a tap and a wait then let the video or
 * the claim finish. A card's showAds flag marks a request still under way, and the waits for a
 * video rest on it. The later tests hold back the time answers or make the host refuse calls, to
 * show that a card still counts a video once and stays usable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "meta/GoldControlComponent.h"
#include "platform/HostBridge.h"
#include "meta/shop/ShopFixture.h"
#include "restaurant/MenuViewComponent.h"
#include "support/SlowTimeService.h"

namespace lp {
namespace {

class FreeFoodTest : public test::ShopFixture {
 protected:
  // MakeOptions reads this through the virtual call. The shop hides its free-food section on the
  // default line, so the tests that reach the cards through the shop depend on it.
  bool ChineseLine() const override { return true; }
  void SetUp() override {
    ShopFixture::SetUp();
    // Host() goes through the running game, so this has to follow the base SetUp. The short video
    // ends well inside the five seconds that SettleVideo allows.
    Host().videoSeconds = 0.2f;
  }
  // The counter's free-food button opens the popup and fills it.
  void OpenPopup() {
    OpenCounter();
    // A failed ASSERT returns from this helper only. The test is marked as failed, but the caller
    // carries on with its next line.
    ASSERT_TRUE(TapPath("UIMain_Panel/Right/Btn_FreeFood"));
    Seconds(0.8f);  // the button's press effect and the popup's open effect
    ASSERT_TRUE(ui().IsShown(UIType::UITips_FreeFoodView));
  }
  FreeFoodItem* Card(int dish) { return Popup()->Item(dish); }
  // The dish must have a record, as the pointer is dereferenced at once. The result refers to the
  // bag's own record, so a write before opening shows on the card: Count = 2 on dish 9 gives
  // "2/6".
  FreeFoodItemInfo& Record(int dish) { return *Bag()->FreeFoodInfo(dish); }
  // Searches the name-to-id table by id and puts the name found under the popup's card folder. An
  // id without a card gives an empty path. The shop's cards sit under kShopCards and are not
  // reached this way.
  std::string CardPath(int dish) {
    for (auto& [name, id] : Shopping_FreeFoodComponent::CardFoodIds())
      if (id == dish) return std::string(kPopupCards) + "/" + name;
    return "";
  }
  bool TapVideo(int dish) { return TapPath(CardPath(dish) + "/Btn_FoodItem_Video"); }
  bool TapClaim(int dish) { return TapPath(CardPath(dish) + "/Btn_FoodItem_CanRecive"); }
  // rfind from position 0 can match only at the start, so this counts the logged calls that begin
  // with the prefix, whatever arguments follow.
  int HostCalls(const std::string& prefix) {
    auto& calls = game->host().calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }
  // Waits until the card's video request has been answered.
  void SettleVideo(int dish) { ASSERT_TRUE(RunUntil([&] { return !Card(dish)->showAds; }, 5)); }
  std::string TimerText(int dish) { return Card(dish)->txt_Timer->text; }
};

TEST_F(FreeFoodTest, FreshRecordsOfferAVideoWithTheirProgress) {
  OpenPopup();
  // The second number is how many videos the dish needs. Other tests rely on these: Count = 8
  // makes dish 10 claimable and Count = 12 does so for dish 16.
  const std::pair<int, const char*> expected[] = {{5, "0/4"}, {10, "0/8"}, {9, "0/6"}, {16, "0/12"}};
  for (auto [dish, progress] : expected) {
    SCOPED_TRACE(dish);
    FreeFoodItem* card = Card(dish);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->state, FreeItemState::CanPlayerVideo);
    EXPECT_EQ(card->txt_VedeoInfo->text, progress);
    EXPECT_TRUE(Active(card->btn_Video));
    EXPECT_FALSE(card->trans_Timer->activeSelf());
    EXPECT_FALSE(Active(card->btn_CanRecive));
    EXPECT_FALSE(Active(card->tran_HadRecive));
    // A stamp of 0 goes with no video watched yet, so no rest is running.
    EXPECT_EQ(Record(dish).LastReciveTimer, 0);
  }
}

TEST_F(FreeFoodTest, AWatchedVideoCountsAndStartsAThreeMinuteCountdown) {
  OpenPopup();
  ASSERT_TRUE(TapVideo(5));
  SettleVideo(5);
  EXPECT_EQ(Record(5).Count, 1);
  EXPECT_EQ(Record(5).LastReciveTimer, SystemTimeHelper::DeviceNow());
  ASSERT_EQ(Card(5)->state, FreeItemState::DownTimer);
  EXPECT_TRUE(Card(5)->trans_Timer->activeSelf());
  EXPECT_FALSE(Active(Card(5)->btn_Video));
  const std::string first = TimerText(5);
  // A second may pass between the stamp and this read, so both texts are accepted. The text
  // expected at the end follows from the one seen here.
  EXPECT_TRUE(first == "3:00" || first == "2:59") << first;
  // Once a second (a tick takes 61 frames of 1/60 s: the second is reached from below).
  std::string last = first;
  int changes = 0;
  // Five ticks of 61 frames make 305, plus one frame. Reading the text after each frame counts the
  // steps themselves, so a countdown that skipped a second would give fewer than five changes.
  for (int i = 0; i < 5 * 61 + 1; ++i) {
    Frames(1);
    if (TimerText(5) != last) ++changes, last = TimerText(5);
  }
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(last, first == "3:00" ? "2:55" : "2:54");
  EXPECT_EQ(Card(10)->state, FreeItemState::CanPlayerVideo) << "each dish has its own cool-down";
}

TEST_F(FreeFoodTest, TheCountdownEndsInAnotherVideo) {
  Record(9).Count = 2;
  // The rest lasts 180 seconds, so a stamp 178 seconds old leaves 2. It is set before the popup
  // opens, as the time left is worked out from it then.
  Record(9).LastReciveTimer = SystemTimeHelper::DeviceNow() - 178;  // two seconds left
  OpenPopup();
  ASSERT_EQ(Card(9)->state, FreeItemState::DownTimer);
  EXPECT_EQ(TimerText(9), "0:02");
  // Leaves more than a second beyond the two that remain, since each tick takes slightly longer
  // than a second.
  Seconds(3.2f);
  EXPECT_EQ(Card(9)->state, FreeItemState::CanPlayerVideo);
  EXPECT_EQ(Card(9)->txt_VedeoInfo->text, "2/6");
}

TEST_F(FreeFoodTest, TheLastVideoMakesTheDishClaimableAtOnce) {
  // One short of the four that dish 5 needs. The stamp stays 0, so the card opens on a video and
  // not on a rest.
  Record(5).Count = 3;
  OpenPopup();
  ASSERT_TRUE(TapVideo(5));
  SettleVideo(5);
  EXPECT_EQ(Record(5).Count, 4);
  EXPECT_EQ(Card(5)->state, FreeItemState::CanRecive) << "no cool-down after the last video";
  EXPECT_TRUE(Active(Card(5)->btn_CanRecive));
}

// unlockedBefore sets the scene and paysPrice is the expected result. A locked dish is unlocked
// and pays nothing, while one already unlocked pays its price.
struct ClaimCase {
  bool unlockedBefore;
  bool paysPrice;
};

class FreeFoodClaimTest : public FreeFoodTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(FreeFoodClaimTest, AClaimUnlocksTheDishOrPaysItsPrice) {
  if (GetParam().unlockedBefore) Bag()->AddUserUnLockFoodId(10);
  Record(10).Count = 8;
  OpenPopup();
  ASSERT_EQ(Card(10)->state, FreeItemState::CanRecive);
  const int before = Bag()->Gold();
  ASSERT_TRUE(TapClaim(10));
  ASSERT_TRUE(TapClaim(10)) << "a second tap during the press effect";
  Seconds(0.4f);
  EXPECT_EQ(Bag()->Gold(), before + (GetParam().paysPrice ? Price(10) : 0)) << "paid once, or not at all";
  EXPECT_TRUE(Bag()->UserIsUnLockFoodId(10));
  EXPECT_EQ(Card(10)->state, FreeItemState::HadRecive);
  EXPECT_TRUE(Active(Card(10)->tran_HadRecive));
  Shot("popup_claimed.png");
  EXPECT_TRUE(Record(10).HadRecive);
  EXPECT_EQ(game->engine().prefs().GetString("10"), GetParam().unlockedBefore ? "10,8,8,True,0" : "10,8,8,True,0");
  GameObject* counter = ui().Get(UIType::UITips_FreeFoodView)->Find("CurrencyBg_Img");
  EXPECT_EQ(counter->activeSelf(), GetParam().paysPrice) << "the gold counter shows only for gold";
  if (GetParam().paysPrice) {
    // The bag was paid earlier, but the counter's text lags behind it, so the text is read only
    // once the counter has hidden itself again.
    ASSERT_TRUE(RunUntil([&] { return !counter->activeSelf(); }, 6));
    EXPECT_EQ(Popup()->txt_Currency->text, std::to_string(before + Price(10)));
  }
}

INSTANTIATE_TEST_SUITE_P(Both, FreeFoodClaimTest, ::testing::Values(ClaimCase{false, false}, ClaimCase{true, true}));

TEST_F(FreeFoodTest, ASecondTapWhileTheVideoRunsIsIgnored) {
  // Long enough to be still running at the half-second check below; the 0.2 seconds from SetUp
  // could be over by then.
  Host().videoSeconds = 1;
  OpenPopup();
  ASSERT_TRUE(TapVideo(5));
  ASSERT_TRUE(TapVideo(5));
  Seconds(0.5f);
  EXPECT_TRUE(Card(5)->showAds);
  ASSERT_TRUE(TapVideo(5) || true);  // the sponsor card may cover the button now
  SettleVideo(5);
  // A request has two steps, the had_Ads_Video question and the showVideo call. Both are counted,
  // since an extra tap must start neither.
  EXPECT_EQ(HostCalls("showVideo|freeFood"), 1);
  EXPECT_EQ(HostCalls("had_Ads_Video|freeFood"), 1);
  EXPECT_EQ(Record(5).Count, 1);
}

// text is a message code: 10000 when no video is ready, 10072 when one was shown but not watched
// to its end.
struct VideoFailure {
  bool ready;
  bool watched;
  int text;
};

class FreeFoodVideoFailureTest : public FreeFoodTest, public ::testing::WithParamInterface<VideoFailure> {};

TEST_P(FreeFoodVideoFailureTest, NoRewardAndAMessage) {
  Host().videoReady = GetParam().ready;
  Host().watchVideo = GetParam().watched;
  OpenPopup();
  ASSERT_TRUE(TapVideo(16));
  SettleVideo(16);
  Frames(2);
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(PopupText(), Msg(GetParam().text));
  EXPECT_EQ(Record(16).Count, 0);
  // A failure starts no rest, so the retry below can follow as soon as the message is answered.
  EXPECT_EQ(Card(16)->state, FreeItemState::CanPlayerVideo);
  AnswerPopup(true);
  // The card can be tried again.
  Host().videoReady = true;
  Host().watchVideo = true;
  ASSERT_TRUE(TapVideo(16));
  SettleVideo(16);
  EXPECT_EQ(Record(16).Count, 1);
}

// The first case leaves watched true, so that the missing video alone causes the failure.
INSTANTIATE_TEST_SUITE_P(Cases, FreeFoodVideoFailureTest,
                         ::testing::Values(VideoFailure{false, true, 10000}, VideoFailure{true, false, 10072}));

TEST_F(FreeFoodTest, RecordsAreSavedAndReadBackByTheNextGame) {
  Record(9).Count = 5;
  // A stamp far in the past: its rest is long over, so dish 9 must offer a video after the
  // restart, while dish 5 is still resting.
  Record(9).LastReciveTimer = 1000;
  Record(16).HadRecive = true;
  // Writing through Record changes the bag in memory, and these calls store dishes 9 and 16.
  // Watching the video stores dish 5. Nothing stores dish 10, so its key must be missing.
  Bag()->SaveFreeFoodItem(9);
  Bag()->SaveFreeFoodItem(16);
  OpenPopup();
  ASSERT_TRUE(TapVideo(5));
  SettleVideo(5);
  const int64_t watched = Record(5).LastReciveTimer;
  auto& prefs = game->engine().prefs();
  // The key is the dish id, and the value holds id, count, videos needed, claimed flag and stamp,
  // in that order.
  EXPECT_EQ(prefs.GetString("5"), "5,1,4,False," + std::to_string(watched));
  EXPECT_EQ(prefs.GetString("9"), "9,5,6,False,1000");
  EXPECT_EQ(prefs.GetString("16"), "16,0,12,True,0");
  EXPECT_FALSE(prefs.HasKey("10")) << "an untouched record is not written";

  // The old game goes before the new one is built, as both use the same static instances and data
  // folder. The prefs reference taken above must not be used after this.
  game.reset();
  app::Options o = MakeOptions();
  o.dataDir = dataDir;
  game = std::make_unique<app::GameApp>(o);
  ASSERT_TRUE(game->Start());
  Seconds(1.5f);
  EXPECT_EQ(Record(5).Count, 1);
  EXPECT_EQ(Record(5).LastReciveTimer, watched);
  EXPECT_EQ(Record(9).Count, 5);
  EXPECT_EQ(Record(9).LastReciveTimer, 1000);
  EXPECT_TRUE(Record(16).HadRecive);
  EXPECT_EQ(Record(10).Count, 0);
  OpenPopup();
  EXPECT_EQ(Card(5)->state, FreeItemState::DownTimer) << "the cool-down survives a restart";
  EXPECT_EQ(Card(9)->state, FreeItemState::CanPlayerVideo);
  EXPECT_EQ(Card(16)->state, FreeItemState::HadRecive);
}

TEST_F(FreeFoodTest, ClosingReturnsToWhereThePopupWasOpened) {
  OpenPopup();
  // Cuts the last part, "/Info", off the card folder's path, because the close button is its
  // sibling: UITips_FreeFood_Panel/FreeFoodItems/Btn_Close.
  ASSERT_TRUE(TapPath(std::string(kPopupCards).substr(0, std::string(kPopupCards).rfind('/')) + "/Btn_Close"));
  Seconds(0.8f);
  EXPECT_FALSE(ui().IsShown(UIType::UITips_FreeFoodView));
  EXPECT_TRUE(ui().IsShown(UIType::MainView));

  // From the menu: a locked free dish opens it, and the menu comes back refreshed.
  ui().ShowByKey(UIType::MenuView);
  ui().GetView<MenuViewComponent>(UIType::MenuView)->SetData(nullptr, 0);
  ui().ShowByKey(UIType::UITips_FreeFoodView);
  // The argument is false when the popup is opened from the menu; closing then leads back there
  // and not to the counter.
  Popup()->SetData(false);
  Seconds(0.5f);
  Bag()->AddUserUnLockFoodId(5);  // as a claim would
  ASSERT_TRUE(TapPath("UITips_FreeFood_Panel/FreeFoodItems/Btn_Close"));
  Seconds(0.8f);
  EXPECT_FALSE(ui().IsShown(UIType::UITips_FreeFoodView));
  EXPECT_TRUE(ui().IsShown(UIType::MenuView));
}

TEST_F(FreeFoodTest, TheChineseLineAsksForInterstitialsAfterTheClaimAndOnLeaving) {
  OpenShop();
  ASSERT_TRUE(TapDay(1));
  Seconds(0.8f);
  EXPECT_EQ(HostCalls("showInterstitial|signin"), 0) << "not before the check has filled";
  ASSERT_TRUE(RunUntil([this] { return !CalendarShown(); }, 3));
  EXPECT_EQ(HostCalls("showInterstitial|signin"), 1);
  EXPECT_TRUE(Shop()->shoppingFreeFoodComponent->gameObject()->activeInHierarchy()) << "free food stays";
  // Closing is ignored while coins fly, so without this wait CloseShop would leave the shop open
  // and its request would not come.
  ASSERT_TRUE(RunUntil([this] { return !Shop()->inRecveGold; }, 6));
  EXPECT_EQ(HostCalls("showInterstitial|shop"), 0);
  CloseShop();
  EXPECT_EQ(HostCalls("showInterstitial|shop"), 1);
}

// The shop's free-food section: the same cards, paying into the shop.
TEST_F(FreeFoodTest, TheShopShowsTheCardsAndAClaimFliesIntoTheShop) {
  // An unlocked dish pays gold when claimed, which gives the test coins to follow.
  Bag()->AddUserUnLockFoodId(16);
  Record(16).Count = 12;
  OpenShop();
  auto* section = Shop()->shoppingFreeFoodComponent;
  ASSERT_TRUE(section->gameObject()->activeInHierarchy());
  ASSERT_TRUE(CalendarShown());
  EXPECT_TRUE(Shop()->scrollRect->horizontal);
  EXPECT_EQ(section->Item(5)->state, FreeItemState::CanPlayerVideo);
  EXPECT_EQ(section->Item(16)->state, FreeItemState::CanRecive);
  // The section sits to the right of the calendar: swipe the strip to reach it.
  auto& ev = game->engine().events();
  ev.PointerDown({1300, 400});
  Frames(1);
  // Ten moves of 110 take the pointer from x = 1300 to 200, where it is released. One frame passes
  // after each, so the strip is dragged in steps.
  for (int i = 1; i <= 10; ++i) {
    ev.PointerMove({1300.f - 110 * i, 400});
    Frames(1);
  }
  ev.PointerUp({200, 400});
  Seconds(0.5f);
  const int before = Bag()->Gold();
  Shot("shop_freefood.png");
  ASSERT_TRUE(TapPath(std::string(kShopCards) + "/PiSha/Btn_FoodItem_CanRecive"));
  Seconds(0.4f);
  Seconds(0.5f);
  Shot("shop_freefood_gold.png");
  EXPECT_EQ(Bag()->Gold(), before + Price(16));
  EXPECT_TRUE(Shop()->inRecveGold);
  ASSERT_TRUE(RunUntil([this] { return !Shop()->inRecveGold; }, 6));
  EXPECT_EQ(Shop()->txt_Currency->text, std::to_string(before + Price(16)));
}

// A record stamped 30 days ahead counts as a video just now: three minutes' rest.
TEST_F(FreeFoodTest, AVideoStampInTheFutureCountsAsNow) {
  Record(10).Count = 1;
  Record(10).LastReciveTimer = SystemTimeHelper::DeviceNow() + 30 * 86400;
  OpenPopup();
  ASSERT_EQ(Card(10)->state, FreeItemState::DownTimer);
  EXPECT_EQ(TimerText(10), "3:00");
  // The stored stamp itself is pulled back to now, so the full 180 seconds show. Taken as it
  // stood, it would have left 30 days and three minutes.
  EXPECT_EQ(Record(10).LastReciveTimer, SystemTimeHelper::DeviceNow());
  EXPECT_EQ(Record(10).Count, 1);
}

using SlowFreeFoodTest = test::WithSlowTime<FreeFoodTest>;

// The shop shown again refills its cards when its late time answer comes; a
// video started on a card before that still counts when it ends.
TEST_F(SlowFreeFoodTest, AStartedVideoCountsWhateverRefillsItsCard) {
  Host().videoSeconds = 1;
  Bag()->UserSign(1, std::to_string(SystemTimeHelper::DeviceNow()));  // today is claimed: the cards lead the strip
  ui().ShowByKey(UIType::MainView);
  Frames(1);
  // These are OpenCounter's steps with AnswerUntil in place of RunUntil, since the time answers
  // are held back here until the test gives them out.
  ASSERT_TRUE(AnswerUntil([this] { return Counter()->canClick && !ui().IsShown(UIType::LoadingView); }, 8));
  ASSERT_TRUE(TapPath("UIMain_Panel/Right/Shopping_Btn"));
  auto shown = [this] { return Shop() && Shop()->shoppingFreeFoodComponent->gameObject()->activeInHierarchy(); };
  ASSERT_TRUE(AnswerUntil([&] { return shown() && AllAnswered(); }, 3));
  auto* section = Shop()->shoppingFreeFoodComponent;
  ASSERT_FALSE(CalendarShown());
  // The second show is the one that matters: the cards filled by the first are still up while its
  // own time check waits for an answer.
  CloseShop();
  ASSERT_TRUE(AnswerUntil([this] { return Counter()->canClick && AllAnswered(); }, 3));
  ASSERT_TRUE(TapPath("UIMain_Panel/Right/Shopping_Btn"));
  Seconds(0.5f);
  WaitForRequests(1);  // the shop's check, answered below
  ASSERT_EQ(section->Item(5)->state, FreeItemState::CanPlayerVideo);
  ASSERT_TRUE(TapPath(std::string(kShopCards) + "/ChaoFan/Btn_FoodItem_Video"));
  ASSERT_TRUE(RunUntil([this] { return game->host().videoShowing(); }, 1));
  AnswerOldest(1);  // the cards refill while the video plays
  // Had the video ended already, the refill would not have fallen inside it and the test would
  // prove nothing.
  ASSERT_TRUE(game->host().videoShowing());
  ASSERT_TRUE(AnswerUntil([&] { return !game->host().videoShowing() && section->Item(5)->state == FreeItemState::DownTimer; }, 4));
  EXPECT_EQ(Record(5).Count, 1);
  EXPECT_EQ(section->Item(5)->txt_Timer->text, "3:00");
}

// A host that cannot take some calls: as a host activity does that lacks the
// method or raises an error in it. Other calls go to the desktop host. It is
// the bridge while it lives.
class RefusingHost : public HostBridge {
 public:
  // Takes over as the current bridge at once. The real host is held by reference and put back by
  // the destructor, so it must outlive this object.
  RefusingHost(HostBridge& real, std::vector<std::string> refused) : real_(real), refused_(std::move(refused)) {
    HostBridge::SetCurrent(this);
  }
  ~RefusingHost() override { HostBridge::SetCurrent(&real_); }
  bool Call(const std::string& method, const std::vector<HostArg>& args) override {
    if (std::find(refused_.begin(), refused_.end(), method) == refused_.end()) return real_.Call(method, args);
    refusedCalls.push_back(method);
    return false;
  }
  // Passed on without a look at refused_: the list applies to Call alone.
  bool CallBool(const std::string& method, const std::vector<HostArg>& args) override {
    return real_.CallBool(method, args);
  }
  std::vector<std::string> refusedCalls;

 private:
  HostBridge& real_;
  std::vector<std::string> refused_;
};

// A video request the host could not take is answered at once, as no video or
// a video closed early, and the card can be tried again.
TEST_F(FreeFoodTest, AHostErrorIsAnsweredLikeAMissingVideo) {
  struct Case { const char* refused; int text; };
  for (Case c : {Case{"had_Ads_Video", 10000}, Case{"showVideo", 10072}}) {
    SCOPED_TRACE(c.refused);
    OpenPopup();
    {
      // The inner scope puts the desktop host back before the retry, which would otherwise be
      // refused as well.
      RefusingHost host(game->host(), {c.refused});
      ASSERT_TRUE(TapVideo(5));
      ASSERT_TRUE(RunUntil([this] { return PopupShown(); }, 2));
      // One entry means the refused step was tried once. In the showVideo case had_Ads_Video went
      // through, so the failure comes at the second step.
      EXPECT_EQ(host.refusedCalls, std::vector<std::string>{c.refused});
    }
    EXPECT_EQ(PopupText(), Msg(c.text));
    EXPECT_FALSE(Card(5)->showAds) << "the card is free again";
    EXPECT_EQ(Record(5).Count, 0);
    AnswerPopup(true);
    ASSERT_TRUE(TapVideo(5));
    SettleVideo(5);
    EXPECT_EQ(Record(5).Count, 1);
    ASSERT_TRUE(TapPath("UITips_FreeFood_Panel/FreeFoodItems/Btn_Close"));
    Seconds(1);
    // The video left a count of 1 and a fresh stamp, which would open the next case on a rest with
    // no video to tap.
    Record(5).Count = 0;
    Record(5).LastReciveTimer = 0;
  }
}

}  // namespace
}  // namespace lp
