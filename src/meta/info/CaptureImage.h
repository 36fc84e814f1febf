#pragma once
// A screen capture held in memory: the texture (8-bit RGB, rows from the top
// of the screen down) and the picture made of it, pivot at its lower-left corner.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace lp {

struct CaptureTexture {
  int width = 0, height = 0;   // pixels
  std::vector<uint8_t> rgb;    // width * height * 3 bytes
  bool mipmaps = true;         // asked for; the preview scales it down
  bool Valid() const { return width > 0 && height > 0 && rgb.size() == static_cast<size_t>(width) * height * 3; }
};

struct CaptureSprite {
  std::shared_ptr<const CaptureTexture> texture;
  Rect rect;                   // the part of the texture shown: all of it, in pixels
  Vec2 pivot{0, 0};            // lower-left corner
};

}  // namespace lp
