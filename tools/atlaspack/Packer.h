#pragma once
// Lays sprites out on as few pages as needed, each page as small as the
// search finds (not a power of two) and at most maxSide x maxSide pixels.
#include <string>
#include <vector>

namespace atlaspack {

struct PackItem {
  int w = 0, h = 0;  // cell size: the sprite plus padding on every side
};

struct PackedPage {
  int width = 0, height = 0;
};

struct PackResult {
  std::vector<PackedPage> pages;
  // Per input item: its page and the cell's top left on that page.
  std::vector<int> page, x, y;
};

// False (with a message) when an item alone is larger than a page.
bool PackPages(const std::vector<PackItem>& items, int maxSide, PackResult& result, std::string& error);

}  // namespace atlaspack
