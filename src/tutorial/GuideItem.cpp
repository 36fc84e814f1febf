/*
 * Lays the guide's hole over a button, converting the button's size into the hole's parent space.
 */
#include "tutorial/GuideItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace lp {

void GuideItem::SetFollowButton(Button* button) {
  if (!button) return;
  GameObject* control = button->gameObject();
  GameObject* self = gameObject();
  self->SetPosition(control->position());
  // Match the control's on-screen size (its world scale over ours).
  Vec2 controlScale = control->WorldMatrix().AxisScale();
  Vec2 parentScale = self->parent() ? self->parent()->WorldMatrix().AxisScale() : Vec2{1, 1};
  Vec2 size = control->size();
  // A width of 100 at world scale 2 under a parent scale of 0.5 becomes 400. A zero parent scale
  // would divide by zero, so the old size stays.
  if (parentScale.x > 0 && parentScale.y > 0)
    self->SetSize({size.x * controlScale.x / parentScale.x, size.y * controlScale.y / parentScale.y});
}

}  // namespace lp
