#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PhysicsTestScene.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/TestSupport.h"

namespace lp::test {
namespace {

class PhysicsWorldTest : public PhysicsScene {};

struct ForceCase {
  float mass;              // 0: from density (a 100x100 px box is 1 kg)
  float expectedVelocity;  // px/s after one step of the force
};

class PushedBody : public PhysicsScene, public ::testing::WithParamInterface<ForceCase> {};

// 1000 kg*px/s^2 = 10 N for one 1/60 s step: dv = 10 N / m * (1/60 s) m/s.
TEST_P(PushedBody, ForceActsForOneStepInPixelUnits) {
  world->SetGravity({0, 0});
  GameObject* piece = Box("Piece", {0, 0}, {100, 100}, BodyType::Dynamic);
  auto* rb = piece->GetComponent<Rigidbody2D>();
  RigidbodySettings s = rb->settings();
  s.mass = GetParam().mass;
  rb->SetSettings(s);
  rb->AddForce({1000, 0});
  Run(1);
  ASSERT_TRUE(rb->hasBody());
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedVelocity, 0.05f);
  EXPECT_NEAR(rb->velocity().y, 0, 1e-4f);
  Run(60);  // no further force: the speed holds and the object moves with the body
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedVelocity, 0.05f);
  EXPECT_NEAR(Px(piece).x, GetParam().expectedVelocity * 61 / 60, 0.5f);
  EXPECT_NEAR(Px(piece).y, 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Masses, PushedBody,
                         ::testing::Values(ForceCase{0, 1000 / 100.0f / 60 * 100}, ForceCase{2, 1000 / 100.0f / 60 * 50},
                                           ForceCase{0.5f, 1000 / 100.0f / 60 * 200}));

TEST_F(PhysicsWorldTest, ImpulseBeforeTheBodyExistsIsKept) {
  world->SetGravity({0, 0});
  GameObject* piece = Box("Piece", {0, 0}, {100, 100}, BodyType::Dynamic);
  auto* rb = piece->GetComponent<Rigidbody2D>();
  rb->AddImpulse({0, 300});  // 3 N*s on 1 kg: 3 m/s = 300 px/s
  EXPECT_FALSE(rb->hasBody());
  Run(1);
  EXPECT_NEAR(rb->velocity().y, 300, 0.5f);
}

struct RestCase {
  Vec2 boxSize;        // px
  float parentScale;   // an extra scaled parent between canvas and box
  float expectedRestY; // px, centre of the box resting on a floor whose top is y = 0
};

class RestingBox : public PhysicsScene, public ::testing::WithParamInterface<RestCase> {};

// Box2D boxes keep a skin of about 1 px; the rest height tells the pixel scale is right.
TEST_P(RestingBox, SizeFollowsPixelsAndScale) {
  Box("Floor", {0, -50}, {1400, 100}, BodyType::Static, "Floor");
  GameObject* holder = scene.CreateObject("Holder", canvas);
  float k = GetParam().parentScale;
  holder->SetLocalScale({k, k, 1});
  GameObject* box = Box("Box", {0, 200 / k}, GetParam().boxSize, BodyType::Dynamic, "Piece", holder);
  Run(180);
  float restY = holder->WorldMatrix().Apply(Px(box)).y / 0.01f;  // canvas px
  EXPECT_NEAR(restY, GetParam().expectedRestY, 2.5f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RestingBox,
                         ::testing::Values(RestCase{{100, 100}, 1, 50}, RestCase{{60, 40}, 1, 20},
                                           RestCase{{100, 100}, 2, 100}, RestCase{{80, 30}, 0.5f, 7.5f}));

TEST_F(PhysicsWorldTest, DynamicBodyWritesPositionAndRotationBack) {
  world->SetGravity({0, 0});
  GameObject* piece = Box("Piece", {100, 50}, {50, 50}, BodyType::Dynamic);
  auto* rb = piece->GetComponent<Rigidbody2D>();
  RigidbodySettings s = rb->settings();
  s.angularDamping = 0;
  rb->SetSettings(s);
  rb->SetVelocity({120, -60});
  rb->SetAngularVelocity(90);
  Run(60);
  EXPECT_NEAR(Px(piece).x, 220, 0.5f);
  EXPECT_NEAR(Px(piece).y, -10, 0.5f);
  EXPECT_NEAR(piece->worldRotationZ(), 90, 0.5f);
}

TEST_F(PhysicsWorldTest, ObjectMovedByHandMovesItsDynamicBody) {
  world->SetGravity({0, 0});
  GameObject* piece = Box("Piece", {0, 0}, {50, 50}, BodyType::Dynamic);
  Run(2);
  piece->SetLocalPosition({-400, 120, 0});  // e.g. a pooled piece placed again
  Run(1);
  EXPECT_NEAR(Px(piece).x, -400, 0.01f);
  EXPECT_NEAR(Px(piece).y, 120, 0.01f);
}

TEST_F(PhysicsWorldTest, BodiesLiveWhileEnabledAndActive) {
  GameObject* piece = Box("Piece", {0, 0}, {50, 50}, BodyType::Dynamic);
  EXPECT_EQ(world->bodyCount(), 0);  // made at start, not at add
  Run(1);
  EXPECT_EQ(world->bodyCount(), 1);
  piece->SetActive(false);
  EXPECT_EQ(world->bodyCount(), 0);
  piece->SetActive(true);
  Run(1);
  EXPECT_EQ(world->bodyCount(), 1);
  piece->GetComponent<Rigidbody2D>()->SetEnabled(false);
  Run(1);  // the collider stays, on a kinematic body of its own
  EXPECT_EQ(world->bodyCount(), 1);
  piece->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(world->bodyCount(), 0);
  piece->GetComponent<BoxCollider2D>()->SetEnabled(true);
  piece->GetComponent<Rigidbody2D>()->SetEnabled(true);
  GameObject::Destroy(piece);
  Run(1);
  EXPECT_EQ(world->bodyCount(), 0);
}

TEST_F(PhysicsWorldTest, ResizingTheObjectRebuildsItsAutoSizedBox) {
  Box("Floor", {0, -50}, {1400, 100}, BodyType::Static);
  GameObject* box = Box("Box", {0, 100}, {100, 100}, BodyType::Dynamic);
  Run(120);
  EXPECT_NEAR(Px(box).y, 50, 2.5f);
  box->SetSize({200, 200});
  box->SetLocalPosition({0, 200, 0});
  Run(120);
  EXPECT_NEAR(Px(box).y, 100, 2.5f);
}

TEST_F(PhysicsWorldTest, WorldWithoutSceneWorldLogsAndSkips) {
  Scene other;
  LogCapture log;
  GameObject* o = other.CreateObject("Lonely");
  o->AddComponent<Rigidbody2D>();
  other.Step(kFrame);
  EXPECT_TRUE(log.Contains("no PhysicsWorld"));
  EXPECT_FALSE(o->GetComponent<Rigidbody2D>()->hasBody());
}

TEST_F(PhysicsWorldTest, LongFrameIsCappedInSubSteps) {
  world->SetGravity({0, 0});
  Run(1);
  long long before = world->stepCount();
  scene.Step(1.0f);
  EXPECT_EQ(world->stepCount() - before, world->settings().maxSubSteps);
  before = world->stepCount();
  for (int i = 0; i < 4; ++i) scene.Step(1.0f / 120);  // half frames: one step every second tick
  EXPECT_EQ(world->stepCount() - before, 2);
}

TEST(PhysicsPrefabProps, BadFieldsGetDefaultsAndALogLine) {
  RegisterPhysicsComponents();
  auto o = GameObject::Create("Piece");
  LogCapture log;
  nlohmann::json rb = {{"type", "Rigidbody2D"}, {"bodyType", "floaty"}, {"mass", "heavy"}, {"gravityScale", 0.5}};
  nlohmann::json box = {{"type", "BoxCollider2D"}, {"size", {10}}, {"isTrigger", 1}, {"friction", 0.1}};
  ASSERT_TRUE(AddComponentFromJson(*o, rb));
  ASSERT_TRUE(AddComponentFromJson(*o, box));
  auto* body = o->GetComponent<Rigidbody2D>();
  auto* collider = o->GetComponent<BoxCollider2D>();
  EXPECT_EQ(body->type(), BodyType::Dynamic);
  EXPECT_EQ(body->settings().mass, 0);
  EXPECT_FLOAT_EQ(body->settings().gravityScale, 0.5f);
  EXPECT_FALSE(collider->settings().size.has_value());
  EXPECT_FALSE(collider->isTrigger());
  EXPECT_FLOAT_EQ(collider->settings().friction, 0.1f);
  EXPECT_TRUE(log.Contains("bodyType"));
  EXPECT_TRUE(log.Contains("'mass'"));
  EXPECT_TRUE(log.Contains("'size'"));
  EXPECT_TRUE(log.Contains("'isTrigger'"));
}

TEST(PhysicsPrefabProps, GoodFieldsAreRead) {
  RegisterPhysicsComponents();
  auto o = GameObject::Create("Wall");
  nlohmann::json rb = {{"type", "Rigidbody2D"}, {"bodyType", "kinematic"}, {"mass", 2}, {"fixedRotation", true}};
  nlohmann::json box = {{"type", "BoxCollider2D"}, {"size", {30, 40}}, {"offset", {1, 2}}, {"isTrigger", true}};
  ASSERT_TRUE(AddComponentFromJson(*o, rb));
  ASSERT_TRUE(AddComponentFromJson(*o, box));
  EXPECT_EQ(o->GetComponent<Rigidbody2D>()->type(), BodyType::Kinematic);
  EXPECT_TRUE(o->GetComponent<Rigidbody2D>()->settings().fixedRotation);
  EXPECT_EQ(o->GetComponent<BoxCollider2D>()->EffectiveSize(), (Vec2{30, 40}));
  EXPECT_EQ(o->GetComponent<BoxCollider2D>()->settings().offset, (Vec2{1, 2}));
  EXPECT_TRUE(o->GetComponent<BoxCollider2D>()->isTrigger());
}

}  // namespace
}  // namespace lp::test
