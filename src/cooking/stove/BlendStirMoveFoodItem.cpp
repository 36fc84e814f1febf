/*
 * Flies one pooled portion along a two-leg path. SetData resets the object and starts the tween;
 * on landing it returns itself to the pool and then reports through Event_MoveTargetPos, while
 * Stop ends the flight silently.
 */
#include "cooking/stove/BlendStirMoveFoodItem.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "shell/ItemPool.h"

namespace lp {

void BlendStirMoveFoodItem::Awake() {
  img_Self = gameObject()->GetComponent<Image>();
  if (img_Self) sprite_Init = img_Self->sprite();
}

void BlendStirMoveFoodItem::SetData(const Sprite* sprite, GameObject* parent, Vec3 start, Vec3 mid, Vec3 end) {
  canMove = false;
  if (img_Self) img_Self->SetSprite(sprite ? sprite : sprite_Init);
  pos_WayMid = mid;
  pos_WayEnd = end;
  GameObject* self = gameObject();
  self->SetParent(parent, false);
  self->SetLocalEulerAngles({0, 0, 0});
  self->SetLocalScale({0, 0, 1});
  self->SetLocalPosition(start);
  self->SetActive(true);
  OnMoveTween();
}

void BlendStirMoveFoodItem::OnMoveTween() {
  GameObject* self = gameObject();
  if (move_Tween) move_Tween->Kill();
  // Growth (0 to 0.25 s) and the first leg (0 to 0.4 s) overlap; the second leg follows, so
  // landing comes at 0.8 s.
  move_Tween = Sequence::Create()
                   ->Insert(0, DOScale(self, 1.0f, kGrowSeconds))
                   ->Insert(0, DOLocalMove(self, pos_WayMid, kLegSeconds))
                   ->Append(DOLocalMove(self, pos_WayEnd, kLegSeconds));
  move_Tween->AppendCallback([this] {
    move_Tween = nullptr;
    // Taken out and cleared first, so the pooled object carries no old callback into its next
    // flight.
    auto arrived = Event_MoveTargetPos;
    Event_MoveTargetPos = nullptr;
    ItemPool::InputPool(gameObject());
    if (arrived) arrived();
  });
  move_Tween->SetTarget(self);
}

void BlendStirMoveFoodItem::Stop() {
  if (move_Tween) move_Tween->Kill();
  move_Tween = nullptr;
  Event_MoveTargetPos = nullptr;
  // A portion that has already landed is back in the pool and must not be returned twice.
  if (ItemPool::IsLent(gameObject())) ItemPool::InputPool(gameObject());
}

}  // namespace lp
