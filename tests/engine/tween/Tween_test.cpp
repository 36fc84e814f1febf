/*
 * Runs tweens on plain floats, vectors, colours and scene objects, and checks values, callback
 * counts and manager counts at chosen times. FloatTween builds most of them, and its getter and
 * setter refer to a local of the test, so the effect of a tick can be read straight from that
 * variable. Time advances in two ways: Frames and RunFor step the whole scene at 1/60 s, which
 * also carries out object destruction, while tweens.Tick moves the manager alone by a chosen
 * amount. The last two tests do without the fixture, because its manager would otherwise be the
 * current one.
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
using TweenTest = test::TweenFixture;

// Both lambdas hold `v` by reference, so the variable must outlive the ticks of the tween. The
// getter is read when the tween starts, not here, which lets a test move `v` in between.
TweenPtr FloatTween(float& v, float end, float duration) {
  return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
}

TEST_F(TweenTest, RunsWithTheDefaultEaseAndEndsExactlyOnce) {
  float v = 0;
  int completes = 0, kills = 0, updates = 0;
  auto t = FloatTween(v, 10, 1.0f)->OnUpdate([&] { ++updates; })->OnComplete([&] { ++completes; })
               ->OnKill([&] { ++kills; });
  EXPECT_EQ(t->GetEase(), Ease::OutQuad);
  EXPECT_TRUE(t->IsPlaying());  // playing before its first Tick
  Frames(30);
  // The duration is 1 s, so Elapsed() doubles as the 0 to 1 ease input: at about 0.5 OutQuad gives
  // 0.75, and v is near 7.5.
  EXPECT_NEAR(v, 10 * EaseValue(Ease::OutQuad, t->Elapsed()), 1e-4);
  EXPECT_NEAR(t->Elapsed(), 0.5f, 1e-4);
  RunFor(0.6);
  // The comparison is exact: the last update has to land on the end value itself, although 1.1 s
  // of frames overshoots the duration.
  EXPECT_EQ(v, 10.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_NEAR(updates, 60, 1);  // one per frame; float drift may add a frame
  EXPECT_FALSE(t->IsActive());
  EXPECT_FALSE(t->IsPlaying());
  EXPECT_EQ(tweens.CountActive(), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  float v = 0;
  bool started = false;
  auto t = FloatTween(v, 10, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f)->OnStart([&] { started = true; });
  RunFor(0.25);
  EXPECT_FALSE(started);
  EXPECT_EQ(v, 0);   // untouched during the delay
  v = 4;             // moved while waiting
  // One second has now passed in all, 0.5 s of it after the delay, so v is 4 + 6 * 0.5 = 7. A
  // start value read at creation would give 5. The tolerance covers two frames of 0.1 each.
  RunFor(0.25 + 0.5);
  EXPECT_TRUE(started);
  EXPECT_NEAR(v, 7, 0.2f);  // halfway from 4, not from 0
  RunFor(0.6);
  EXPECT_EQ(v, 10);
}

TEST_F(TweenTest, TweenMadeDuringATickStartsOnTheNext) {
  float a = 0, b = 0;
  TweenPtr second;
  // With a zero duration this tween completes within the first frame, so its callback creates
  // `second` while the manager is in the middle of a tick.
  FloatTween(a, 1, 0)->OnComplete([&] { second = FloatTween(b, 1, 1.0f)->SetEase(Ease::Linear); });
  Frames(1);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->IsStarted());
  EXPECT_EQ(second->Elapsed(), 0);
  Frames(1);
  EXPECT_TRUE(second->IsStarted());
  // One frame of progress, 1/60 of the way to 1. If the creating tick had counted too, b would be
  // twice that.
  EXPECT_NEAR(b, kFrame, 1e-5);
}

// One loop type with the values expected from a linear 0 to 10 tween that makes two passes of 1 s.
struct LoopCase {
  LoopType type;
  float midSecondPass;  // value 1.25 s in
  float end;            // value after both passes
};

TEST_F(TweenTest, LoopTypes) {
  const LoopCase cases[] = {
      {LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    float v = 0;
    int steps = 0, completes = 0;
    auto t = FloatTween(v, 10, 1.0f)->SetEase(Ease::Linear)->SetLoops(2, c.type)
                 ->OnStepComplete([&] { ++steps; })->OnComplete([&] { ++completes; });
    // Quarter seconds are exact in binary, so no drift blurs the pass boundary. Five ticks reach
    // 0.25 into the second pass: Restart repeats 2.5, Yoyo comes down to 10 - 2.5 = 7.5 and
    // Incremental goes on to 10 + 2.5 = 12.5.
    for (int i = 0; i < 5; ++i) tweens.Tick(0.25f);
    EXPECT_FLOAT_EQ(v, c.midSecondPass);
    EXPECT_EQ(steps, 1);
    // This makes 2.25 s, past the 2 s total. The surplus must neither change the end value nor
    // begin a third pass.
    for (int i = 0; i < 4; ++i) tweens.Tick(0.25f);
    EXPECT_FLOAT_EQ(v, c.end);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsActive());
  }
}

TEST_F(TweenTest, YoyoReturnTracesTheEaseBackwards) {
  float v = 0;
  FloatTween(v, 1, 1.0f)->SetEase(Ease::InQuad)->SetLoops(2, LoopType::Yoyo);
  tweens.Tick(0.25f);
  EXPECT_FLOAT_EQ(v, 0.0625f);
  // A single tick crosses the turn at 1 s. The return pass eases the mirrored time, 1 - 0.75 =
  // 0.25, which squares to 0.0625. Easing forward and mirroring the value instead would give 1 -
  // 0.5625 = 0.4375.
  tweens.Tick(1.5f);  // 0.75 into the return pass: back where the first pass was at 0.25
  EXPECT_FLOAT_EQ(v, 0.0625f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  float v = 0;
  int steps = 0, completes = 0, kills = 0;
  auto t = FloatTween(v, 1, 0.5f)->SetLoops(-1)->OnStepComplete([&] { ++steps; })
               ->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
  // 5.125 / 0.5 is 10.25 passes, so ten step callbacks have run and the eleventh pass is under
  // way.
  for (int i = 0; i < 41; ++i) tweens.Tick(0.125f);  // 5.125 s
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(t->IsPlaying());
  EXPECT_EQ(tweens.CountPlaying(), 1);
  t->Kill();
  // No tick comes between Kill and these checks, so OnKill has to run inside the call itself.
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  tweens.Tick(0.125f);
  EXPECT_EQ(tweens.CountActive(), 0);
}

TEST_F(TweenTest, KillWithAndWithoutComplete) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    float v = 0;
    // Both callbacks write to one list, which checks their order as well as their number. Without
    // completion v stays where the tick left it, at 10 * 0.25 = 2.5.
    std::vector<std::string> order;
    auto t = FloatTween(v, 10, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { order.push_back("complete"); })
                 ->OnKill([&] { order.push_back("kill"); });
    tweens.Tick(0.25f);
    t->Kill(complete);
    t->Kill(complete);  // a second kill changes nothing
    tweens.Tick(0.25f);
    EXPECT_FLOAT_EQ(v, complete ? 10.0f : 2.5f);
    std::vector<std::string> want = complete ? std::vector<std::string>{"complete", "kill"}
                                             : std::vector<std::string>{"kill"};
    EXPECT_EQ(order, want);
    EXPECT_FALSE(t->IsActive());
  }
}

TEST_F(TweenTest, CompleteBeforeTheStartReadsStartAndLandsOnTheLastPass) {
  float v = 3;
  bool started = false;
  auto t = FloatTween(v, 10, 1.0f)->SetDelay(5)->SetLoops(3, LoopType::Yoyo)->SetRelative()
               ->OnStart([&] { started = true; });
  // Complete() has to make up for the skipped 5 s delay: it reads the start value, fires OnStart
  // and counts all three passes, which go from 3 to 13, back to 3 and to 13 again.
  t->Complete();
  EXPECT_TRUE(started);
  EXPECT_FLOAT_EQ(v, 13);  // odd pass count ends forward, relative to the start of 3
  EXPECT_EQ(t->CompletedLoops(), 3);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  float v = 0;
  auto t = FloatTween(v, 1, 1.0f)->SetEase(Ease::Linear);
  tweens.Tick(0.25f);
  t->Pause();
  EXPECT_FALSE(t->IsPlaying());
  // A paused tween drops out of the playing count but still counts as active.
  EXPECT_EQ(tweens.CountPlaying(), 0);
  EXPECT_EQ(tweens.CountActive(), 1);
  // These 0.5 s fall within the pause and must not count, so the same step after Play() goes from
  // 0.25 to 0.75.
  tweens.Tick(0.5f);
  EXPECT_FLOAT_EQ(v, 0.25f);
  t->Play();
  tweens.Tick(0.5f);
  EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(TweenTest, ManagerKillsByTargetByIdAndAll) {
  auto* a = scene.CreateObject("A");
  auto* b = scene.CreateObject("B");
  int completes = 0;
  // No SetTarget call is needed for Kill(a) to find this tween, as DOLocalMoveX binds it to the
  // object it moves.
  auto ta = DOLocalMoveX(a, 100, 1)->OnComplete([&] { ++completes; });
  auto tb = DOLocalMoveX(b, 100, 1)->SetId("slide");
  float v = 0;
  auto tv = FloatTween(v, 1, 1)->SetId(7);
  EXPECT_EQ(tweens.Kill(a, true), 1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(a->localPosition().x, 100);
  EXPECT_TRUE(tb->IsActive());
  EXPECT_EQ(tweens.KillById("slide"), 1);
  EXPECT_FALSE(tb->IsActive());
  EXPECT_TRUE(tv->IsActive());
  // The id was set as the integer 7 and is found by its string form.
  EXPECT_EQ(tweens.KillById("7"), 1);
  FloatTween(v, 2, 1);
  FloatTween(v, 3, 1);
  tweens.KillAll();
  EXPECT_EQ(tweens.CountActive(), 0);
}

TEST_F(TweenTest, KillAllFromACallbackDuringATickIsSafe) {
  float a = 0, b = 0, c = 0;
  // The order inside the callback matters: KillAll takes tb, and the tween created after it is
  // spared. A 0.2 s tick outlasts the 0.1 s duration, so all this happens inside Tick.
  FloatTween(a, 1, 0.1f)->OnComplete([&] { tweens.KillAll(); FloatTween(c, 1, 1); });
  auto tb = FloatTween(b, 1, 1.0f);
  tweens.Tick(0.2f);
  EXPECT_FALSE(tb->IsActive());
  EXPECT_EQ(tweens.CountActive(), 1);  // the one made inside the callback survives
}

TEST_F(TweenTest, KillAllWithCompleteDoesNotChaseTweensMadeByCompletions) {
  // Each completion starts the next link of an endless chain.
  float v = 0;
  int links = 0;
  // `next` is captured by reference so that the lambda can hand itself on as the completion
  // callback. The direct call below builds the first link, and the reset after it leaves `links`
  // counting completions alone.
  std::function<void()> next = [&] { ++links; FloatTween(v, 1, 0.5f)->OnComplete(next); };
  next();
  links = 0;
  // Only the tween present at the call is completed. Completing new ones as well would never
  // finish, since each completion adds another.
  tweens.KillAll(true);
  EXPECT_EQ(links, 1);
  EXPECT_EQ(tweens.CountActive(), 1);  // the link made by that completion plays on
}

TEST_F(TweenTest, BoundTweenDiesSilentlyWithItsObject) {
  auto* o = scene.CreateObject("Mover");
  int callbacks = 0;
  auto count = [&] { ++callbacks; };
  float v = 0;
  auto direct = DOLocalMoveX(o, 100, 1);
  direct->OnComplete(count)->OnKill(count);
  auto bound = FloatTween(v, 1, 1)->SetTarget(o)->OnUpdate(count)->OnComplete(count)->OnKill(count);
  Frames(3);
  // The first three frames have already counted OnUpdate calls; from here the count covers only
  // what happens around the destruction.
  callbacks = 0;
  float vAtDeath = v;
  GameObject::Destroy(o);
  Frames(1);  // the object goes at the end of this frame
  EXPECT_FALSE(bound->IsActive());
  EXPECT_FALSE(bound->IsPlaying());
  EXPECT_EQ(tweens.CountPlaying(), 0);
  Frames(1);
  bound->Kill(true);  // completing a dead binding does nothing either
  Frames(1);
  EXPECT_EQ(callbacks, 1);  // only the OnUpdate of the frame in which Destroy was queued
  // Four frames under OutQuad bring v to about 0.13, so staying below 0.2 shows that Kill(true)
  // did not jump it to 1.
  EXPECT_GT(v, vAtDeath - 1e-6f);
  EXPECT_LT(v, 0.2f);
  EXPECT_FALSE(direct->IsActive());
  EXPECT_FALSE(bound->IsActive());
  EXPECT_EQ(bound->Target(), nullptr);
  EXPECT_EQ(tweens.CountActive(), 0);
}

TEST_F(TweenTest, BoundTweenDiesWhenTheObjectIsFreed) {
  auto obj = GameObject::Create("Loose");
  int callbacks = 0;
  auto t = DOScale(obj.get(), 2.0f, 1)->OnComplete([&] { ++callbacks; })->OnKill([&] { ++callbacks; });
  tweens.Tick(0.1f);
  // The test's own pointer frees the object between two ticks, with no Destroy queued. The next
  // tick has to notice this and end the tween without either callback.
  obj.reset();
  tweens.Tick(0.1f);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, CallbacksHoldingTheirOwnTweenAreReleasedWhenItEnds) {
  float v = 0;
  std::weak_ptr<Tween> plain, seq;
  {
    auto t = FloatTween(v, 1, 0.1f);
    // The callback holds a shared pointer to the tween that stores it, a cycle that lasts until
    // the ended tween lets go of its callbacks. The weak pointers reveal whether that happened
    // once the block's own references are gone.
    t->OnComplete([t] {});
    plain = t;
    auto s = Sequence::Create()->Append(FloatTween(v, 2, 0.1f));
    s->AppendCallback([s] {})->SetLoops(-1);
    seq = s;
  }
  tweens.Tick(0.2f);
  EXPECT_TRUE(plain.expired());
  // An endless sequence does not end by itself, so it must be killed before its cycle can be
  // released.
  seq.lock()->Kill();
  tweens.Tick(0.2f);
  EXPECT_TRUE(seq.expired());
}

TEST_F(TweenTest, ZeroDurationLandsOnTheFirstTick) {
  float v = 0;
  int completes = 0;
  FloatTween(v, 5, 0)->OnComplete([&] { ++completes; });
  // Creating the tween writes nothing; even a zero duration waits for a tick.
  EXPECT_EQ(v, 0);
  tweens.Tick(kFrame);
  EXPECT_EQ(v, 5);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ValueTweensCoverEveryType) {
  float f = 0;
  Vec2 v2;
  Vec3 v3;
  Color c = Color::White();
  // Value is given its start, while To reads it through the getter. Half of a linear 1 s puts each
  // one at its midpoint, so white on the way to {1, 0, 0, 0} is {1, 0.5, 0.5, 0.5}.
  Tweens::Value(0.0f, 4.0f, 1, [&](float x) { f = x; })->SetEase(Ease::Linear);
  Tweens::Value(Vec2{0, 0}, Vec2{2, 4}, 1, [&](Vec2 x) { v2 = x; })->SetEase(Ease::Linear);
  Tweens::To<Vec3>([&] { return v3; }, [&](Vec3 x) { v3 = x; }, Vec3{1, 2, 3}, 1)->SetEase(Ease::Linear);
  Tweens::To<Color>([&] { return c; }, [&](Color x) { c = x; }, Color{1, 0, 0, 0}, 1)->SetEase(Ease::Linear);
  tweens.Tick(0.5f);
  EXPECT_FLOAT_EQ(f, 2);
  EXPECT_EQ(v2, (Vec2{1, 2}));
  EXPECT_EQ(v3, (Vec3{0.5f, 1, 1.5f}));
  EXPECT_EQ(c, (Color{1, 0.5f, 0.5f, 0.5f}));
  float n = 0;
  Tweens::To([&] { return n; }, [&](float x) { n = x; }, 8, 1)->SetEase(Ease::Linear);  // integer end
  tweens.Tick(0.25f);
  EXPECT_FLOAT_EQ(n, 2);
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterItsDelay) {
  int calls = 0;
  Tweens::DelayedCall(0.5f, [&] { ++calls; });
  // The checks at 0.45 and 0.55 s bracket the delay, and the extra second shows that the call does
  // not repeat.
  RunFor(0.45);
  EXPECT_EQ(calls, 0);
  RunFor(0.1);
  EXPECT_EQ(calls, 1);
  RunFor(1);
  EXPECT_EQ(calls, 1);
}

TEST(TweenNoManagerTest, TweenWithoutAManagerIsInertAndLogged) {
  // No fixture means no manager here, and the assertion also requires that earlier tests left none
  // behind.
  ASSERT_EQ(TweenManager::Current(), nullptr);
  test::LogCapture log;
  float v = 0;
  auto t = Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1);
  EXPECT_TRUE(log.Contains("no TweenManager"));
  t->SetEase(Ease::Linear)->Kill();  // chaining stays safe
  EXPECT_EQ(v, 0);
}

TEST(TweenNoManagerTest, NewestManagerIsCurrentUntilItGoes) {
  {
    TweenManager first;
    EXPECT_EQ(TweenManager::Current(), &first);
    TweenManager second;
    EXPECT_EQ(TweenManager::Current(), &second);
    // Locals are destroyed in reverse order: `second` goes while `first` is current, then `first`
    // goes and leaves no current manager.
    TweenManager::SetCurrent(&first);
    EXPECT_EQ(TweenManager::Current(), &first);
  }
  EXPECT_EQ(TweenManager::Current(), nullptr);
}

}  // namespace
}  // namespace lp
