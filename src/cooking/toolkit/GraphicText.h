#pragma once
// A vertical colour gradient for the Text on the same object: bottomColor at
// the lowest glyph edge, topColor at the highest, the halfway blend at `center`
// (0..1 from the bottom). Applied while enabled.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class GraphicText : public Component {
 public:
  Color topColor = Color::White();
  Color bottomColor = Color::Black();
  float center = 0.5f;
  void OnEnable() override { Apply(true); }
  void OnDisable() override { Apply(false); }
  void Apply(bool on);
  // The colour at height t (0 bottom, 1 top) for these settings.
  static Color ColorAt(Color bottom, Color top, float center, float t);
};

}  // namespace lp
