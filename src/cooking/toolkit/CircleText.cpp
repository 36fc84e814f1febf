/*
 * Switches the circular layout of a Text on the same object by writing its radius, where 0 means
 * straight.
 */
#include "cooking/toolkit/CircleText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/Log.h"

namespace lp {

void CircleText::Apply(bool on) {
  auto* text = gameObject()->GetComponent<Text>();
  if (!text) return;
  if (on && radius == 0) {
    Log::LogInfo("radius could not be zero!");
    text->circleRadius = 0;
    return;
  }
  text->circleRadius = on ? radius : 0;
  text->circleSpaceCoff = spaceCoff;
}

}  // namespace lp
