/*
 * Plays the animations of a shared test rig and checks both when their callbacks fire and what
 * pose they give. AnimationState keeps the time: Update moves it on and reports events and
 * completions, while Apply writes the pose at that time into a Skeleton. The timing tests log
 * every callback with its frame number and compare the whole list, so order and duplicates count
 * as well. The pose tests often skip the state and apply an Animation directly at a chosen time.
 * The last ones check the curves between keys.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRig.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Plays one animation and writes down, per frame, what the callbacks report.
struct Recorder {
  // Must stay above the state, which is built from it: members are initialised in the order they
  // are declared.
  std::shared_ptr<const SkeletonData> data = SkeletonData::FromJson(test::TestRigJson());
  AnimationState state{data};
  std::vector<std::string> log;  // "f<frame>:<what>"
  int frame = 0;

  // Both callbacks hold a pointer to this recorder, so it has to stay where it was made and must
  // not be copied or moved.
  Recorder() {
    state.SetEventCallback([this](const SkeletonEvent& e) {
      log.push_back(fmt::format("f{}:{}@{}", frame, e.name, e.intValue));
    });
    state.SetCompleteCallback([this](const std::string& anim, int loops) {
      log.push_back(fmt::format("f{}:complete {} {}", frame, anim, loops));
    });
  }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) {
      // Counted before the update, because the callbacks run inside Update and stamp their lines
      // with this number. The first frame is therefore f1.
      ++frame;
      state.Update(dt);
    }
  }
};

// Picks lines by the word "complete", which works because no event in the rig's expected logs has
// it in its name.
std::vector<std::string> CompletesOnly(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (auto& l : log)
    if (l.find("complete") != std::string::npos) out.push_back(l);
  return out;
}

TEST(AnimationStateTest, LoopCompletesEveryPassAndOnceCompletesOnce) {
  struct Case {
    bool loop;
    std::vector<std::string> completes;
  };
  // "wave" lasts 0.5 s: 30 frames of 1/60 s.
  for (const Case& c : {Case{true, {"f30:complete wave 1", "f60:complete wave 2", "f90:complete wave 3"}},
                        Case{false, {"f30:complete wave 1"}}}) {
    Recorder r;
    ASSERT_TRUE(r.state.SetAnimation("wave", c.loop));
    // 100 frames are about 1.67 s: three full passes of 0.5 s, with the fourth not due before
    // frame 120. Played once, the animation has long ended, and the extra frames show that it does
    // not complete again.
    r.Frames(100);
    EXPECT_EQ(CompletesOnly(r.log), c.completes) << "loop=" << c.loop;
    EXPECT_EQ(r.state.finished(), !c.loop);
  }
}

// An event at time 0 fires in the first Update, not in SetAnimation. Where two passes meet, one
// frame reports the end of the old pass first, then its completion, then the start event of the
// new one.
TEST(AnimationStateTest, EventsFireOncePerPassAtTheirTimes) {
  Recorder r;
  r.state.SetAnimation("wave", true);
  r.Frames(60);
  std::vector<std::string> want{
      "f1:step@7",  "f15:step@3",  "f30:stop@0", "f30:complete wave 1",
      "f30:step@7",  // the second pass begins at that instant
      "f45:step@3", "f60:stop@0", "f60:complete wave 2", "f60:step@7"};
  EXPECT_EQ(r.log, want);
}

TEST(AnimationStateTest, LargeStepWalksEveryPassItCovers) {
  Recorder loop;
  loop.state.SetAnimation("wave", true);
  loop.Frames(1, 1.2f);  // passes [0,0.5], [0.5,1], and 0.2 s into the third
  // The third pass gets only 0.2 s, which reaches "step" at 0 but not the one at 0.25 s, so the
  // list ends there.
  std::vector<std::string> want{"f1:step@7", "f1:step@3", "f1:stop@0", "f1:complete wave 1",
                                "f1:step@7", "f1:step@3", "f1:stop@0", "f1:complete wave 2",
                                "f1:step@7"};
  EXPECT_EQ(loop.log, want);
  // Track time counts within the current pass: 1.2 - 2 * 0.5 = 0.2.
  EXPECT_NEAR(loop.state.trackTime(), 0.2f, 1e-5);

  Recorder once;
  once.state.SetAnimation("wave", false);
  // The first step of 5 s already runs past the end. The other two must add nothing.
  once.Frames(3, 5.0f);
  EXPECT_EQ(once.log, (std::vector<std::string>{"f1:step@7", "f1:step@3", "f1:stop@0", "f1:complete wave 1"}));
}

TEST(AnimationStateTest, TimeScaleZeroFreezesAndScalesOtherwise) {
  Recorder r;
  r.state.SetAnimation("wave", true);
  r.Frames(10);
  r.state.SetTimeScale(0);
  size_t before = r.log.size();
  float t = r.state.trackTime();
  // At normal speed 200 frames would cover more than six passes, so any leak of time would show in
  // the log.
  r.Frames(200);
  EXPECT_EQ(r.log.size(), before);
  EXPECT_FLOAT_EQ(r.state.trackTime(), t);
  r.state.SetTimeScale(-3);  // negative speeds count as frozen too
  r.Frames(10);
  EXPECT_FLOAT_EQ(r.state.trackTime(), t);

  Recorder fast;
  // Set before the animation starts, so this also checks that SetAnimation leaves the speed alone.
  // At double speed the 0.5 s take 15 frames instead of 30.
  fast.state.SetTimeScale(2);
  fast.state.SetAnimation("wave", false);
  fast.Frames(20);
  EXPECT_EQ(CompletesOnly(fast.log), (std::vector<std::string>{"f15:complete wave 1"}));
}

TEST(AnimationStateTest, CallbackMayStartTheNextAnimation) {
  Recorder r;
  int entryCalls = 0;
  // This callback belongs to this one play of "wave". It replaces the animation it was called for
  // while Update is still running, so Update cannot go on as if "wave" were current.
  r.state.SetAnimation("wave", false, [&](const std::string&, int) {
    ++entryCalls;
    r.state.SetAnimation("move", true);
  });
  r.Frames(1, 2.0f);  // completes wave; the new animation must not consume the rest of the step
  EXPECT_EQ(entryCalls, 1);
  EXPECT_EQ(r.state.AnimationName(), "move");
  // Of the 2 s step "wave" used 0.5 s. The other 1.5 s are dropped, not passed on, and "move"
  // starts at 0 in the next frame.
  EXPECT_FLOAT_EQ(r.state.trackTime(), 0);
  r.Frames(120);  // move loops; the per-play callback of wave is gone
  EXPECT_EQ(entryCalls, 1);
}

TEST(AnimationStateTest, EventCallbackSwitchingAnimationStopsTheOldPass) {
  Recorder r;
  // Takes the place of the recorder's own event callback, so events appear as bare names. The
  // completion callback is still the recorder's, and a completion of "wave" would show up in the
  // log.
  r.state.SetEventCallback([&](const SkeletonEvent& e) {
    r.log.push_back(e.name);
    if (e.intValue == 3) r.state.SetAnimation("idle", false);
  });
  r.state.SetAnimation("wave", false);
  // One step covers the whole of "wave", but the event at 0.25 s switches to "idle", and the rest
  // of the old pass must not be walked.
  r.Frames(1, 1.0f);
  EXPECT_EQ(r.log, (std::vector<std::string>{"step", "step"}));  // no "stop", no completion of wave
  EXPECT_EQ(r.state.AnimationName(), "idle");
}

// A failed SetAnimation returns false and logs a message, but the animation that was playing goes
// on.
TEST(AnimationStateTest, UnknownAnimationKeepsTheCurrentOne) {
  Recorder r;
  r.state.SetAnimation("wave", true);
  test::LogCapture logs;
  EXPECT_FALSE(r.state.SetAnimation("dance", true));
  EXPECT_TRUE(logs.Contains("no animation 'dance'"));
  EXPECT_EQ(r.state.AnimationName(), "wave");
}

TEST(AnimationStateTest, SetToSetupPoseUndoesWhatTheOldAnimationLeft) {
  auto data = SkeletonData::FromJson(test::TestRigJson());
  Skeleton sk(data);
  AnimationState state(data);
  state.SetAnimation("move", false);
  // Update only moves the time. The bones change when Apply is called.
  state.Update(1.0f);
  state.Apply(sk);
  EXPECT_FLOAT_EQ(sk.bones()[1].x, 50);
  state.SetAnimation("blink", false);
  state.Update(0.6f);
  state.Apply(sk);
  // "blink" does not key the body, so the pose of "move" stays...
  EXPECT_FLOAT_EQ(sk.bones()[1].x, 50);
  EXPECT_FLOAT_EQ(sk.bones()[1].scaleX, 2);
  EXPECT_NE(sk.drawOrder()[0], 0);
  // ...until the skeleton is reset.
  sk.SetToSetupPose();
  // Position and scale are back at the setup values of the rig. Attachment and colour are compared
  // with the data itself, and the draw order is the plain slot order again.
  EXPECT_FLOAT_EQ(sk.bones()[1].x, 0);
  EXPECT_FLOAT_EQ(sk.bones()[1].y, 100);
  EXPECT_FLOAT_EQ(sk.bones()[1].scaleX, 1);
  EXPECT_EQ(sk.slots()[2].attachment, data->slots()[2].attachment);
  EXPECT_EQ(sk.slots()[1].color, data->slots()[1].color);
  EXPECT_EQ(sk.drawOrder(), (std::vector<int>{0, 1, 2}));
}

TEST(AnimationStateTest, TimelinesPoseBonesSlotsAndDrawOrder) {
  auto data = SkeletonData::FromJson(test::TestRigJson());
  Skeleton sk(data);
  const Animation& move = *data->FindAnimation("move");
  move.Apply(sk, 0.5f);
  // Translation keys are offsets added to the setup position, not positions of their own. At 0.5 s
  // the body is halfway to the x of 50 that it has at the end of "move".
  EXPECT_FLOAT_EQ(sk.bones()[1].x, 25);      // setup 0 + 25
  EXPECT_FLOAT_EQ(sk.bones()[1].y, 90);      // setup 100 - 10
  EXPECT_FLOAT_EQ(sk.bones()[1].scaleX, 1.5f);
  EXPECT_FLOAT_EQ(sk.bones()[1].scaleY, 0.75f);

  const Animation& blink = *data->FindAnimation("blink");
  // A slot holds its attachment as an index, so the names are looked up once for slot 2 and
  // compared as numbers below.
  int closed = data->FindAttachmentName(2, "eyes_closed");
  int open = data->FindAttachmentName(2, "eyes_open");
  struct Sample {
    float time;
    int face;
    float handAlpha;
    int firstDrawn;
  };
  // The hand's alpha falls in a straight line, 1 - time, so 0.3 s gives 0.7. Attachments and draw
  // order cannot be blended: they hold their last key, so the face goes from closed to none (-1)
  // to open, and the order changes somewhere between 0.45 and 0.75 s.
  for (const Sample& s : {Sample{0.1f, closed, 0.9f, 0}, Sample{0.3f, -1, 0.7f, 0}, Sample{0.45f, open, 0.55f, 0},
                          Sample{0.75f, open, 0.25f, 1}}) {
    blink.Apply(sk, s.time);
    EXPECT_EQ(sk.slots()[2].attachment, s.face) << s.time;
    EXPECT_NEAR(sk.slots()[1].color.a, s.handAlpha, 1e-5) << s.time;
    EXPECT_EQ(sk.drawOrder()[0], s.firstDrawn) << s.time;
  }
  // Relies on the pose left by the last sample, where the open eyes are showing.
  EXPECT_EQ(sk.VisibleAttachment(2)->sprite, "t_eyes_open");
}

// Rotation of a single 0 -> 100 segment over one second, sampled at 0.5 s.
TEST(AnimationStateTest, CurvesShapeTheSegment) {
  struct Case {
    const char* curve;
    float atHalf;
  };
  // The expected values are the curve's height at half time, times 100: outQuad gives 1 - 0.5 *
  // 0.5 = 0.75 and inQuad 0.5 * 0.5 = 0.25. A stepped key holds its value until the next one, so
  // it is still 0.
  const Case cases[] = {
      {R"("linear")", 50},
      {R"("stepped")", 0},
      {R"([0.25, 0.1, 0.25, 1])", 80.24f},  // the CSS "ease" curve: y(0.5) = 0.8024
      {R"([0, 0, 1, 1])", 50},             // a straight bezier
      {R"("outQuad")", 75},
      {R"("inQuad")", 25},
      {R"("inOutSine")", 50},
  };
  for (const Case& c : cases) {
    auto rig = test::TestRigJson();
    // The curve text is pasted in as raw JSON, which is why the named curves carry their own
    // quotes and the beziers are arrays.
    rig["animations"]["curve"] = nlohmann::json::parse(
        std::string(R"({"bones": {"root": {"rotate": [{"time": 0, "value": 0, "curve": )") + c.curve +
        R"(}, {"time": 1, "value": 100}]}}})");
    auto data = SkeletonData::FromJson(rig);
    ASSERT_NE(data, nullptr) << c.curve;
    Skeleton sk(data);
    const Animation& a = *data->FindAnimation("curve");
    a.Apply(sk, 0.5f);
    // The tolerance is wider here than at the ends, since the expected 80.24 is itself rounded.
    EXPECT_NEAR(sk.bones()[0].rotation, c.atHalf, 0.05) << c.curve;
    a.Apply(sk, 1.0f);
    EXPECT_NEAR(sk.bones()[0].rotation, 100, 1e-4) << c.curve;  // every curve lands on the next key
    // Going back in time on the same skeleton must give 0 again: the result depends on the time
    // asked for, not on the 100 left by the call before.
    a.Apply(sk, 0.0f);
    EXPECT_NEAR(sk.bones()[0].rotation, 0, 1e-4) << c.curve;
  }
}

TEST(AnimationStateTest, BezierIsMonotonicAndHitsItsEnds) {
  Curve ease = Curve::Bezier(0.42f, 0, 0.58f, 1);
  float prev = 0;
  for (int i = 1; i <= 100; ++i) {
    float v = ease.Evaluate(i / 100.0f);
    // The small slack allows for rounding between neighbouring samples. As prev starts at 0, the
    // first sample may not dip below the start either.
    EXPECT_GE(v, prev - 1e-6f);
    prev = v;
  }
  // The control points mirror each other, 0.42 = 1 - 0.58 and 0 = 1 - 1, so the curve passes
  // through its middle at (0.5, 0.5).
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-4);  // symmetric curve
  EXPECT_FLOAT_EQ(ease.Evaluate(1), 1);
}

}  // namespace
}  // namespace lp
