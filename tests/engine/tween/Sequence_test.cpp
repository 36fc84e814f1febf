/*
 * Builds timelines out of tweens, gaps and callbacks and checks what has happened at chosen times.
 * Most tests tick the manager by hand, so each expected value follows from the elapsed time; a few
 * run whole frames because they destroy objects or record event times. The order of building
 * matters: appending moves the end of the timeline, joining and inserting place elements against
 * it, and edits are refused once it has started. Later tests cover loops, nesting, killing and
 * completing.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

using test::kFrame;
using SequenceTest = test::TweenFixture;

// Tweens a plain float held by reference, so the variable must outlive the tween. The start value
// comes through the getter, which lets tests see when a tween reads it.
TweenPtr Linear(float& v, float end, float duration) {
  return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration)->SetEase(Ease::Linear);
}

// Every element reports its start and end; each event must land in the first
// 1/60 s frame at or after its time on the timeline.
TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
  float a = 0, b = 0, c = 0, d = 0;
  // Copies the name into a string that both callbacks own, since they run long after this helper
  // has returned.
  auto tracked = [&](const char* name, TweenPtr t) {
    std::string n = name;
    return t->OnStart([this, n] { Mark(n + ".start"); })->OnComplete([this, n] { Mark(n + ".end"); });
  };
  auto seq = Sequence::Create();
  seq->Append(tracked("A", Linear(a, 1, 0.5f)))           // 0    .. 0.5
      ->Join(tracked("B", Linear(b, 1, 0.25f)))            // 0    .. 0.25
      ->AppendInterval(0.25f)                              // up to 0.75
      ->AppendCallback([this] { Mark("c1"); })             // 0.75
      ->Append(tracked("C", Linear(c, 1, 0.5f)))           // 0.75 .. 1.25
      ->Insert(0.1f, tracked("D", Linear(d, 1, 0.2f)))     // 0.1  .. 0.3
      ->InsertCallback(1.0f, [this] { Mark("c2"); })       // 1.0
      ->OnComplete([this] { Mark("seq.end"); });
  // The gap starts at the end of A (0.5), not of the shorter B, and the inserted D ends too early
  // to add length: 0.5 + 0.25 + 0.5.
  EXPECT_FLOAT_EQ(seq->Duration(), 1.25f);
  RunFor(1.5);
  const std::vector<std::pair<std::string, double>> want = {
      {"A.start", 0},   {"B.start", 0},  {"D.start", 0.1}, {"B.end", 0.25}, {"D.end", 0.3},  {"A.end", 0.5},
      {"c1", 0.75},     {"C.start", 0.75}, {"c2", 1.0},   {"C.end", 1.25}, {"seq.end", 1.25}};
  // Stops on a wrong count, since the loop below indexes both recorded lists by the wanted one.
  ASSERT_EQ(events.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].first);
    EXPECT_EQ(events[i], want[i].first);
    EXPECT_GE(times[i], want[i].second - 1e-4);
    EXPECT_LT(times[i], want[i].second + kFrame + 1e-4);
  }
  EXPECT_EQ(std::make_tuple(a, b, c, d), std::make_tuple(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, ElementsMidwayFollowTheTimeline) {
  float a = 0, c = 0;
  Sequence::Create()->Append(Linear(a, 10, 1))->AppendInterval(0.5f)->Append(Linear(c, 10, 1));
  tweens.Tick(0.5f);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_EQ(c, 0);  // not reached: untouched
  // At 2.0 s in total, the second tween started at 1.5 and is halfway through.
  tweens.Tick(1.5f);
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_FLOAT_EQ(c, 5);
}

TEST_F(SequenceTest, NextTweenOnTheSamePropertyStartsWhereTheLastEndedEvenInOneJump) {
  auto* o = scene.CreateObject("Plate");
  auto seq = Sequence::Create();
  seq->Append(DOScale(o, 1.2f, 0.3f)->SetEase(Ease::Linear))->Append(DOScale(o, 1.0f, 0.2f)->SetEase(Ease::Linear));
  // The second tween must read its start after the first has been brought to its end: from 1.2 to
  // 1.0, half done, is 1.1. A start read at creation would be 1.0 and show no movement.
  tweens.Tick(0.4f);  // crosses the whole first tween and half the second
  EXPECT_NEAR(o->localScale().x, 1.1f, 1e-5);
}

TEST_F(SequenceTest, RestartLoopReplaysTheStartValuesItFirstRead) {
  // Like the loading icon: down, pause, up; each pass starts again from the top.
  float y = 100;
  int passes = 0;
  Sequence::Create()->Append(Linear(y, 0, 0.4f))->AppendInterval(0.15f)->Append(Linear(y, 50, 0.5f))
      ->SetLoops(-1)->OnStepComplete([&] { ++passes; });
  // One pass lasts 0.4 + 0.15 + 0.5 = 1.05 s. The climb began at 0.55, so 0.45 / 0.5 * 50 = 45.
  tweens.Tick(1.0f);  // 0.45 into the 0.5 s climb from 0
  EXPECT_NEAR(y, 45, 1e-3);
  // The descent starts from the stored 100, not from the 50 where the last pass ended; otherwise
  // halfway would be 25.
  tweens.Tick(0.25f);  // 0.2 into the second pass: halfway down from the top again
  EXPECT_NEAR(y, 50, 1e-3);
  EXPECT_EQ(passes, 1);
  tweens.Tick(0.1f);
  EXPECT_NEAR(y, 25, 1e-3);
  // 2.15 s in total, less two passes of 1.05, leaves 0.05: 100 - 100 * 0.05 / 0.4 = 87.5.
  tweens.Tick(0.8f);  // 0.05 into the third pass
  EXPECT_NEAR(y, 87.5f, 1e-2);
  EXPECT_EQ(passes, 2);
}

TEST_F(SequenceTest, CallbacksFirePerForwardPassAndNotOnTheYoyoReturn) {
  float v = 0;
  int calls = 0;
  auto seq = Sequence::Create()->Append(Linear(v, 10, 1))->InsertCallback(0.5f, [&] { ++calls; });
  // Four passes: forward, back, forward, back. The callback at 0.5 therefore fires twice, and the
  // value ends where it began.
  seq->SetLoops(4, LoopType::Yoyo);
  tweens.Tick(1.5f);  // return pass, halfway back
  EXPECT_FLOAT_EQ(v, 5);
  EXPECT_EQ(calls, 1);
  tweens.Tick(1.0f);  // third pass (forward), 0.5 in
  EXPECT_EQ(calls, 2);
  tweens.Tick(1.5f);
  EXPECT_FLOAT_EQ(v, 0);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, PrependAndDelaysShiftTheTimeline) {
  float a = 0, b = 0, c = 0;
  auto seq = Sequence::Create();
  // Each prepend pushes back everything already there: the gap moves the first tween to 0.25, and
  // the second prepend then moves it to 0.75. An element's own delay counts as part of the
  // timeline's length.
  seq->Append(Linear(a, 1, 0.5f))->PrependInterval(0.25f)->Prepend(Linear(b, 1, 0.5f))
      ->Append(Linear(c, 1, 0.3f)->SetDelay(0.2f));
  // b 0..0.5, gap, a 0.75..1.25, c waits 0.2 then 1.45..1.75
  EXPECT_FLOAT_EQ(seq->Duration(), 1.75f);
  tweens.Tick(0.5f);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_EQ(a, 0);
  tweens.Tick(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  // 1.35 s in total, still inside the delay that ends at 1.45. The next tick reaches 1.6, which is
  // 0.15 of 0.3 s into the tween.
  tweens.Tick(0.35f);
  EXPECT_EQ(c, 0);
  tweens.Tick(0.25f);
  EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(SequenceTest, SequenceDelayComesBeforeTheTimelineOnce) {
  float v = 0;
  Sequence::Create()->Append(Linear(v, 1, 1))->SetDelay(1)->SetLoops(2);
  tweens.Tick(1.5f);
  EXPECT_FLOAT_EQ(v, 0.5f);
  // At 2.5 s the second pass began at 2.0. Repeating the delay would leave the value short of 0.5.
  tweens.Tick(1.0f);  // second pass, no second delay
  EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(SequenceTest, NestedTweensLeaveTheManagersList) {
  float a = 0, b = 0;
  auto inner = Sequence::Create()->Append(Linear(b, 1, 1));
  auto outer = Sequence::Create()->Append(Linear(a, 1, 1))->Append(inner);
  // Four tweens exist, but each one added to a sequence is then driven by it. Had they stayed in
  // the manager's list as well, they would advance twice per tick.
  EXPECT_EQ(tweens.CountActive(), 1);
  EXPECT_TRUE(inner->IsNested());
  tweens.Tick(1.5f);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(tweens.CountActive(), 1);
  outer->Pause();
  // A nested tween has no clock of its own, so pausing the outer one also stops the inner one.
  EXPECT_FALSE(inner->IsPlaying());
}

TEST_F(SequenceTest, KillStopsEverythingInsideWithoutTheirCallbacks) {
  float a = 0, b = 0;
  int inner = 0, kills = 0;
  auto ta = Linear(a, 1, 1)->OnComplete([&] { ++inner; });
  auto seq = Sequence::Create()->Append(ta)->Append(Linear(b, 1, 1))->AppendCallback([&] { ++inner; })
                 ->OnKill([&] { ++kills; });
  tweens.Tick(0.5f);
  // A plain kill leaves values where they stand: the running tween stays at 0.5 and the later one
  // never starts. Only the sequence's own kill callback fires.
  seq->Kill();
  tweens.Tick(2);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(ta->IsActive());
}

TEST_F(SequenceTest, CompleteSnapsEveryElementToItsEndAndFiresOnlyItsOwnCallbacks) {
  float a = 0, b = 0;
  int inner = 0, completes = 0;
  auto seq = Sequence::Create()->Append(Linear(a, 1, 1))->AppendCallback([&] { ++inner; })
                 ->Append(Linear(b, 5, 1)->SetRelative()->OnComplete([&] { ++inner; }))
                 ->OnComplete([&] { ++completes; });
  // Set before the relative tween has started, so its end must be 2 + 5 = 7. Completing has to
  // read the start of an element that was not yet reached.
  b = 2;
  tweens.Tick(0.5f);
  // Killing with true finishes first: all values jump to their ends, but the callbacks of inner
  // elements stay silent.
  seq->Kill(true);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 7);
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, ABoundElementThatDiesIsSkippedWhileTheRestPlays) {
  auto* doomed = scene.CreateObject("Doomed");
  float v = 0;
  int doomedCalls = 0;
  auto seq = Sequence::Create()
                 ->Append(DOLocalMoveX(doomed, 100, 0.5f)->OnComplete([&] { ++doomedCalls; }))
                 ->Join(Linear(v, 1, 1));
  Frames(2);
  // The bound tween is stopped partway, so its completion callback must not run, while the joined
  // tween carries the sequence to its normal end.
  GameObject::Destroy(doomed);
  RunFor(1.2);
  EXPECT_EQ(doomedCalls, 0);
  EXPECT_FLOAT_EQ(v, 1);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, SequenceBoundToADestroyedObjectDiesSilently) {
  auto* o = scene.CreateObject("Icon");
  int calls = 0;
  float v = 0;
  auto seq = Sequence::Create()->Append(Linear(v, 1, 1))->AppendCallback([&] { ++calls; })->SetTarget(o)
                 ->OnComplete([&] { ++calls; })->OnKill([&] { ++calls; });
  Frames(3);
  GameObject::Destroy(o);
  RunFor(2);
  // Not even the kill callback runs when the target is destroyed, unlike an explicit kill. Code
  // that relies on OnKill for cleanup gets no call here.
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_LT(v, 0.1f);
}

TEST_F(SequenceTest, RefusesEditsThatWouldBreakIt) {
  test::LogCapture log;
  float v = 0;
  auto t = Linear(v, 1, 1);
  auto first = Sequence::Create()->Append(t);
  // The tween already belongs to the first sequence and the other argument is null, so nothing is
  // added. Sharing it would let two timelines drive one tween.
  auto second = Sequence::Create()->Append(t)->Append(nullptr);
  // A sequence that contained itself would recurse without end.
  first->Append(first);
  EXPECT_EQ(second->ElementCount(), 0u);
  EXPECT_EQ(first->ElementCount(), 1u);
  // One tick starts the sequence, and from then on its layout is fixed, so the append below is
  // refused.
  tweens.Tick(0.1f);
  first->Append(Linear(v, 2, 1));
  EXPECT_EQ(first->ElementCount(), 1u);
  EXPECT_TRUE(log.Contains("Sequence"));
  // Endless loops inside play once.
  float w = 0;
  // An endless element would have no end for later elements to follow, so its length is that of
  // one pass.
  auto third = Sequence::Create()->Append(Linear(w, 1, 0.5f)->SetLoops(-1));
  EXPECT_FLOAT_EQ(third->Duration(), 0.5f);
}

TEST_F(SequenceTest, NestedLoopsAndYoyoPlayInsideTheirSlot) {
  float v = 0;
  auto seq = Sequence::Create()->Append(Linear(v, 10, 0.5f)->SetLoops(2, LoopType::Yoyo))->AppendInterval(1);
  // Two passes of 0.5 s plus the 1 s gap.
  EXPECT_FLOAT_EQ(seq->Duration(), 2.0f);
  tweens.Tick(0.25f);
  EXPECT_FLOAT_EQ(v, 5);
  tweens.Tick(0.5f);  // 0.25 into the return
  EXPECT_FLOAT_EQ(v, 5);
  // 1.25 s is inside the gap, where the yoyo must hold its final value, the start at 0.
  tweens.Tick(0.5f);
  EXPECT_FLOAT_EQ(v, 0);
}

TEST_F(SequenceTest, EmptySequenceOfCallbacksRunsThemOnItsFirstTick) {
  int calls = 0;
  Sequence::Create()->AppendCallback([&] { ++calls; })->AppendCallback([&] { ++calls; });
  // The timeline has no length, so the first tick runs both callbacks, finishes the sequence and
  // removes it from the manager.
  tweens.Tick(kFrame);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(tweens.CountActive(), 0);
}

}  // namespace
}  // namespace lp
