/*
 * Copies the outline settings to the Text on the same object; switching off leaves its colour and
 * distance as they were.
 */
#include "cooking/toolkit/OutLine.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace lp {

void OutLine::Apply(bool on) {
  auto* text = gameObject()->GetComponent<Text>();
  if (!text) return;
  text->outline = on;
  if (!on) return;
  text->outlineColor = effectColor;
  text->outlineDistance = effectDistance;
}

}  // namespace lp
