#include <gtest/gtest.h>

#include <fmt/format.h>

#include <random>

#include "PhysicsTestScene.h"
#include "engine/physics/PhysicsWalls.h"

namespace lp::test {
namespace {

struct BowlCase {
  const char* label;
  bool topDown;        // a pot seen from above: no gravity, a full ring
  float pushForce;     // kg*px/s^2, outward from the bowl centre every 0.7 s
  int frames;
};

class BowlWalls : public PhysicsScene, public ::testing::WithParamInterface<BowlCase> {};

// Forty pieces pushed outward again and again never leave the bowl.
TEST_P(BowlWalls, KeepFortyPiecesInside) {
  const BowlCase& c = GetParam();
  const float radius = 220;
  if (c.topDown) world->SetGravity({0, 0});
  GameObject* bowl = scene.CreateObject("Bowl", canvas);
  bowl->SetLocalPosition({100, -40, 0});
  auto walls = AddRingWalls(*bowl, {0, 0}, radius, 40, 24, c.topDown ? 0.f : 180.f, 360.f, "Bowl");
  EXPECT_EQ(walls.size(), 24u);
  EXPECT_EQ(walls[0]->tag(), "Bowl");
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-1, 1);
  std::vector<GameObject*> pieces;
  for (int i = 0; i < 40; ++i) {
    Vec2 p{u(rng) * 140, c.topDown ? u(rng) * 140 : -std::fabs(u(rng)) * 150};
    pieces.push_back(Box(fmt::format("Piece{}", i), p, {36, 28}, BodyType::Dynamic, "Piece", bowl));
  }
  for (int f = 0; f < c.frames; ++f) {
    if (f % 42 == 0)  // 0.7 s
      for (GameObject* p : pieces) {
        Vec2 out = Px(p).Normalized();
        p->GetComponent<Rigidbody2D>()->AddForce(out * c.pushForce);
      }
    Run(1);
  }
  for (GameObject* p : pieces) {
    Vec2 at = Px(p);
    EXPECT_LT(at.Length(), radius) << p->name() << " at " << at.x << "," << at.y;
    if (!c.topDown) {
      EXPECT_LT(at.y, 40) << p->name();  // still down in the bowl
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bowls, BowlWalls,
                         ::testing::Values(BowlCase{"PotFromAbove", true, 3000, 1200},
                                           BowlCase{"PotHardKicks", true, 40000, 600},
                                           BowlCase{"BowlFromSide", false, 1000, 1200}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PhysicsScene, BoxWallsHoldPiecesUnderGravity) {
  GameObject* tray = scene.CreateObject("Tray", canvas);
  auto walls = AddBoxWalls(*tray, Rect{-200, -150, 400, 300}, 30, true);
  ASSERT_EQ(walls.size(), 4u);
  std::vector<GameObject*> pieces;
  for (int i = 0; i < 12; ++i)
    pieces.push_back(Box(fmt::format("P{}", i), {-150.0f + 25 * i, 100}, {30, 30}, BodyType::Dynamic, "Piece", tray));
  world->SetGravity({3, -9.8f});  // tilted, but less than friction holds
  Run(240);
  for (GameObject* p : pieces) {
    EXPECT_TRUE((Rect{-200, -150, 400, 300}.Contains(Px(p)))) << p->name();
    EXPECT_LT(Px(p).y, 0) << p->name();  // piled up low
    EXPECT_LT(p->GetComponent<Rigidbody2D>()->velocity().Length(), 5.0f) << p->name();  // at rest
  }
}

}  // namespace
}  // namespace lp::test
