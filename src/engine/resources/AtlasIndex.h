#pragma once
// The JSON index written next to each atlas by the asset build
// (Texture/<Atlas>.json): the atlas's PNG pages and, for every sprite name,
// where the sprite lies on which page.
//
//   {"atlas": "Common", "version": 1, "padding": 2, "width": 68, "height": 172,
//    "pages": [{"file": "Common.png", "gray": "Common_gray.png", "width": 68, "height": 172}],
//    "sprites": {"white": {"page": 0, "x": 38, "y": 138, "w": 16, "h": 16,
//                          "border": [4, 4, 4, 4], "pivot": [0.5, 0.5]}}}
//
// Sprite rectangles are in page pixels from the page's top left (y down);
// w and h are also the sprite's design size. "border" (left, bottom, right,
// top, design pixels) and "pivot" (fraction of the size from the bottom left)
// appear only when the sprite declares them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lp {

struct AtlasPage {
  std::string file;      // PNG file name, beside the index
  std::string grayFile;  // its grey copy ("" when the index names none)
  int width = 0, height = 0;
};

struct AtlasSprite {
  int page = 0;  // index into AtlasIndex::pages
  int x = 0, y = 0, w = 0, h = 0;
  float border[4] = {0, 0, 0, 0};  // 9-slice insets: left, bottom, right, top
  Vec2 pivot{0.5f, 0.5f};
  bool hasBorder = false;
  bool hasPivot = false;
};

struct AtlasIndex {
  std::string atlas;
  std::vector<AtlasPage> pages;
  std::map<std::string, AtlasSprite, std::less<>> sprites;

  bool Empty() const { return pages.empty(); }
  const AtlasSprite* Find(std::string_view name) const;

  // Parses index text; `source` names it in log lines. A malformed index
  // (bad JSON, no pages, a page without file or size) logs an error and gives
  // an empty index; a bad sprite entry (missing fields, on a page that does
  // not exist, reaching outside its page) is skipped with a warning.
  static AtlasIndex Parse(std::string_view text, std::string_view source);
  // Reads and parses a file; a missing file logs and gives an empty index.
  static AtlasIndex Load(const std::string& path);
};

}  // namespace lp
