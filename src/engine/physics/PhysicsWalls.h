#pragma once
// Static walls that keep loose pieces inside a vessel. Each wall is a child
// object of `parent` carrying a static Rigidbody2D and a BoxCollider2D, so it
// follows the vessel, carries a tag for contacts and goes away with it.
// All positions and sizes are in the parent's local units (design px).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lp {

class GameObject;

struct WallSpec {
  Vec2 centre{0, 0};
  Vec2 size{100, 20};
  float angleDegrees = 0;
  std::string name = "Wall";
  std::string tag = "Wall";
};

GameObject* AddStaticWall(GameObject& parent, const WallSpec& wall);

// Left, right and bottom walls (and a lid when `closedTop`) just outside `inner`.
std::vector<GameObject*> AddBoxWalls(GameObject& parent, Rect inner, float thickness, bool closedTop = false,
                                     const std::string& tag = "Wall");

// A ring of `segments` boxes just outside a circle of `radius` around `centre`,
// covering the arc from `fromDegrees` to `toDegrees` (counter-clockwise, 0 = +x).
// A bowl seen from the side is the arc 180..360; a pot seen from above the full ring.
std::vector<GameObject*> AddRingWalls(GameObject& parent, Vec2 centre, float radius, float thickness, int segments,
                                      float fromDegrees = 0, float toDegrees = 360,
                                      const std::string& tag = "Wall");

}  // namespace lp
