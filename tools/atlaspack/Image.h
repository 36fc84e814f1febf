#pragma once
// RGBA8 images (straight, not premultiplied alpha), rows from the top.
#include <cstdint>
#include <string>
#include <vector>

namespace atlaspack {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// PNG in and out through SDL_image; false (with a message in error) on failure.
bool LoadPng(const std::string& path, Image& out, std::string& error);
bool SavePng(const std::string& path, const Image& image, std::string& error);

// Gives fully transparent pixels next to visible ones the average colour of
// their visible neighbours (alpha stays 0), `passes` pixels deep, so linear
// filtering at sprite edges does not pull in black.
void BleedColourIntoTransparent(Image& image, int passes);

// Copies `sprite` to (x, y) of `page` and repeats its outermost rows and
// columns `extrude` pixels outwards (corners included).
void BlitExtruded(const Image& sprite, Image& page, int x, int y, int extrude);

// The grey look of locked items: luminance, lifted towards white by `lift`
// (0 = plain luminance, 1 = white), alpha unchanged.
Image Greyed(const Image& source, float lift);

}  // namespace atlaspack
