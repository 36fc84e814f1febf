#include "MaxRects.h"

#include <algorithm>
#include <climits>

namespace atlaspack {

MaxRectsBin::MaxRectsBin(int width, int height) { free_.push_back({0, 0, width, height}); }

bool MaxRectsBin::Insert(int w, int h, IntRect& placed) {
  int bestShort = INT_MAX, bestLong = INT_MAX;
  const IntRect* best = nullptr;
  for (const IntRect& f : free_) {
    if (f.w < w || f.h < h) continue;
    const int leftoverW = f.w - w, leftoverH = f.h - h;
    const int shortSide = std::min(leftoverW, leftoverH), longSide = std::max(leftoverW, leftoverH);
    // Ties go to the top-most, then left-most spot so pages fill from the top.
    const bool better = shortSide < bestShort || (shortSide == bestShort && longSide < bestLong) ||
                        (shortSide == bestShort && longSide == bestLong && best &&
                         (f.y < best->y || (f.y == best->y && f.x < best->x)));
    if (better) {
      bestShort = shortSide;
      bestLong = longSide;
      best = &f;
    }
  }
  if (!best) return false;
  placed = {best->x, best->y, w, h};
  SplitFreeRects(placed);
  return true;
}

void MaxRectsBin::SplitFreeRects(const IntRect& used) {
  std::vector<IntRect> kept;
  std::vector<IntRect> created;
  kept.reserve(free_.size());
  for (const IntRect& f : free_) {
    if (!f.Overlaps(used)) {
      kept.push_back(f);
      continue;
    }
    if (used.x > f.x) created.push_back({f.x, f.y, used.x - f.x, f.h});
    if (used.Right() < f.Right()) created.push_back({used.Right(), f.y, f.Right() - used.Right(), f.h});
    if (used.y > f.y) created.push_back({f.x, f.y, f.w, used.y - f.y});
    if (used.Bottom() < f.Bottom()) created.push_back({f.x, used.Bottom(), f.w, f.Bottom() - used.Bottom()});
  }
  const std::size_t firstNew = kept.size();
  kept.insert(kept.end(), created.begin(), created.end());
  free_ = std::move(kept);
  PruneFreeRects(firstNew);
}

// Drops free rectangles contained in another. Old free rectangles never contain
// each other, so only pairs with at least one new rectangle need checking.
void MaxRectsBin::PruneFreeRects(std::size_t firstNew) {
  std::vector<bool> dead(free_.size(), false);
  for (std::size_t i = firstNew; i < free_.size(); ++i) {
    for (std::size_t j = 0; j < free_.size(); ++j) {
      if (i == j || dead[j] || dead[i]) continue;
      if (free_[j].Contains(free_[i])) {
        // Equal rectangles: keep the one with the lower index.
        if (!(free_[i].Contains(free_[j]) && j > i)) dead[i] = true;
      } else if (free_[i].Contains(free_[j])) {
        dead[j] = true;
      }
    }
  }
  std::vector<IntRect> alive;
  alive.reserve(free_.size());
  for (std::size_t i = 0; i < free_.size(); ++i)
    if (!dead[i]) alive.push_back(free_[i]);
  free_ = std::move(alive);
}

}  // namespace atlaspack
