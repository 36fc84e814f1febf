/*
 * Checks which contact calls physics objects receive and how bodies answer to being touched,
 * pushed or switched off. Each test places boxes in canvas pixels, attaches recorders to the
 * objects it watches, steps the scene, and compares the recorded calls. Comparing the complete
 * list also catches repeated or unexpected calls, not just missing ones. Recorders are attached
 * before the first step, so no early contact escapes them. Later tests move objects by setting
 * their position directly, as a player's hand would, and look at the effect on dynamic pieces.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

namespace lp::test {
namespace {

using Calls = std::vector<std::string>;

class ContactTest : public PhysicsScene {
 protected:
  // The box is 100 px high and centred at -50, so its top lies at y = 0 and a 50 px piece rests on
  // it with its centre at 25.
  GameObject* Floor(bool trigger) {
    GameObject* floor = Box("Floor", {0, -50}, {800, 100}, BodyType::Static, "Floor");
    floor->GetComponent<BoxCollider2D>()->SetTrigger(trigger);
    return floor;
  }
};

TEST_F(ContactTest, CollisionReportsTheOtherTagOnEnterAndExit) {
  GameObject* floor = Floor(false);
  GameObject* piece = Box("Piece", {0, 100}, {50, 50}, BodyType::Dynamic, "Piece");
  auto* pieceLog = piece->AddComponent<ContactRecorder>();
  auto* floorLog = floor->AddComponent<ContactRecorder>();
  Run(90);  // falls, lands and rests without flicker
  EXPECT_EQ(pieceLog->calls, (Calls{"collision-enter:Floor"}));
  EXPECT_EQ(floorLog->calls, (Calls{"collision-enter:Piece"}));
  EXPECT_EQ(world->touchingPairCount(), 1);
  // At 900 px/s upwards the piece clears the floor within the ten frames, and gravity has no time
  // to bring it back for a second enter.
  piece->GetComponent<Rigidbody2D>()->SetVelocity({0, 900});
  Run(10);
  EXPECT_EQ(pieceLog->calls, (Calls{"collision-enter:Floor", "collision-exit:Floor"}));
  EXPECT_EQ(floorLog->calls, (Calls{"collision-enter:Piece", "collision-exit:Piece"}));
  EXPECT_EQ(world->touchingPairCount(), 0);
}

// The flags describe the floor and the expected end of the piece; the calls must match in number
// and order.
struct TriggerCase {
  bool floorIsTrigger;
  bool pieceStopsOnFloor;
  std::vector<std::string> expectedCalls;
};

class TriggerVsSolid : public ContactTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerVsSolid, TriggersReportOverlapAndNeverPush) {
  GameObject* floor = Floor(GetParam().floorIsTrigger);
  GameObject* piece = Box("Piece", {0, 100}, {50, 50}, BodyType::Dynamic, "Piece");
  auto* pieceLog = piece->AddComponent<ContactRecorder>();
  Run(120);
  EXPECT_EQ(pieceLog->calls, GetParam().expectedCalls);
  float y = Px(piece).y;
  if (GetParam().pieceStopsOnFloor) {
    EXPECT_NEAR(y, 25, 2.5f);
  } else {
    // The zone ends at -100 and the piece is 25 px from centre to edge, so below -125 it has left.
    // The limit of -150 is safely past that.
    EXPECT_LT(y, Px(floor).y - 100);  // fell through and out of the zone
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerVsSolid,
    ::testing::Values(TriggerCase{true, false, {"trigger-enter:Floor", "trigger-exit:Floor"}},
                      TriggerCase{false, true, {"collision-enter:Floor"}}));

TEST_F(ContactTest, PieceOwnTriggerReportsToo) {
  Floor(false);
  GameObject* piece = Box("Piece", {0, 100}, {50, 50}, BodyType::Dynamic, "Piece");
  // One trigger is enough to make the contact a trigger contact, whichever side it is on.
  piece->GetComponent<BoxCollider2D>()->SetTrigger(true);
  auto* pieceLog = piece->AddComponent<ContactRecorder>();
  Run(60);
  ASSERT_FALSE(pieceLog->calls.empty());
  // Only the first call is checked, because the piece does not rest on the floor and may already
  // have left it.
  EXPECT_EQ(pieceLog->calls.front(), "trigger-enter:Floor");
}

// A dragged food (kinematic trigger) and a target with only a collider: no
// dynamic body on either side, the overlap is still reported.
TEST_F(ContactTest, DraggedTriggerReportsEnteringAColliderOnlyTarget) {
  GameObject* grater = Box("Img_Grater", {300, 0}, {200, 200}, std::nullopt, "ChopGrater");
  GameObject* food = Box("Food", {-300, 0}, {80, 80}, BodyType::Kinematic, "Food");
  food->GetComponent<BoxCollider2D>()->SetTrigger(true);
  auto* foodLog = food->AddComponent<ContactRecorder>();
  auto* graterLog = grater->AddComponent<ContactRecorder>();
  for (int i = 0; i < 30; ++i) {  // drag across the grater and out the far side
    // Half widths of 40 and 100 make the boxes overlap while the food is within 140 px of x = 300.
    // The steps of 30 px are small against that zone, and the last position, 600, is well beyond
    // it.
    food->SetLocalPosition({-300 + 30.0f * (i + 1), 0, 0});
    Run(1);
  }
  EXPECT_EQ(foodLog->calls, (std::vector<std::string>{"trigger-enter:ChopGrater", "trigger-exit:ChopGrater"}));
  EXPECT_EQ(graterLog->calls, (std::vector<std::string>{"trigger-enter:Food", "trigger-exit:Food"}));
}

TEST_F(ContactTest, DisablingATouchingObjectReportsExitToTheOther) {
  GameObject* floor = Floor(false);
  GameObject* piece = Box("Piece", {0, 30}, {50, 50}, BodyType::Dynamic, "Piece");
  auto* floorLog = floor->AddComponent<ContactRecorder>();
  Run(30);
  ASSERT_EQ(floorLog->calls, (Calls{"collision-enter:Piece"}));
  piece->SetActive(false);
  // The exit is looked for after a step, since contacts are worked out while the scene advances.
  Run(1);
  EXPECT_EQ(floorLog->calls, (Calls{"collision-enter:Piece", "collision-exit:Piece"}));
  GameObject* second = Box("Piece2", {200, 30}, {50, 50}, BodyType::Dynamic, "Second");
  Run(30);
  // The exit call must still carry the tag "Second" although its object has been destroyed.
  GameObject::Destroy(second);
  Run(2);
  EXPECT_EQ(floorLog->calls, (Calls{"collision-enter:Piece", "collision-exit:Piece",
                                           "collision-enter:Second", "collision-exit:Second"}));
}

// Listeners run after the solver: they may switch bodies off right away.
class SwitchOffOnContact : public Component, public ContactListener {
 public:
  void OnCollisionEnter2D(const Contact2D& c) override {
    // Both objects of the contact are switched off inside the callback, the other one first and
    // then the listener's own.
    c.other->SetActive(false);
    gameObject()->SetActive(false);
  }
};

TEST_F(ContactTest, ListenerMayDestroyBodiesDuringTheCall) {
  Floor(false);
  GameObject* piece = Box("Piece", {0, 100}, {50, 50}, BodyType::Dynamic, "Piece");
  piece->AddComponent<SwitchOffOnContact>();
  Run(60);
  // The objects are deactivated, not destroyed, so the piece can still be read here. The body
  // count of 0 shows that both left the world.
  EXPECT_FALSE(piece->activeSelf());
  EXPECT_EQ(world->bodyCount(), 0);
}

struct PusherCase {
  const char* label;
  std::optional<BodyType> pusherBody;  // none: collider only (the stirring tool)
};

class HandMovedPusher : public ContactTest, public ::testing::WithParamInterface<PusherCase> {};

TEST_P(HandMovedPusher, PushesADynamicPieceAhead) {
  // Without gravity or a floor, only the pusher can set the piece in motion.
  world->SetGravity({0, 0});
  GameObject* shovel = Box("Shovel", {-300, 0}, {40, 200}, GetParam().pusherBody, "Shovel");
  GameObject* piece = Box("Piece", {0, 0}, {40, 40}, BodyType::Dynamic, "Piece");
  auto* pieceLog = piece->AddComponent<ContactRecorder>();
  // The push has to wake the piece as well as move it.
  Run(120);  // long enough at rest for the piece to fall asleep
  // The shovel goes from -300 to 300. With half widths of 20 each it meets the piece at x = -40
  // and pushes it for the rest of the way.
  for (int i = 0; i < 60; ++i) {  // 600 px/s by hand
    shovel->SetLocalPosition({-300 + 10.0f * (i + 1), 0, 0});
    Run(1);
  }
  EXPECT_NEAR(Px(shovel).x, 300, 1e-3f);  // the hand owns the pusher's pose
  // Touching boxes have their centres 40 px apart, and 3 px of overlap is allowed.
  EXPECT_GE(Px(piece).x, Px(shovel).x + 40 - 3);  // in front, never passed through
  // Pushed by a moving body (not shoved out of an overlap): it carries the pusher's speed.
  EXPECT_GT(piece->GetComponent<Rigidbody2D>()->velocity().x, 400);
  ASSERT_FALSE(pieceLog->calls.empty());
  EXPECT_EQ(pieceLog->calls.front(), "collision-enter:Shovel");
}

// The test name follows from whether there is a body at all, so a second body type in the table
// would clash with "Kinematic".
INSTANTIATE_TEST_SUITE_P(Kinds, HandMovedPusher,
                         ::testing::Values(PusherCase{"collider only", std::nullopt},
                                           PusherCase{"kinematic", BodyType::Kinematic}),
                         [](const auto& info) { return info.param.pusherBody ? "Kinematic" : "ColliderOnly"; });

TEST_F(ContactTest, FarJumpTeleportsInsteadOfFlingingPieces) {
  world->SetGravity({0, 0});
  GameObject* shovel = Box("Shovel", {-600, 0}, {40, 200}, std::nullopt, "Shovel");
  GameObject* piece = Box("Piece", {0, 0}, {40, 40}, BodyType::Dynamic, "Piece");
  Run(2);
  // Taken as motion, the jump would be 72000 px/s straight through the piece. It has to count as a
  // change of place, so the piece stays where it is, almost without speed.
  shovel->SetLocalPosition({600, 0, 0});  // 12 world units in one frame
  Run(2);
  EXPECT_LT(piece->GetComponent<Rigidbody2D>()->velocity().Length(), 1.0f);
  EXPECT_NEAR(Px(piece).x, 0, 0.5f);
}

}  // namespace
}  // namespace lp::test
