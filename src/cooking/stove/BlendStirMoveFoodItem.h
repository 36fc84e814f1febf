#pragma once
// One portion of blended food flying from the blender into the bowl (pooled at
// "UI/Item/BlendStirMoveFoodItem"). It grows from nothing while it rises to the
// middle of its path, drops to the end, reports its arrival and goes back to
// the pool.
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace lp {

class GameObject;
class Image;
struct Sprite;

class BlendStirMoveFoodItem : public Component {
 public:
  Image* img_Self = nullptr;
  bool canMove = false;
  Vec3 pos_WayMid, pos_WayEnd;
  const Sprite* sprite_Init = nullptr;
  std::function<void()> Event_MoveTargetPos;
  SequencePtr move_Tween;

  static constexpr float kGrowSeconds = 0.25f;
  static constexpr float kLegSeconds = 0.4f;

  void Awake() override;
  // Shows `sprite` (its own picture when null) at `start` under `parent` and flies.
  void SetData(const Sprite* sprite, GameObject* parent, Vec3 start, Vec3 mid, Vec3 end);
  void OnMoveTween();
  // Stops a flight without reporting (the view closed).
  void Stop();
};

}  // namespace lp
