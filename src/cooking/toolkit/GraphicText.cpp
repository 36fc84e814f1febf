/*
 * Hands the gradient settings to the Text on the same object and computes the blend they describe.
 */
#include "cooking/toolkit/GraphicText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace lp {

void GraphicText::Apply(bool on) {
  auto* text = gameObject()->GetComponent<Text>();
  if (!text) return;
  text->gradient = on;
  if (!on) return;
  text->topColor = topColor;
  text->bottomColor = bottomColor;
  text->gradientCenter = center;
}

// With center 0.25, t = 0.125 gives the colour halfway from bottom to mid; the two early returns
// keep both divisions away from zero.
Color GraphicText::ColorAt(Color bottom, Color top, float center, float t) {
  if (center <= 0) return bottom;
  if (center >= 1) return top;
  Color mid = Color::Lerp(bottom, top, 0.5f);
  if (t < center) return Color::Lerp(bottom, mid, t / center);
  return Color::Lerp(mid, top, (t - center) / (1 - center));
}

}  // namespace lp
