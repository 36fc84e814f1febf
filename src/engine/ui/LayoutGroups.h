#pragma once
// Layout groups arrange their active children every frame (LateUpdate) and on
// demand (Arrange). Children are placed by their anchored positions with
// anchors and pivot at the upper left of the cell / slot.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// A grid filled row by row from the upper left; `columns` > 0 fixes the column
// count, otherwise as many as fit the width.
class GridLayoutGroup : public Component {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Padding padding;
  int columns = 0;
  bool centerRows = false;  // centre the block horizontally
  void Arrange();
  void LateUpdate(float) override { Arrange(); }

 private:
  std::vector<GameObject*> kids_;  // kept between frames: arranging allocates nothing
};

// A row left to right (or right to left), each child at its own width.
class HorizontalLayoutGroup : public Component {
 public:
  float spacing = 0;
  Padding padding;
  enum class Align { Left, Center, Right } align = Align::Left;
  bool reverse = false;
  void Arrange();
  void LateUpdate(float) override { Arrange(); }

 private:
  std::vector<GameObject*> kids_;  // kept between frames: arranging allocates nothing
};

}  // namespace lp
