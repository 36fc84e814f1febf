#pragma once
// One tile of a cut food picture: draws the part `uvRect` of `sprite` (0..1 of
// the sprite, origin lower left) over the object's rectangle. Tiles never take
// pointer hits, so a dragged food finds what lies beneath it.
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace lp {

struct Sprite;

class CutTileImage : public Graphic {
 public:
  CutTileImage() { raycastTarget = false; }
  const Sprite* sprite = nullptr;
  Rect uvRect{0, 0, 1, 1};

  void Draw(UIDrawContext& ctx) const override;
};

}  // namespace lp
