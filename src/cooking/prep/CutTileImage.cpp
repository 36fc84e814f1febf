/*
 * Draws one tile as a quad by taking the object's local rectangle through its world matrix;
 * without a sprite or any opacity it draws nothing.
 */
#include "cooking/prep/CutTileImage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIDraw.h"

namespace lp {

void CutTileImage::Draw(UIDrawContext& ctx) const {
  if (!sprite) return;
  Color c = EffectiveColor();
  if (c.a <= 0.0f) return;
  const GameObject* o = gameObject();
  Rect r = o->localRect();
  Affine m = o->WorldMatrix();
  // Corners run lower left, upper left, upper right, lower right.
  Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}),
                     m.Apply({r.x + r.w, r.y})};
  Color cols[4] = {c, c, c, c};
  ctx.DrawSprite(sprite, gray, corners, cols, uvRect);
}

}  // namespace lp
