/*
 * Drives a skeleton component through a scene and reads back what it would draw, as a list of
 * sprite quads. Most checks follow one path: pose or recolour the rig, advance it with a scene
 * step or a direct update, then collect quads and compare names, order, size, colour or position.
 * The fixture gives each test its own scene, object and rig, so no pose carries over. The last
 * tests build the component from JSON properties through a loader callback, then try the loader
 * that reads rigs from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "TestRig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

// Collecting takes the component as const, so a test can look at the pose repeatedly without
// advancing it.
std::vector<SpriteQuad> Quads(const SkeletonAnimation& anim) {
  std::vector<SpriteQuad> out;
  anim.CollectQuads(out);
  return out;
}

// Lists the visible parts in drawing order. A hidden slot leaves no gap, so an index such as [2]
// names the eyes only while torso and hand are both shown before them.
std::vector<std::string> SpriteNames(const SkeletonAnimation& anim) {
  std::vector<std::string> names;
  for (auto& q : Quads(anim)) names.push_back(*q.sprite);
  return names;
}

// Members initialise in declaration order, and each one uses the one before: the scene creates the
// object, and the object creates the component. Reordering them would use a pointer before it is
// set.
struct Fixture : ::testing::Test {
  Scene scene;
  GameObject* object = scene.CreateObject("Customer");
  SkeletonAnimation* anim = object->AddComponent<SkeletonAnimation>(SkeletonData::FromJson(test::TestRigJson()));
};

using SkeletonAnimationTest = Fixture;

TEST_F(SkeletonAnimationTest, QuadsFollowObjectBoneAndAttachmentTransforms) {
  object->SetLocalPosition({200, 50, 0});
  object->SetLocalScale({2, 2, 1});
  auto quads = Quads(*anim);
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(*quads[0].sprite, "t_torso");
  EXPECT_EQ(*quads[1].sprite, "t_hand");
  // hand: attachment at x=40 on the arm bone (at (10,100), turned 90) -> (10,140)
  // in rig space, then the object's scale 2 and offset (200, 50).
  Vec2 centre = quads[1].transform.Apply({0, 0});
  // x is 10 * 2 + 200 = 220 and y is 140 * 2 + 50 = 330, so scaling comes before the offset.
  EXPECT_NEAR(centre.x, 220, 1e-3);
  EXPECT_NEAR(centre.y, 330, 1e-3);
  EXPECT_NEAR(quads[1].transform.RotationDegrees(), 90, 1e-3);
  // The size stays as the rig gives it, 20 by 20, because the object's scale of 2 is already in
  // the transform. Scaling both would draw the hand four times too wide.
  EXPECT_EQ(quads[1].size, (Vec2{20, 20}));
  EXPECT_EQ(quads[1].color, Color::Rgb255(255, 128, 64));  // slot colour
  EXPECT_LT(quads[0].order, quads[1].order);
}

TEST_F(SkeletonAnimationTest, ColourMultipliesComponentSkeletonAndSlot) {
  anim->color = Color(1, 1, 1, 0.5f);
  anim->skeleton()->color = Color(0.5f, 1, 1, 1);
  auto quads = Quads(*anim);
  // The factors multiply per channel: red is 0.5 * 1, green 128/255, blue 64/255 and alpha 0.5 *
  // 1. Leaving out one of the three sources changes the product.
  Color want = Color(0.5f, 1, 1, 0.5f) * Color::Rgb255(255, 128, 64);
  EXPECT_EQ(quads[1].color, want);
  anim->color.a = 0;  // fully transparent slots are left out
  // The component's alpha is a factor of all three slots, so zero there empties the whole list.
  EXPECT_TRUE(Quads(*anim).empty());
}

TEST_F(SkeletonAnimationTest, SkinsSwitchAttachmentsAndFallBackToDefault) {
  EXPECT_TRUE(anim->SetSkin("blue"));
  // The blue skin defines just the torso, so hand and eyes have to come from the default skin.
  EXPECT_EQ(SpriteNames(*anim), (std::vector<std::string>{"t_torso_blue", "t_hand", "t_eyes_open"}));
  test::LogCapture logs;
  EXPECT_FALSE(anim->SetSkin("green"));
  EXPECT_TRUE(logs.Contains("no skin 'green'"));
  // A refused skin leaves the earlier choice in force instead of dropping back to the default.
  EXPECT_EQ(anim->skeleton()->skinName(), "blue");
  EXPECT_TRUE(anim->SetSkin("default"));
  EXPECT_EQ(SpriteNames(*anim)[0], "t_torso");
}

TEST_F(SkeletonAnimationTest, PlayPosesAtOnceAndSceneUpdatesAdvanceIt) {
  ASSERT_TRUE(anim->PlayAnimation("blink", false));
  EXPECT_EQ(anim->AnimationName(), "blink");
  // At time 0 the eyes are closed already, before any update.
  EXPECT_EQ(SpriteNames(*anim)[2], "t_eyes_closed");
  // 0.3 s lies between the null attachment key at 0.2 s and the eyes_open key at 0.4 s, well clear
  // of both, so frame rounding can't change the result.
  for (int i = 0; i < 18; ++i) scene.Step(1 / 60.f);  // 0.3 s: face hidden
  EXPECT_EQ(SpriteNames(*anim), (std::vector<std::string>{"t_torso", "t_hand"}));
  // 18 + 24 frames make 0.7 s, past the draw order key at 0.5 s. The hand is fading but reaches
  // zero alpha only at 1 s, so it is still listed.
  for (int i = 0; i < 24; ++i) scene.Step(1 / 60.f);  // 0.7 s: order changed, eyes open
  EXPECT_EQ(SpriteNames(*anim), (std::vector<std::string>{"t_hand", "t_eyes_open", "t_torso"}));
  // The reset has to undo the changed draw order as well as the attachments.
  anim->SetToSetupPose();
  EXPECT_EQ(SpriteNames(*anim), (std::vector<std::string>{"t_torso", "t_hand", "t_eyes_open"}));
}

TEST_F(SkeletonAnimationTest, PausedObjectAndZeroTimeScaleHoldThePose) {
  int completes = 0;
  anim->SetCompleteCallback([&](const std::string&, int) { ++completes; });
  anim->PlayAnimation("wave", true);
  anim->SetTimeScale(0);
  // Two seconds would be four passes of the 0.5 s animation at normal speed, so a time scale that
  // was ignored would show up as completions.
  for (int i = 0; i < 120; ++i) scene.Step(1 / 60.f);
  EXPECT_EQ(completes, 0);
  // Rotation keys add to the setup pose: 90 from the bone plus 0 from the first key.
  EXPECT_FLOAT_EQ(anim->skeleton()->bones()[2].rotation, 90);
  anim->SetTimeScale(1);
  // 15 frames are 0.25 s, half of the 0.5 s between the keys, giving 90 + 15 = 105.
  for (int i = 0; i < 15; ++i) scene.Step(1 / 60.f);
  EXPECT_NEAR(anim->skeleton()->bones()[2].rotation, 105, 1e-3);  // halfway to +30
  object->SetActive(false);  // inactive objects are not updated
  for (int i = 0; i < 60; ++i) scene.Step(1 / 60.f);
  // The animation stood 0.25 s before its first completion, so the extra second would have been
  // counted had the object still been updated.
  EXPECT_EQ(completes, 0);
}

// The object stays at the origin, so the hand at (10, 140) goes to (-10, 140), and unflipping
// brings it back.
TEST_F(SkeletonAnimationTest, FlipMirrorsAroundTheObjectOrigin) {
  anim->SetFlipX(true);
  EXPECT_TRUE(anim->flipX());
  Vec2 hand = Quads(*anim)[1].transform.Apply({0, 0});
  EXPECT_NEAR(hand.x, -10, 1e-3);
  EXPECT_NEAR(hand.y, 140, 1e-3);
  anim->SetFlipX(false);
  EXPECT_NEAR(Quads(*anim)[1].transform.Apply({0, 0}).x, 10, 1e-3);
}

TEST_F(SkeletonAnimationTest, CallbackMayReplaceOrDropTheRig) {
  int events = 0;
  anim->SetEventCallback([&](const SkeletonEvent&) {
    ++events;
    // The rig is replaced from inside the update that is reporting its events, so the update must
    // not go on using the old animation state after the callback returns.
    anim->SetData(events == 1 ? SkeletonData::FromJson(test::TestRigJson()) : nullptr);
  });
  anim->PlayAnimation("wave", true);
  // Two seconds of a looping 0.5 s animation with three events per pass; a count of 1 shows that
  // the rest were dropped with the old rig.
  anim->Update(2.0f);  // would fire many events; the first one swaps the rig
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(anim->valid());
  // The new rig starts with no animation, so it has to be played again. The event callback does
  // survive the swap, as the second count shows.
  EXPECT_EQ(anim->AnimationName(), "");
  anim->PlayAnimation("wave", true);
  anim->Update(0.1f);  // the second drops it
  EXPECT_EQ(events, 2);
  EXPECT_FALSE(anim->valid());
}

TEST(SkeletonAnimationEmptyTest, WithoutRigEverythingIsANoOp) {
  Scene scene;
  auto* anim = scene.CreateObject("Empty")->AddComponent<SkeletonAnimation>();
  EXPECT_FALSE(anim->valid());
  EXPECT_FALSE(anim->PlayAnimation("walk", true));
  EXPECT_FALSE(anim->SetSkin("red"));
  anim->SetToSetupPose();
  // With no rig there is no state to hold the scale, so the component has to remember it until
  // SetData.
  anim->SetTimeScale(0.5f);
  scene.Step(1 / 60.f);
  EXPECT_EQ(anim->AnimationName(), "");
  EXPECT_TRUE(Quads(*anim).empty());
  // Settings made early apply to a rig that arrives later.
  anim->SetData(SkeletonData::FromJson(test::TestRigJson()));
  EXPECT_FLOAT_EQ(anim->state()->timeScale(), 0.5f);
}

TEST(SkeletonComponentsTest, PrefabPropsConfigureTheComponent) {
  std::vector<std::string> asked;
  RegisterSkeletonComponents([&](const std::string& path) -> std::shared_ptr<const SkeletonData> {
    asked.push_back(path);
    return path == "SkeletonData/test" ? SkeletonData::FromJson(test::TestRigJson()) : nullptr;
  });
  ASSERT_TRUE(IsComponentTypeRegistered("SkeletonAnimation"));
  Scene scene;
  auto* object = scene.CreateObject("Person");
  ASSERT_TRUE(AddComponentFromJson(*object, nlohmann::json::parse(R"({"type": "SkeletonAnimation",
      "rig": "SkeletonData/test", "skin": "blue", "animation": "wave", "loop": false, "timeScale": 0.5})")));
  auto* anim = object->GetComponent<SkeletonAnimation>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->AnimationName(), "wave");
  EXPECT_FALSE(anim->state()->loop());
  EXPECT_FLOAT_EQ(anim->timeScale(), 0.5f);
  EXPECT_EQ(anim->skeleton()->skinName(), "blue");

  test::LogCapture logs;
  auto* other = scene.CreateObject("Ghost");
  // A missing rig still counts as success: the component is added without a rig and the problem is
  // logged.
  EXPECT_TRUE(AddComponentFromJson(*other, nlohmann::json::parse(R"({"type": "SkeletonAnimation", "rig": "nope"})")));
  EXPECT_TRUE(logs.Contains("no rig 'nope'"));
  ASSERT_NE(other->GetComponent<SkeletonAnimation>(), nullptr);
  EXPECT_FALSE(other->GetComponent<SkeletonAnimation>()->valid());
  // The loader gets the path just as the JSON spells it, once for each component.
  EXPECT_EQ(asked, (std::vector<std::string>{"SkeletonData/test", "nope"}));
}

TEST(SkeletonComponentsTest, FileLoaderReadsOnceAndCaches) {
  std::string dir = test::TempDir("skel-loader");
  std::filesystem::create_directories(dir + "/SkeletonData");
  { std::ofstream(dir + "/SkeletonData/a.json") << test::TestRigJson().dump(); }
  // The loader takes a path relative to the directory and without ".json", the same form the
  // prefab property uses.
  auto loader = MakeFileSkeletonLoader(dir);
  auto first = loader("SkeletonData/a");
  ASSERT_NE(first, nullptr);
  // Compares pointers, not contents: a second parse would give equal data at another address and
  // fail.
  EXPECT_EQ(loader("SkeletonData/a"), first);  // same shared data
  test::LogCapture logs;
  EXPECT_EQ(loader("SkeletonData/missing"), nullptr);
  // The failure is remembered too, so asking again adds no second log line.
  EXPECT_EQ(loader("SkeletonData/missing"), nullptr);
  EXPECT_EQ(logs.lines().size(), 1u);  // a missing rig is reported once
}

}  // namespace
}  // namespace lp
