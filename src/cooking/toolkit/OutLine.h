#pragma once
// An eight-direction outline for the Text on the same object: eight copies of
// the glyphs shifted by (i * distance.x, j * distance.y), i, j in -1..1 without
// (0, 0), drawn beneath the text in effectColor. Applied while enabled.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class OutLine : public Component {
 public:
  Color effectColor = Color::Black();
  Vec2 effectDistance{1, -1};
  void OnEnable() override { Apply(true); }
  void OnDisable() override { Apply(false); }
  // Pushes the settings to the text (call after changing them while enabled).
  void Apply(bool on);
};

}  // namespace lp
