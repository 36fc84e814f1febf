/*
 * Checks how rig JSON becomes shared skeleton data, and how a skeleton built on it places its
 * bones. A valid rig is compared with known values first; then a table of broken rigs shows that
 * each is refused with a null result and a log line naming the problem. The broken ones are either
 * patched copies of the shared test rig or small documents of their own. The last test takes the
 * same route from files on disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestRig.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

using nlohmann::json;

TEST(SkeletonDataTest, ParsesHierarchySlotsSkinsAndAnimations) {
  auto data = SkeletonData::FromJson(test::TestRigJson());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->name(), "testrig");
  ASSERT_EQ(data->bones().size(), 3u);
  // Parents are stored as indices into the same list: the arm at 2 points to the body at 1.
  EXPECT_EQ(data->bones()[2].parent, 1);
  EXPECT_FLOAT_EQ(data->bones()[2].rotation, 90);
  EXPECT_EQ(data->slots()[1].color, Color::Rgb255(255, 128, 64));
  EXPECT_EQ(data->skins().size(), 2u);
  EXPECT_EQ(data->defaultSkin().name, "default");
  const Animation* wave = data->FindAnimation("wave");
  ASSERT_NE(wave, nullptr);
  // The rig gives no duration for "wave"; its last rotation key and last event are both at 0.5 s.
  // "idle" has no keys at all, so it needs the explicit value.
  EXPECT_FLOAT_EQ(wave->duration, 0.5f);           // from the last key
  EXPECT_FLOAT_EQ(data->FindAnimation("idle")->duration, 1);  // given
  // Both events are "step", declared with 7 and "left". The second key carries its own 3, while
  // the first has neither value and takes both from the declaration.
  EXPECT_EQ(wave->events[1].intValue, 3);           // key overrides the declaration
  EXPECT_EQ(wave->events[0].intValue, 7);           // declaration default
  EXPECT_EQ(wave->events[0].stringValue, "left");
}

TEST(SkeletonDataTest, WorldTransformFollowsTheHierarchy) {
  Skeleton sk(SkeletonData::FromJson(test::TestRigJson()));
  sk.UpdateWorldTransform();
  // arm sits at (10, 100) and is turned 90 degrees, so its local +x points up.
  Vec2 armTip = sk.bones()[2].world.Apply({40, 0});
  // Body (0, 100) plus arm offset (10, 0) gives (10, 100); the point (40, 0) turned by 90 degrees
  // becomes (0, 40), which makes (10, 140).
  EXPECT_NEAR(armTip.x, 10, 1e-4);
  EXPECT_NEAR(armTip.y, 140, 1e-4);
  // The mirror applies to the rig before the position is added: 10 * -1 + 5 = -5. Mirroring the
  // position as well would give -15.
  sk.scale = {-1, 1};  // mirrored rig
  sk.position = {5, 0};
  // Needed again after the fields change, so that the bones' world transforms take in the new
  // scale and position.
  sk.UpdateWorldTransform();
  armTip = sk.bones()[2].world.Apply({40, 0});
  EXPECT_NEAR(armTip.x, -5, 1e-4);
  EXPECT_NEAR(armTip.y, 140, 1e-4);
}

// One broken rig and the text its log must contain. A row fills either patch or replacement; when
// patch is not empty, replacement is not read.
struct MalformedCase {
  const char* label;
  const char* patch;  // JSON merge patch applied to the test rig ("" = replace the rig)
  const char* replacement;
  const char* logFragment;
};

class MalformedRigTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedRigTest, IsLoggedAndRejected) {
  const MalformedCase& c = GetParam();
  json rig;
  // A merge patch joins objects member by member but replaces arrays whole. A "skins" patch
  // therefore adds "red" beside the existing skins, while a "slots" patch leaves the rig with just
  // the one slot it lists.
  if (*c.patch) {
    rig = test::TestRigJson();
    rig.merge_patch(json::parse(c.patch));
  } else {
    rig = json::parse(c.replacement);
  }
  test::LogCapture logs;
  EXPECT_EQ(SkeletonData::FromJson(rig), nullptr);
  // Stops here when nothing was logged, because the failure messages below call back(), which
  // needs at least one line.
  ASSERT_FALSE(logs.lines().empty());
  EXPECT_TRUE(logs.Contains("skeleton: ")) << logs.lines().back();
  EXPECT_TRUE(logs.Contains(c.logFragment)) << logs.lines().back();
}

// Each row breaks one rule. ParentAfterChild names a bone that does exist but comes later, so
// parents must be listed first; DrawOrderMissesASlot gives two of the three slots. The labels
// become test names, so they must be unique and hold only letters, digits or underscores. A new
// rule in the parser needs a row here with a piece of its message.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedRigTest,
    ::testing::Values(
        MalformedCase{"NotAnObject", "", "[1, 2]", "must be an object"},
        MalformedCase{"NoBones", "", R"({"slots": []})", "missing 'bones'"},
        MalformedCase{"EmptyBones", "", R"({"bones": []})", "at least one bone"},
        MalformedCase{"ParentAfterChild", "",
                      R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "parent 'b'"},
        MalformedCase{"DuplicateBone", "", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "defined twice"},
        MalformedCase{"RotationIsText", "", R"({"bones": [{"name": "a", "rotation": "90"}]})",
                      "'rotation' must be a number"},
        MalformedCase{"SlotOnUnknownBone", R"({"slots": [{"name": "s", "bone": "tail"}]})", "",
                      "unknown bone 'tail'"},
        MalformedCase{"SkinForUnknownSlot", R"({"skins": {"red": {"tail": {}}}})", "", "unknown slot 'tail'"},
        MalformedCase{"AttachmentWithoutSize", R"({"skins": {"red": {"torso": {"torso": {"sprite": "x"}}}}})", "",
                      "needs 'width' and 'height'"},
        MalformedCase{"BadColour", R"({"slots": [{"name": "s", "bone": "root", "color": "fz0000"}]})", "",
                      "bad colour"},
        MalformedCase{"AnimationOfUnknownBone", R"({"animations": {"x": {"bones": {"tail": {}}}}})", "",
                      "unknown bone 'tail'"},
        MalformedCase{"UnknownTimeline",
                      R"({"animations": {"x": {"bones": {"arm": {"rotation": []}}}}})", "",
                      "unknown timeline 'rotation'"},
        MalformedCase{"KeysOutOfOrder",
                      R"({"animations": {"x": {"bones": {"arm": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
                      "", "time order"},
        MalformedCase{"NegativeTime",
                      R"({"animations": {"x": {"bones": {"arm": {"rotate": [{"time": -1}]}}}}})", "",
                      "must not be negative"},
        MalformedCase{"UnknownCurve",
                      R"({"animations": {"x": {"bones": {"arm": {"rotate": [{"curve": "wobbly"}]}}}}})", "",
                      "unknown curve 'wobbly'"},
        MalformedCase{"BezierXOutOfRange",
                      R"({"animations": {"x": {"bones": {"arm": {"rotate": [{"curve": [1.5, 0, 0.5, 1]}]}}}}})",
                      "", "x controls"},
        MalformedCase{"UndeclaredEvent", R"({"animations": {"x": {"events": [{"time": 0, "name": "boom"}]}}})",
                      "", "event 'boom' is not declared"},
        MalformedCase{"DrawOrderMissesASlot",
                      R"({"animations": {"x": {"drawOrder": [{"time": 0, "order": ["hand", "face"]}]}}})", "",
                      "every slot once"},
        MalformedCase{"ColourKeyWithoutColour",
                      R"({"animations": {"x": {"slots": {"hand": {"color": [{"time": 0}]}}}}})", "",
                      "needs 'color'"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.label); });

TEST(SkeletonDataTest, FromFileRejectsMissingAndBrokenFiles) {
  std::string dir = test::TempDir("skel");
  {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // FromFile reads it. The JSON stops in the middle of a bone, which makes it a syntax error and
    // not a rule violation.
    std::ofstream(dir + "/broken.json") << "{\"bones\": [ {\"name\": ";
  }
  test::LogCapture logs;
  // A missing file and an unparsable one both return null; the log text is what tells them apart.
  EXPECT_EQ(SkeletonData::FromFile(dir + "/none.json"), nullptr);
  EXPECT_TRUE(logs.Contains("cannot read rig file"));
  EXPECT_EQ(SkeletonData::FromFile(dir + "/broken.json"), nullptr);
  EXPECT_TRUE(logs.Contains("not valid JSON"));
  {
    std::ofstream(dir + "/good.json") << test::TestRigJson().dump();
  }
  // A sound rig in the same directory loads, so the two refusals come from the files and not from
  // the path.
  EXPECT_NE(SkeletonData::FromFile(dir + "/good.json"), nullptr);
}

}  // namespace
}  // namespace lp
