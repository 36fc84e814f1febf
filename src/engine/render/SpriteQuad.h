#pragma once
// One textured quad handed to the renderer by a component that draws many pieces
// (particles, skeleton attachments). The quad covers `size` design units centred
// on the origin of `transform`, which maps quad space to world space.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lp {

struct SpriteQuad {
  const std::string* sprite = nullptr;  // sprite name in the atlases; must outlive the frame
  Affine transform;                     // quad space -> world space
  Vec2 size{0, 0};                      // design pixels before transform
  Color color = Color::White();
  bool additive = false;                // additive blending (glows, sparks)
  float order = 0;                      // draw order within the source: lower draws first
};

// Implemented by components that draw a list of quads in the UI pass.
class QuadSource {
 public:
  virtual ~QuadSource() = default;
  virtual void CollectQuads(std::vector<SpriteQuad>& out) const = 0;
};

}  // namespace lp
