#pragma once
// Bends the Text on the same object along the top of a circle centred on the
// element's origin: character i of n sits at the angle
//   a = spaceCoff * fontSize / radius * ((n - 1) / 2 - i) + pi / 2
// at distance radius, turned by a - 90 degrees. A radius of 0 logs
// "radius could not be zero!" and leaves the text straight.
#include "engine/scene/Component.h"

namespace lp {

class CircleText : public Component {
 public:
  int radius = 0;
  float spaceCoff = 1;
  void OnEnable() override { Apply(true); }
  void OnDisable() override { Apply(false); }
  void Apply(bool on);
};

}  // namespace lp
