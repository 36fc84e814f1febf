#pragma once
// MaxRects bin packing (best short side fit). Rectangles are in integer pixels,
// x to the right and y downwards from the bin's top left; nothing is rotated.
#include <vector>

namespace atlaspack {

struct IntRect {
  int x = 0, y = 0, w = 0, h = 0;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool Contains(const IntRect& o) const {
    return o.x >= x && o.y >= y && o.Right() <= Right() && o.Bottom() <= Bottom();
  }
  bool Overlaps(const IntRect& o) const {
    return o.x < Right() && x < o.Right() && o.y < Bottom() && y < o.Bottom();
  }
};

class MaxRectsBin {
 public:
  MaxRectsBin(int width, int height);
  // Places a w x h rectangle; false when it fits nowhere. The result never
  // overlaps an earlier placement.
  bool Insert(int w, int h, IntRect& placed);

 private:
  void SplitFreeRects(const IntRect& used);
  void PruneFreeRects(std::size_t firstNew);
  std::vector<IntRect> free_;
};

}  // namespace atlaspack
