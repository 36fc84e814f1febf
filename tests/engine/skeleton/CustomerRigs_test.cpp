// The customer rigs shipped in assets/SkeletonData and their SVG parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/skeleton/SkeletonAnimation.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

// The source tree, found from this file (the rigs are checked before any build copies them).
fs::path SourceAssets() { return fs::path(LP_SOURCE_DIR) / "assets"; }

const char* const kCustomerAnimations[] = {"eat", "jujue", "stand_zuozi", "stand_bukaixin", "shangyizi",
                                          "bukaixin_xiayizi", "kaixin_xiayizi", "walk", "walk_bukaixin"};

struct SvgSize {
  bool found = false;
  float w = 0, h = 0;
};

// Number in the attribute `name="..."` of the root <svg> tag; -1 when absent.
float SvgAttribute(const std::string& tag, const std::string& name) {
  size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return -1;
  return std::stof(tag.substr(at + name.size() + 3));
}

SvgSize ReadSvgSize(const fs::path& path) {
  std::ifstream in(path);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  size_t open = s.find("<svg");
  std::string tag = open == std::string::npos ? "" : s.substr(open, s.find('>', open) - open);
  return {true, SvgAttribute(tag, "width"), SvgAttribute(tag, "height")};
}

struct Bounds {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  void Add(Vec2 p) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
};

// Box around every quad's corners, or only around their centres.
Bounds QuadBounds(const SkeletonAnimation& anim, bool corners) {
  std::vector<SpriteQuad> quads;
  anim.CollectQuads(quads);
  Bounds b;
  for (auto& q : quads) {
    if (!corners) {
      b.Add(q.transform.Apply({0, 0}));
      continue;
    }
    for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}})
      b.Add(q.transform.Apply({corner.x * q.size.x, corner.y * q.size.y}));
  }
  return b;
}

class CustomerRigTest : public ::testing::TestWithParam<int> {
 protected:
  std::string Prefix() const { return "cust" + std::to_string(GetParam()); }
  std::shared_ptr<const SkeletonData> Load() const {
    return SkeletonData::FromFile((SourceAssets() / "SkeletonData" / ("customer" + std::to_string(GetParam()) + ".json")).string());
  }
};

TEST_P(CustomerRigTest, LoadsCleanlyWithEveryCustomerAnimation) {
  test::LogCapture logs;
  auto data = Load();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(logs.lines().empty()) << logs.lines().front();
  for (const char* name : kCustomerAnimations) {
    const Animation* a = data->FindAnimation(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_GT(a->duration, 0.2f) << name;
  }
  // Eating ends its sound with "stop", once, before the animation is over.
  const Animation* eat = data->FindAnimation("eat");
  ASSERT_EQ(eat->events.size(), 1u);
  EXPECT_EQ(data->events()[eat->events[0].event].name, "stop");
  EXPECT_LT(eat->events[0].time, eat->duration);
}

TEST_P(CustomerRigTest, EverySpriteIsAnSvgOfTheAttachmentSize) {
  auto data = Load();
  ASSERT_NE(data, nullptr);
  const fs::path art = SourceAssets() / "art" / "Skeleton_Customer";
  for (const SkinData& skin : data->skins()) {
    for (const AttachmentData& a : skin.attachments) {
      // Sprite names are global: each character's parts carry its prefix, props "cust_".
      EXPECT_TRUE(a.sprite.rfind(Prefix() + "_", 0) == 0 || a.sprite.rfind("cust_", 0) == 0) << a.sprite;
      SvgSize svg = ReadSvgSize(art / (a.sprite + ".svg"));
      ASSERT_TRUE(svg.found) << a.sprite;
      EXPECT_EQ(svg.w, a.width) << a.sprite;
      EXPECT_EQ(svg.h, a.height) << a.sprite;
    }
  }
}

TEST_P(CustomerRigTest, StandsAbout260PxTallOnTheGroundAndStaysInShape) {
  auto data = Load();
  ASSERT_NE(data, nullptr);
  SkeletonAnimation anim(data);
  Bounds standing = QuadBounds(anim, true);
  EXPECT_NEAR(standing.maxY - standing.minY, 260, 20);
  EXPECT_NEAR(standing.minY, 0, 6);  // the feet on the origin
  // No animation throws a part far from the body or into the ground at any moment.
  for (const char* name : kCustomerAnimations) {
    anim.SetToSetupPose();
    ASSERT_TRUE(anim.PlayAnimation(name, false));
    for (int frame = 0; frame < 200 && !anim.state()->finished(); ++frame) {
      anim.Update(1 / 60.f);
      Bounds centres = QuadBounds(anim, false);
      ASSERT_GT(centres.minX, -100) << name << " frame " << frame;
      ASSERT_LT(centres.maxX, 100) << name << " frame " << frame;
      ASSERT_LT(centres.maxY, 280) << name << " frame " << frame;
      ASSERT_GT(QuadBounds(anim, true).minY, -12) << name << " frame " << frame;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Customers, CustomerRigTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace lp
