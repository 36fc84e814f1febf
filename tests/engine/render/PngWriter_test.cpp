// The PNG writer, read back by SDL_image.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <random>

#include "engine/render/PngWriter.h"

namespace lp {
namespace {

struct Picture {
  int w, h;
  // Packed without gaps, three bytes per pixel and row after row, so it holds w * h * 3 bytes.
  std::vector<uint8_t> rgb;
};

Picture Make(int w, int h, int kind) {
  Picture p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 3)};
  // The fixed seed repeats the same noise on each run, so a failure can be reproduced.
  std::mt19937 rng(7);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* px = &p.rgb[(static_cast<size_t>(y) * w + x) * 3];
      switch (kind) {
        case 0:  // noise: literals only
          px[0] = static_cast<uint8_t>(rng()); px[1] = static_cast<uint8_t>(rng()); px[2] = static_cast<uint8_t>(rng());
          break;
        case 1:  // flat colour: the longest matches
          px[0] = 240; px[1] = 200; px[2] = 120;
          break;
        default:  // bands and gradients, like an interface
          px[0] = static_cast<uint8_t>((x / 37) * 40);
          // max(1, h - 1) avoids dividing by zero for a picture one row high; with more rows the
          // last one reaches exactly 255.
          px[1] = static_cast<uint8_t>(y * 255 / std::max(1, h - 1));
          px[2] = static_cast<uint8_t>(((x + y) % 97) < 50 ? 30 : 220);
      }
    }
  return p;
}

TEST(PngWriter, PicturesReadBackExactly) {
  struct Case { int w, h, kind; };
  const Case cases[] = {{1, 1, 0}, {3, 2, 0}, {257, 19, 0}, {640, 60, 1}, {1580, 72, 2}, {333, 200, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " kind " << c.kind);
    Picture p = Make(c.w, c.h, c.kind);
    std::vector<uint8_t> png = EncodePngRgb(p.w, p.h, p.rgb.data());
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* s = IMG_LoadPNG_RW(rw);
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here, ahead of a check that may end
    // the test.
    SDL_RWclose(rw);
    ASSERT_TRUE(s) << IMG_GetError();
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    ASSERT_TRUE(rgb);
    ASSERT_EQ(rgb->w, p.w);
    ASSERT_EQ(rgb->h, p.h);
    bool same = true;
    // Rows are compared one by one because pitch may exceed w * 3, and the bytes between rows are
    // not picture data.
    for (int y = 0; y < p.h && same; ++y)
      same = std::memcmp(static_cast<uint8_t*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch,
                         &p.rgb[static_cast<size_t>(y) * p.w * 3], static_cast<size_t>(p.w) * 3) == 0;
    SDL_FreeSurface(rgb);
    EXPECT_TRUE(same);
    // The flat case is 640 x 60 x 3 = 115200 bytes, so its file must stay below 2304.
    if (c.kind == 1) {
      EXPECT_LT(png.size(), p.rgb.size() / 50) << "a flat picture compresses";
    }
  }
}

TEST(PngWriter, NoPictureGivesNoBytes) {
  // Valid pixels, so the first two calls can fail on their size alone.
  uint8_t px[3] = {1, 2, 3};
  EXPECT_TRUE(EncodePngRgb(0, 5, px).empty());
  EXPECT_TRUE(EncodePngRgb(5, -1, px).empty());
  EXPECT_TRUE(EncodePngRgb(1, 1, nullptr).empty());
}

}  // namespace
}  // namespace lp
