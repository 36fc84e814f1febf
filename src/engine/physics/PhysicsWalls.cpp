/*
 * Builds static walls as child objects and returns raw pointers to them. The box and ring builders
 * only compute a centre, size and angle per wall, then hand each to AddStaticWall, which creates
 * the object and its components.
 */
#include "engine/physics/PhysicsWalls.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace lp {

GameObject* AddStaticWall(GameObject& parent, const WallSpec& wall) {
  GameObject* object = nullptr;
  if (Scene* scene = parent.scene()) {
    object = scene->CreateObject(wall.name, &parent);
  } else {
    auto made = GameObject::Create(wall.name);
    made->SetParent(&parent, false);
    object = made.get();
  }
  object->SetTag(wall.tag);
  object->SetSize(wall.size);
  object->SetLocalPosition({wall.centre.x, wall.centre.y, 0});
  object->SetLocalEulerAngles({0, 0, wall.angleDegrees});
  RigidbodySettings body;
  // Without this body the collider would get a kinematic one.
  body.type = BodyType::Static;
  object->AddComponent<Rigidbody2D>(body);
  // No explicit size, so the box takes the object's rect, which is wall.size.
  object->AddComponent<BoxCollider2D>();
  return object;
}

std::vector<GameObject*> AddBoxWalls(GameObject& parent, Rect inner, float thickness, bool closedTop,
                                     const std::string& tag) {
  thickness = std::max(1.0f, thickness);
  // Side walls span the corners too. With inner 200 x 100 at (0, 0) and thickness 20, the left
  // wall is 20 x 140 centred at x = -10, its inner face at x = 0.
  float t = thickness, h = inner.h + 2 * t;
  Vec2 c = inner.Center();
  std::vector<WallSpec> specs = {
      {{inner.x - t / 2, c.y}, {t, h}, 0, "Wall_Left", tag},
      {{inner.x + inner.w + t / 2, c.y}, {t, h}, 0, "Wall_Right", tag},
      {{c.x, inner.y - t / 2}, {inner.w + 2 * t, t}, 0, "Wall_Bottom", tag},
  };
  if (closedTop) specs.push_back({{c.x, inner.y + inner.h + t / 2}, {inner.w + 2 * t, t}, 0, "Wall_Top", tag});
  std::vector<GameObject*> walls;
  for (const WallSpec& s : specs) walls.push_back(AddStaticWall(parent, s));
  return walls;
}

std::vector<GameObject*> AddRingWalls(GameObject& parent, Vec2 centre, float radius, float thickness, int segments,
                                      float fromDegrees, float toDegrees, const std::string& tag) {
  // At least 3 segments keeps the half step of a full ring at 60 degrees or less; with 2 it would
  // be 90, where the tangent below blows up.
  segments = std::clamp(segments, 3, 256);
  thickness = std::max(1.0f, thickness);
  float span = toDegrees - fromDegrees;
  float stepDeg = span / segments;
  // Each box is a chord of the arc, lengthened so neighbours overlap at the joints.
  float mid = radius + thickness / 2;
  // Radius 90, thickness 20 and 8 segments over 360 degrees give mid 100, step 45 and length 82.8
  // + 20 = 102.8. fabs allows an arc that runs clockwise.
  float length = 2 * mid * std::tan(std::fabs(stepDeg) * 0.5f * kDeg2Rad) + thickness;
  std::vector<GameObject*> walls;
  for (int i = 0; i < segments; ++i) {
    float a = fromDegrees + stepDeg * (i + 0.5f);
    Vec2 dir{std::cos(a * kDeg2Rad), std::sin(a * kDeg2Rad)};
    // The extra 90 degrees turns the long side along the arc, across the radius.
    WallSpec s{centre + dir * mid, {length, thickness}, a + 90, fmt::format("Wall_{}", i), tag};
    walls.push_back(AddStaticWall(parent, s));
  }
  return walls;
}

}  // namespace lp
