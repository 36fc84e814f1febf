/*
 * Moves images between PNG files and the gapless RGBA buffer of Image, and does the pixel work for
 * atlas pages. LoadPng and SavePng return false with the library's message when a step fails; the
 * other functions change or return images and keep no state between calls.
 * BleedColourIntoTransparent has to run on a sprite before BlitExtruded copies it, or the copied
 * edges would miss the bled colour.
 */
#include "Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace atlaspack {

bool LoadPng(const std::string& path, Image& out, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = IMG_GetError();
    return false;
  }
  // Whatever format the PNG decodes to, this gives bytes in R, G, B, A order, so the rows can be
  // copied as they are.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = SDL_GetError();
    return false;
  }
  out = Image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row because the surface's pitch may be larger than width * 4, while Image has no
  // gap between rows.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

bool SavePng(const std::string& path, const Image& image, std::string& error) {
  // The surface borrows the buffer of `image` without copying it, so the image must outlive the
  // surface; freeing the surface leaves the pixels alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  const int result = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

void BleedColourIntoTransparent(Image& image, int passes) {
  const int w = image.width, h = image.height;
  // Pixels whose colour may be read by neighbours: visible ones, then each
  // pass's newly coloured ones.
  std::vector<std::uint8_t> coloured(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) coloured[y * w + x] = image.At(x, y)[3] > 0;
  for (int pass = 0; pass < passes; ++pass) {
    // Marks go into a copy so that pixels filled in this pass are not read until the next one.
    // Each pass therefore reaches one pixel further, whatever the scan order.
    std::vector<std::uint8_t> next = coloured;
    bool changed = false;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (coloured[y * w + x]) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || !coloured[ny * w + nx]) continue;
            const std::uint8_t* p = image.At(nx, ny);
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            ++count;
          }
        }
        if (count == 0) continue;
        std::uint8_t* p = image.At(x, y);
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(sum[c] / count);
        next[y * w + x] = 1;
        changed = true;
      }
    }
    coloured = std::move(next);
    if (!changed) break;
  }
}

void BlitExtruded(const Image& sprite, Image& page, int x, int y, int extrude) {
  for (int dy = -extrude; dy < sprite.height + extrude; ++dy) {
    const int py = y + dy;
    if (py < 0 || py >= page.height) continue;
    // Clamping repeats the edge: with height 4 and extrude 2, dy runs from -2 to 5 and sy is 0, 0,
    // 0, 1, 2, 3, 3, 3.
    const int sy = std::clamp(dy, 0, sprite.height - 1);
    for (int dx = -extrude; dx < sprite.width + extrude; ++dx) {
      const int px = x + dx;
      if (px < 0 || px >= page.width) continue;
      const int sx = std::clamp(dx, 0, sprite.width - 1);
      std::memcpy(page.At(px, py), sprite.At(sx, sy), 4);
    }
  }
}

Image Greyed(const Image& source, float lift) {
  Image out = source;
  for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
    const float luma = 0.2126f * out.rgba[i] + 0.7152f * out.rgba[i + 1] + 0.0722f * out.rgba[i + 2];
    // Pure red has luma 54.2; a lift of 0.18 adds 0.18 * 200.8, which gives 90.
    const float lifted = luma + (255.0f - luma) * lift;
    const auto v = static_cast<std::uint8_t>(std::clamp(std::lround(lifted), 0L, 255L));
    out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = v;
  }
  return out;
}

}  // namespace atlaspack
