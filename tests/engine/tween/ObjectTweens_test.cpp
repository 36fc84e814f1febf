/*
 * Runs the tween helpers that act on scene objects and reads the object's properties back. A table
 * drives one helper per row from a common start pose and compares the property at half time and at
 * the end. The other tests cover relative and delayed moves, rotation past a full turn, punch and
 * shake, inactive objects and a null object. Some tests tick the tween manager directly for exact
 * times, others run frames through the fixture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TweenFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

using ObjectTweenTest = test::TweenFixture;

// One helper under test. The functions take the object as an argument because each row gets a new
// one, created after the table.
struct PropertyCase {
  const char* name;
  std::function<TweenPtr(GameObject*)> make;   // 1 s, Linear
  std::function<Vec3(GameObject*)> read;
  Vec3 half, end;                              // property at 0.5 s and at the end
};

// Lifts a 2D property to three components with z = 0, so all rows share one comparison.
Vec3 V(Vec2 v) { return {v.x, v.y, 0}; }

TEST_F(ObjectTweenTest, EachHelperDrivesItsOwnProperty) {
  // The object sits under a parent moved by (200, 0) and turned by 90 degrees,
  // so local and world values differ. It starts at local (10, 20), world (180, 10),
  // no rotation of its own, scale 1.
  const PropertyCase cases[] = {
      {"DOMove", [](GameObject* o) { return DOMove(o, {300, 50, 0}, 1); },
       [](GameObject* o) { return o->position(); }, {240, 30, 0}, {300, 50, 0}},
      {"DOMoveX", [](GameObject* o) { return DOMoveX(o, 300, 1); },
       [](GameObject* o) { return o->position(); }, {240, 10, 0}, {300, 10, 0}},
      {"DOMoveY", [](GameObject* o) { return DOMoveY(o, 30, 1); },
       [](GameObject* o) { return o->position(); }, {180, 20, 0}, {180, 30, 0}},
      {"DOLocalMove", [](GameObject* o) { return DOLocalMove(o, {30, 40, 0}, 1); },
       [](GameObject* o) { return o->localPosition(); }, {20, 30, 0}, {30, 40, 0}},
      {"DOLocalMoveX", [](GameObject* o) { return DOLocalMoveX(o, -10, 1); },
       [](GameObject* o) { return o->localPosition(); }, {0, 20, 0}, {-10, 20, 0}},
      {"DOLocalMoveY", [](GameObject* o) { return DOLocalMoveY(o, 0, 1); },
       [](GameObject* o) { return o->localPosition(); }, {10, 10, 0}, {10, 0, 0}},
      {"DOAnchorPos", [](GameObject* o) { return DOAnchorPos(o, {50, 60}, 1); },
       [](GameObject* o) { return V(o->anchoredPosition()); }, {30, 40, 0}, {50, 60, 0}},
      {"DORotate", [](GameObject* o) { return DORotate(o, Vec3{0, 0, 120}, 1); },
       [](GameObject* o) { return Vec3{0, 0, o->worldRotationZ()}; }, {0, 0, 105}, {0, 0, 120}},
      {"DOLocalRotate", [](GameObject* o) { return DOLocalRotate(o, {0, 180, 0}, 1); },
       [](GameObject* o) { return o->localEulerAngles(); }, {0, 90, 0}, {0, 180, 0}},
      {"DOScale", [](GameObject* o) { return DOScale(o, 3.0f, 1); },
       [](GameObject* o) { return o->localScale(); }, {2, 2, 2}, {3, 3, 3}},
      {"DOScaleVec", [](GameObject* o) { return DOScale(o, Vec3{-1.2f, 1.2f, 1}, 1); },
       [](GameObject* o) { return o->localScale(); }, {-0.1f, 1.1f, 1}, {-1.2f, 1.2f, 1}},
      {"DOSizeDelta", [](GameObject* o) { return DOSizeDelta(o, {300, 200}, 1); },
       [](GameObject* o) { return V(o->sizeDelta()); }, {200, 150, 0}, {300, 200, 0}},
  };
  // The wanted halves are midpoints between start and end: DOMove gives (180 + 300) / 2 = 240 and
  // (10 + 50) / 2 = 30. DORotate works on the world angle, which starts at the parent's 90, so
  // halfway to 120 is 105. The size row implies a starting size of 100 by 100.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* parent = scene.CreateObject("Parent");
    parent->SetLocalPosition({200, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    auto* o = scene.CreateObject("Item", parent);
    o->SetLocalPosition({10, 20, 0});
    // Linear makes half the time mean half the way. The default OutQuad would already be at 0.75.
    auto t = c.make(o)->SetEase(Ease::Linear);
    EXPECT_EQ(t->Target(), o);
    tweens.Tick(0.5f);
    Vec3 h = c.read(o), e;
    EXPECT_NEAR(h.x, c.half.x, 1e-3);
    EXPECT_NEAR(h.y, c.half.y, 1e-3);
    EXPECT_NEAR(h.z, c.half.z, 1e-3);
    // The two halves add up to exactly the 1 s duration, after which the tween must have ended by
    // itself.
    tweens.Tick(0.5f);
    e = c.read(o);
    EXPECT_NEAR(e.x, c.end.x, 1e-3);
    EXPECT_NEAR(e.y, c.end.y, 1e-3);
    EXPECT_NEAR(e.z, c.end.z, 1e-3);
    EXPECT_FALSE(t->IsActive());
    GameObject::Destroy(parent);
    Frames(1);
  }
}

TEST_F(ObjectTweenTest, RelativeMovesAddToTheStartReadAtStart) {
  auto* o = scene.CreateObject("Plate");
  o->SetLocalPosition({100, 10, 0});
  // The delay leaves room to move the object first. A relative tween that read its start on
  // creation would end at 100 + 50 = 150.
  DOLocalMoveX(o, 50, 1)->SetRelative()->SetDelay(0.5f);
  DOMove(o, {0, -10, 0}, 1)->SetRelative()->SetDelay(0.5f);
  o->SetLocalPosition({200, 10, 0});  // moved before the tweens start
  tweens.Tick(0.25f);
  EXPECT_EQ(o->localPosition().x, 200);
  // One tick crosses the rest of the delay and the full second of both tweens: x is 200 + 50 and y
  // is 10 - 10.
  tweens.Tick(2);
  EXPECT_NEAR(o->localPosition().x, 250, 1e-4);
  EXPECT_NEAR(o->localPosition().y, 0, 1e-4);
}

TEST_F(ObjectTweenTest, RotationGoesBeyondAFullTurn) {
  auto* wheel = scene.CreateObject("Wheel");
  std::vector<float> seen;
  // The target is 1110 degrees, three turns and 30. Taking the shortest way would turn just 30.
  DORotate(wheel, 3 * 360.0f + 30, 1)->SetEase(Ease::Linear)->OnUpdate([&] { seen.push_back(wheel->worldRotationZ()); });
  float turned = 0, last = 0;
  for (int i = 0; i < 60; ++i) tweens.Tick(1 / 60.0f);
  // A little extra time, as sixty steps of 1/60 may add up to slightly less than 1 s in floating
  // point.
  tweens.Tick(0.1f);
  for (float a : seen) {
    // Adds up the turn between samples. At 1110 / 60 = 18.5 degrees per frame, each step is far
    // below 180, so wrapping it can't mistake its direction.
    turned += WrapDegrees(a - last);
    last = a;
  }
  EXPECT_NEAR(turned, 1110, 0.5f);
  EXPECT_NEAR(wheel->worldRotationZ(), 30, 1e-3);
}

TEST_F(ObjectTweenTest, PunchAndShakeReturnExactlyToTheStart) {
  auto* o = scene.CreateObject("Button");
  o->SetLocalScale({2, 2, 1});
  o->SetLocalPosition({40, 40, 0});
  float maxScale = 0, maxShake = 0;
  DOPunchScale(o, {0.5f, 0.5f, 0}, 1)->OnUpdate([&] { maxScale = std::max(maxScale, o->localScale().x); });
  DOShakePosition(o, 1, {5, 5, 0})->OnUpdate([&] {
    maxShake = std::max({maxShake, std::fabs(o->position().x - 40), std::fabs(o->position().y - 40)});
  });
  RunFor(1.1);
  // The punch of 0.5 on a scale of 2 may reach 2.5 at most. The lower bound shows that it really
  // moved, since an idle tween would pass the other checks.
  EXPECT_GT(maxScale, 2.3f);
  EXPECT_LE(maxScale, 2.5f + 1e-4f);
  // Each axis may stray up to 5 from 40. The lower bound rules out a shake that does nothing.
  EXPECT_GT(maxShake, 0.5f);
  EXPECT_LE(maxShake, 5 + 1e-4f);
  // Exact, so repeated punches on a button can't leave it slightly larger each time.
  EXPECT_EQ(o->localScale(), (Vec3{2, 2, 1}));
  EXPECT_NEAR(o->position().x, 40, 1e-4);
  EXPECT_NEAR(o->position().y, 40, 1e-4);
}

TEST_F(ObjectTweenTest, TweensKeepRunningOnAnInactiveObject) {
  auto* o = scene.CreateObject("Hidden");
  o->SetActive(false);
  // Tweens are advanced by their manager and not through the object's own updates, so hiding an
  // object doesn't stop its movement.
  DOLocalMoveX(o, 10, 0.5f);
  RunFor(0.6);
  EXPECT_EQ(o->localPosition().x, 10);
}

TEST_F(ObjectTweenTest, NullObjectGivesAnInertTween) {
  test::LogCapture log;
  // The helper returns a usable tween even for a null object, so callers can chain settings
  // without a check. The endless loop would stay in the manager for good if the tween were
  // registered.
  auto t = DOMove(nullptr, {1, 1, 0}, 1)->SetEase(Ease::OutBack)->SetLoops(-1);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(tweens.CountActive(), 0);
  EXPECT_TRUE(log.Contains("DOMove"));
}

}  // namespace
}  // namespace lp
