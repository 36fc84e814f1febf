#pragma once
// Tweens of a scene object's transform and layout rectangle. Each one is bound to
// its object (SetTarget) and dies with it. Units follow GameObject: world
// positions in world units (100 design pixels), local and anchored positions and
// sizes in the parent's local units (design pixels under the canvas), angles in
// degrees (positive z counter-clockwise).
//
// Rotations are blended numerically, not along the shortest arc: rotating from 0
// to 1830 turns five full times and then 30 degrees.
//
// A null object gives an inert tween (logged) so that chained setters stay safe.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace lp {

class GameObject;

// World position.
TweenPtr DOMove(GameObject* object, Vec3 world, float duration);
TweenPtr DOMoveX(GameObject* object, float worldX, float duration);
TweenPtr DOMoveY(GameObject* object, float worldY, float duration);
// Local position.
TweenPtr DOLocalMove(GameObject* object, Vec3 local, float duration);
TweenPtr DOLocalMoveX(GameObject* object, float localX, float duration);
TweenPtr DOLocalMoveY(GameObject* object, float localY, float duration);
// Anchored position of the layout rectangle.
TweenPtr DOAnchorPos(GameObject* object, Vec2 anchored, float duration);
// World z rotation; the Vec3 form uses only euler.z.
TweenPtr DORotate(GameObject* object, float worldZ, float duration);
TweenPtr DORotate(GameObject* object, Vec3 euler, float duration);
// Local euler angles, all three (y turns a page, x folds).
TweenPtr DOLocalRotate(GameObject* object, Vec3 euler, float duration);
// Local scale; the float form sets x, y and z alike.
TweenPtr DOScale(GameObject* object, Vec3 scale, float duration);
TweenPtr DOScale(GameObject* object, float uniform, float duration);
// sizeDelta of the layout rectangle.
TweenPtr DOSizeDelta(GameObject* object, Vec2 size, float duration);

// Wobbles the local scale away by `punch` and back, `vibrato` swings over the
// duration, dying out; ends exactly at the start scale. Linear ease by default.
TweenPtr DOPunchScale(GameObject* object, Vec3 punch, float duration, int vibrato = 10);
// Jitters the world position by up to `strength` (world units per axis), with
// `vibrato` changes of direction over the duration, dying out; ends exactly at
// the start position. Linear ease by default.
TweenPtr DOShakePosition(GameObject* object, float duration, Vec3 strength, int vibrato = 10);

}  // namespace lp
