/*
 * Checks the turntable's stop table, weighted draw and countdown text on their own, then plays
 * whole spins by tapping the popup. Each popup test fixes the draw first: Open searches for a seed
 * that yields the wanted sector and installs it as SeedSource before the tap that shows the popup.
 * StartSpin and WaitSpinEnd then follow the spin by polling tween_Turn, which is set while the
 * wheel turns and null otherwise. SeedSource is static and would outlive a test, so TearDown
 * clears it. Tests that loop over cases call TearDown and SetUp themselves to begin each case on a
 * newly set-up fixture.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "data/WeightRandomHelper.h"
#include "engine/audio/AudioSource.h"
#include "meta/GoldControlComponent.h"
#include "meta/rewards/RewardsFixture.h"
#include "meta/rewards/Tips_TurntableComponent.h"
#include "shell/GameConst.h"
#include "shell/SoundComponent.h"

namespace lp {
namespace {

using Sector = TurntableEulangleLimitInfo;

// The value of the first `name="..."` attribute in `svg` (empty when missing).
std::string AttributeValue(const std::string& svg, const std::string& name) {
  // The equals sign and quote are part of the search, so asking for data-gold does not stop at a
  // longer name that merely begins with it.
  const std::string opening = name + "=\"";
  const size_t start = svg.find(opening);
  if (start == std::string::npos) return {};
  const size_t from = start + opening.size();
  const size_t end = svg.find('"', from);
  // A value without its closing quote counts as missing, so the callers' checks for an empty
  // string catch a cut-off picture too.
  return end == std::string::npos ? std::string() : svg.substr(from, end - from);
}

// A seed whose draw puts `sector` (0-based, table order) first.
int32_t SeedFor(size_t sector) {
  // Tries seeds from 1 upwards, one draw each. The loop has no upper bound, so it ends only for a
  // sector that can be drawn at all. The tests rely on the draw depending on nothing but table and
  // seed: the popup must repeat it.
  const auto list = TurntableSectors();
  for (int32_t seed = 1;; ++seed) {
    auto drawn = WeightRandomHelper::RandomTurntableWithRotate(&list, 1, seed);
    if (!drawn.empty() && drawn.front() == list[sector]) return seed;
  }
}

// True when `angle` is a stop of `s` after 3 to 5 whole clockwise turns.
bool StopsIn(float angle, const Sector& s) {
  // Clockwise turns lower the angle, so whole turns are added back until it falls into the table's
  // range. For a sector from 10 to 60, a final angle of -1050 becomes 30 at three turns and
  // matches.
  for (int turns = Tips_TurntableComponent::kMinTurns; turns <= Tips_TurntableComponent::kMaxTurns; ++turns) {
    float a = angle + turns * 360.0f;
    // The 0.01 below Min absorbs float rounding; Max stays exclusive, since the ranges are half
    // open.
    if (a >= s.Min - 0.01f && a < s.Max) return true;
  }
  return false;
}

class TurntableTest : public test::RewardsFixture {
 protected:
  static constexpr const char* kRoot = "UITips_Turntable_Panel";
  std::string Line() const override { return "chinese"; }
  // gtest also runs this after a failed ASSERT, so the seed of a broken test cannot decide the
  // draw of the next one.
  void TearDown() override {
    Tips_TurntableComponent::SeedSource = nullptr;
    RewardsFixture::TearDown();
  }
  // The leaving test still reads the wheel through this after the popup has closed, so the view
  // must remain reachable while hidden.
  Tips_TurntableComponent* Wheel() { return ui().GetView<Tips_TurntableComponent>(UIType::UITips_TurntableView); }
  // Paths start below the popup's own object. Tap takes the same paths and puts the panel name in
  // front, as TapPath needs it.
  GameObject* Part(const std::string& path) { return Wheel()->gameObject()->Find(path); }
  bool Tap(const std::string& path) { return TapPath(std::string(kRoot) + "/" + path); }
  std::string TimerText() { return Wheel()->txt_DownTimer->text; }
  // The popup's result line, "" while hidden.
  std::string ResultLine() {
    // activeInHierarchy also covers a hidden parent: a line that is switched on under a hidden
    // object still reads as "".
    GameObject* line = Part("Bg/txt_Result");
    return line && line->activeInHierarchy() ? line->GetComponent<Text>()->text : "";
  }
  bool Counting() { return Wheel()->OnDownTimerState(); }
  bool AdsIcon() { return Shown(Part("Bg/Btn_Start/Img_Ads")); }
  bool SpinSound() {
    AudioSource* loop = SoundComponent::Instan->loopPlayer();
    return loop && loop->isPlaying() && loop->clip().find("wheel_spin_loop") != std::string::npos;
  }
  bool FlightUnderPopup() { return Wheel()->gameObject()->GetComponentInChildren<GoldControlComponent>() != nullptr; }

  // Opens the popup from the counter's button with the draw fixed to `sector`.
  void Open(size_t sector = 0) {
    // The lambda copies the seed, so it stays valid after Open returns. It has to be in place
    // before the tap, because the sector is drawn when the popup shows, not when the spin starts.
    int32_t seed = SeedFor(sector);
    Tips_TurntableComponent::SeedSource = [seed] { return seed; };
    ASSERT_TRUE(Shown(Counter()->gameObject()->Find("Left/Turntable_Btn")));
    ASSERT_TRUE(TapPath("UIMain_Panel/Left/Turntable_Btn"));
    ASSERT_TRUE(RunUntil([this] { return Shown(UIType::UITips_TurntableView); }, 1));
    Seconds(0.4f);  // the open effect
  }
  // Starts a spin (video watched) and waits for the wheel to begin turning.
  void StartSpin() {
    ASSERT_TRUE(Tap("Bg/Btn_Start"));
    // The wheel starts only after the video has been watched, hence the wait instead of a check
    // right after the tap.
    ASSERT_TRUE(RunUntil([this] { return Wheel()->tween_Turn != nullptr; }, 2));
  }
  // The 7 s limit lies above the 6 s that the leaving test takes as longer than any spin.
  void WaitSpinEnd() { ASSERT_TRUE(RunUntil([this] { return Wheel()->tween_Turn == nullptr; }, 7)); }
};

TEST(TurntableSectors, TheWheelPictureMatchesTheStopTable) {
  // The picture names its wedge borders (degrees counter-clockwise from the
  // top) and the gold of each wedge in border order. A wheel rotation R puts
  // picture angle -R under the pointer, so each stop range [Min, Max) must
  // map into its own wedge.
  auto root = std::filesystem::path(LP_SOURCE_DIR);
  std::ifstream in(root / "assets/art/UI_Rewards/rewards_wheel.svg");
  ASSERT_TRUE(in) << "wheel picture missing";
  std::stringstream text;
  text << in.rdbuf();
  const std::string svg = text.str();
  const std::string bordersText = AttributeValue(svg, "data-borders");
  ASSERT_FALSE(bordersText.empty());
  std::vector<double> borders;
  std::istringstream b(bordersText);
  for (double v; b >> v;) borders.push_back(v);
  const std::string goldText = AttributeValue(svg, "data-gold");
  ASSERT_FALSE(goldText.empty());
  std::vector<int> golds;
  std::istringstream g(goldText);
  for (int v; g >> v;) golds.push_back(v);
  // Wedge k lies between borders k and k + 1, so five wedges need six borders.
  ASSERT_EQ(borders.size(), 6u);
  ASSERT_EQ(golds.size(), 5u);
  // Turning the wheel mirrors the range: Max gives the low end and Min the high end, with Max - 1
  // as the last whole degree. A range of 10 to 60 becomes -59 to -10; if the borders start at 0,
  // one step of 360 makes that 301 to 350, which must lie inside a single wedge.
  for (const Sector& s : TurntableSectors()) {
    SCOPED_TRACE(s.ReviveGoldNum);
    // Picture angles covered by the stop range, brought into [borders[0], borders[0] + 360).
    double lo = -(s.Max - 1), hi = -s.Min;
    while (lo < borders[0]) lo += 360, hi += 360;
    // Stays -1 unless one wedge holds both ends, so a range reaching over a border fails instead
    // of going to the wedge it starts in.
    int wedge = -1;
    for (int k = 0; k < 5; ++k)
      if (lo > borders[k] && hi < borders[k + 1]) wedge = k;
    ASSERT_NE(wedge, -1) << "the stop range crosses a wedge border";
    EXPECT_EQ(golds[wedge], s.ReviveGoldNum);
  }
}

TEST(TurntableSectors, TheDrawFavoursTheHeavierSectorsAndNeverLeavesOneOut) {
  const auto list = TurntableSectors();
  std::vector<int> hits(list.size());
  // The seeds are computed, not random, so each run repeats the same 20000 draws. The largest,
  // 19999 * 7919 + 13 = 158372094, still fits an int.
  const int n = 20000;
  for (int seed = 0; seed < n; ++seed) {
    auto drawn = WeightRandomHelper::RandomTurntableWithRotate(&list, 1, seed * 7919 + 13);
    ASSERT_EQ(drawn.size(), 1u);
    for (size_t k = 0; k < list.size(); ++k) hits[k] += drawn.front() == list[k];
  }
  // Weights 20, 15, 10, 5, 50: the zero sector most often, the 200 sector least.
  EXPECT_GT(hits[4], hits[0]);
  EXPECT_GT(hits[0], hits[1]);
  EXPECT_GT(hits[1], hits[2]);
  EXPECT_GT(hits[2], hits[3]);
  EXPECT_GT(hits[3], 0);
  // The weights add up to 100, so each one is also the expected percentage. For weight 5 the
  // tolerance reaches down to 0 percent; only the check for hits above zero rules out a sector
  // that never comes.
  for (size_t k = 0; k < list.size(); ++k)
    EXPECT_NEAR(100.0 * hits[k] / n, list[k].Weight, 5.0) << "sector " << k + 1;
}

TEST(TurntableSectors, TheCountdownReadsMinutesAndTwoDigitSeconds) {
  struct Case { int64_t seconds; const char* text; };
  // 65, 60, 9 and 1 need a padded zero in the seconds, while the minutes are never padded.
  for (Case c : {Case{180, "3:00"}, Case{179, "2:59"}, Case{65, "1:05"}, Case{60, "1:00"}, Case{10, "0:10"},
                 Case{9, "0:09"}, Case{1, "0:01"}, Case{0, "0:00"}})
    EXPECT_EQ(Tips_TurntableComponent::DownTimerText(c.seconds), c.text) << c.seconds;
}

TEST_F(TurntableTest, ASpinLandsInTheDrawnSectorPaysItsGoldAndStartsTheRest) {
  // Sector index 4 is left out because it pays no gold and gives a free turn first; it has its own
  // test.
  for (size_t sector : {0u, 1u, 2u, 3u}) {
    const Sector s = TurntableSectors()[sector];
    SCOPED_TRACE(s.ReviveGoldNum);
    // gtest has already run SetUp, so each pass first takes down the fixture before it. The last
    // pass is left to gtest's own TearDown.
    TearDown();
    SetUp();
    Open(sector);
    EXPECT_EQ(Wheel()->randomItem, s);
    EXPECT_TRUE(AdsIcon());
    EXPECT_FALSE(Counting());
    const int gold = bag().Gold();
    const int videos = HostCalls("showVideo");
    StartSpin();
    EXPECT_EQ(HostCalls("showVideo"), videos + 1);
    EXPECT_TRUE(SpinSound());
    // Nothing reacts while the wheel turns.
    ASSERT_TRUE(Tap("Bg/Btn_Close"));
    ASSERT_TRUE(Tap("Bg/Btn_Start"));
    // Gives a wrongly accepted tap time to show its effect: a closed popup, a second video or
    // changed gold.
    Seconds(0.5f);
    EXPECT_TRUE(Shown(UIType::UITips_TurntableView));
    EXPECT_EQ(HostCalls("showVideo"), videos + 1);
    EXPECT_EQ(bag().Gold(), gold);

    WaitSpinEnd();
    EXPECT_TRUE(StopsIn(Wheel()->WheelAngle(), s)) << Wheel()->WheelAngle();
    EXPECT_FALSE(SpinSound());
    EXPECT_EQ(bag().Gold(), gold + s.ReviveGoldNum) << "credited as the coins start";
    EXPECT_TRUE(JustNow(bag().UserLastTurntableTimer()));
    EXPECT_TRUE(Counting());
    EXPECT_FALSE(AdsIcon());
    // Gold, stamp and counting state must hold the moment the wheel stops; the timer text and the
    // coins are looked at one frame later.
    Frames(1);
    EXPECT_EQ(TimerText(), "3:00");
    EXPECT_TRUE(FlightUnderPopup());
    EXPECT_TRUE(Shown(Part("CurrencyBg_Img")));
    // The close button waits for the coins.
    ASSERT_TRUE(Tap("Bg/Btn_Close"));
    EXPECT_TRUE(Shown(UIType::UITips_TurntableView));
    ASSERT_TRUE(RunUntil([this] { return Wheel()->canClick; }, 6));
    EXPECT_FALSE(Shown(Part("CurrencyBg_Img")));
    EXPECT_EQ(bag().Gold(), gold + s.ReviveGoldNum) << "paid once";
    EXPECT_NE(TimerText(), "3:00") << "the rest counts down";
  }
}

TEST_F(TurntableTest, TheRestRunsFromTheLastPaidSpinAndTheVideoIconReturnsAtZero) {
  // Measured against a rest of 180 s: 115 s ago leaves 65 s, shown as 1:05, 179 leaves the last
  // second, and 181 is past the end, so the popup is ready.
  struct Case { int64_t secondsAgo; bool counting; const char* text; };
  // A stamp 30 days ahead (a clock set back) counts as a spin just now.
  for (Case c : {Case{0, true, "3:00"}, Case{115, true, "1:05"}, Case{179, true, "0:01"}, Case{181, false, ""},
                 Case{-30 * 86400, true, "3:00"}}) {
    SCOPED_TRACE(c.secondsAgo);
    TearDown();
    SetUp();
    bag().SetUserLastTurntableTimer(Now() - c.secondsAgo);
    Open();
    EXPECT_EQ(Counting(), c.counting);
    EXPECT_EQ(AdsIcon(), !c.counting);
    if (!c.counting) continue;
    EXPECT_EQ(TimerText(), c.text);
    // For the stamp 30 days ahead the maximum is 0, so the popup must have pulled the stored time
    // back to now. The other stamps must stay as they were set.
    EXPECT_EQ(bag().UserLastTurntableTimer(), Now() - std::max<int64_t>(c.secondsAgo, 0));
    // The start button is resting: no video is asked for.
    const int asked = HostCalls("had_Ads_Video");
    ASSERT_TRUE(Tap("Bg/Btn_Start"));
    EXPECT_EQ(HostCalls("had_Ads_Video"), asked);
    // Only the 179 case is a second from the end, so it alone can watch the rest run out.
    if (c.secondsAgo != 179) continue;
    ASSERT_TRUE(RunUntil([this] { return !Counting(); }, 1.5f));
    EXPECT_TRUE(AdsIcon());
    // Ready again in the same showing: the spin lands in the sector drawn at the show.
    StartSpin();
    WaitSpinEnd();
    EXPECT_TRUE(StopsIn(Wheel()->WheelAngle(), TurntableSectors()[0]));
  }
}

TEST_F(TurntableTest, TheZeroSectorGivesOneFreeTurnThenStartsTheRestWithoutGold) {
  const Sector zero = TurntableSectors()[4];
  Open(4);
  EXPECT_TRUE(Wheel()->canFreeTurn);
  const int gold = bag().Gold();
  const int64_t stamp = bag().UserLastTurntableTimer();
  StartSpin();
  WaitSpinEnd();
  EXPECT_TRUE(StopsIn(Wheel()->WheelAngle(), zero)) << Wheel()->WheelAngle();
  EXPECT_EQ(ResultLine(), LanguageComponent::GetMultilingual(Tips_TurntableComponent::kFreeTurnText))
      << "the wheel says what it gave";
  // Two empty strings would pass the comparison above, so the line must also be shown and filled.
  EXPECT_NE(ResultLine(), "");
  Shot("turntable_free_turn.png");
  EXPECT_EQ(bag().Gold(), gold);
  EXPECT_EQ(bag().UserLastTurntableTimer(), stamp) << "a free turn writes no time";
  EXPECT_FALSE(Counting());
  EXPECT_TRUE(AdsIcon());
  // No coins fly after a free turn, so the gate is open at once, whereas a paid spin keeps it shut
  // until they land.
  EXPECT_TRUE(Wheel()->canClick);
  EXPECT_FALSE(SpinSound());

  // The second spin lands on the same sector and starts the rest, still without gold.
  StartSpin();
  EXPECT_EQ(ResultLine(), "") << "a new spin clears the line";
  Seconds(0.5f);
  // Two readings half a second apart in the same spin: the second must be lower, which is the
  // direction StopsIn relies on.
  float early = Wheel()->WheelAngle();
  Seconds(0.5f);
  EXPECT_LT(Wheel()->WheelAngle(), early) << "the wheel turns clockwise";
  WaitSpinEnd();
  EXPECT_TRUE(StopsIn(Wheel()->WheelAngle(), zero)) << Wheel()->WheelAngle();
  EXPECT_EQ(bag().Gold(), gold);
  EXPECT_TRUE(JustNow(bag().UserLastTurntableTimer()));
  EXPECT_TRUE(Counting());
  Frames(1);
  EXPECT_EQ(TimerText(), "3:00");
  EXPECT_FALSE(FlightUnderPopup());
  EXPECT_EQ(ResultLine(), LanguageComponent::GetMultilingual(Tips_TurntableComponent::kNoGoldText));
  EXPECT_NE(ResultLine(), "");
}

TEST_F(TurntableTest, LeavingDuringASpinStopsItWithTheWheelAtZeroAndNoGold) {
  // The back key works once the first customer has sat down.
  ASSERT_TRUE(RunUntil([] { return GameConst::GuideStart; }, 30));
  // This sector pays 200, so a payout slipping through after the close would show in the gold.
  Open(3);
  const int gold = bag().Gold();
  const int64_t stamp = bag().UserLastTurntableTimer();
  StartSpin();
  Seconds(1);
  // Proves that the wheel had really moved, so the zero after closing is a reset and not the
  // starting position.
  ASSERT_NE(Wheel()->WheelAngle(), 0);
  // The back key asks first; confirming closes the turntable.
  Key("Escape");
  ASSERT_TRUE(RunUntil([this] { return MessageShown(); }, 1));
  ConfirmMessage();
  ASSERT_FALSE(Shown(UIType::UITips_TurntableView));
  EXPECT_EQ(Wheel()->WheelAngle(), 0);
  EXPECT_EQ(Wheel()->tween_Turn, nullptr);
  EXPECT_FALSE(SpinSound());
  Seconds(6);  // longer than any spin
  EXPECT_EQ(Wheel()->WheelAngle(), 0);
  EXPECT_EQ(bag().Gold(), gold);
  EXPECT_EQ(bag().UserLastTurntableTimer(), stamp);
  EXPECT_TRUE(RunUntil([this] { return Counter()->canClick; }, 3)) << "back at the counter";
}

TEST_F(TurntableTest, WithoutAWatchedVideoTheWheelStaysAndTheStartButtonWorksAgain) {
  // `text` is the language id of the message expected for a spin that is refused.
  struct Case { const char* name; bool ready; bool watch; int text; };
  for (Case c : {Case{"no video", false, true, 10000}, Case{"closed early", true, false, 10072}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Open();
    hostSettings().videoReady = c.ready;
    hostSettings().watchVideo = c.watch;
    ASSERT_TRUE(Tap("Bg/Btn_Start"));
    ASSERT_TRUE(RunUntil([this] { return MessageShown(); }, 3));
    EXPECT_EQ(MessageText(), LanguageComponent::GetMultilingual(c.text));
    EXPECT_EQ(Wheel()->tween_Turn, nullptr);
    EXPECT_EQ(Wheel()->WheelAngle(), 0);
    EXPECT_TRUE(Wheel()->canClick);
    ConfirmMessage();
    // The popup stays open while the host is put right, so the spin below shows that the refusal
    // left nothing blocked.
    hostSettings().videoReady = true;
    hostSettings().watchVideo = true;
    StartSpin();
    WaitSpinEnd();
    EXPECT_TRUE(StopsIn(Wheel()->WheelAngle(), TurntableSectors()[0]));
  }
}

TEST_F(TurntableTest, Screens) {
  // The same variable that RewardsFixture names in ShotsVariable().
  if (!std::getenv("LP_REWARDS_SHOTS")) GTEST_SKIP() << "set LP_REWARDS_SHOTS to a folder to look at the popup";
  Open(3);
  Shot("turntable_ready.png");
  StartSpin();
  // The waits choose the moment of each picture: in mid-spin, shortly after the stop while the
  // gold is paid, and later during the rest.
  Seconds(1.6f);
  Shot("turntable_spin.png");
  WaitSpinEnd();
  Seconds(0.6f);
  Shot("turntable_gold.png");
  Seconds(4);
  Shot("turntable_rest.png");
}

}  // namespace
}  // namespace lp
