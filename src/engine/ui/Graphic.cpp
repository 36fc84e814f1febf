/*
 * Gives graphics their tinted colour and their default hit test, which any enabled filter on the
 * same object can veto.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"

namespace lp {

Color Graphic::EffectiveColor() const { return color * tint; }

bool Graphic::HitTest(Vec2 world) const {
  if (!gameObject()->ContainsWorldPoint(world)) return false;
  for (auto& c : gameObject()->components())
    if (auto* f = dynamic_cast<const RaycastFilter*>(c.get()); f && c->enabled() && !f->IsRaycastLocationValid(world))
      return false;
  return true;
}

}  // namespace lp
