// SDL's software renderer (machines without OpenGL) drawing what the game draws:
// large textured quads cut from big atlas pages, covering the whole screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/render/Renderer.h"

namespace lp {
namespace {

constexpr int kPage = 2048;  // an atlas page as large as the packer writes

// Texel (x, y) of the test page: red follows x, green follows y, in steps of 8 texels.
unsigned char RedAt(int x) { return static_cast<unsigned char>(x / 8); }
unsigned char GreenAt(int y) { return static_cast<unsigned char>(y / 8); }

class SoftwareRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    ASSERT_TRUE(renderer.Init(true, "software test"));
    ASSERT_EQ(renderer.backendName(), "software");
    std::vector<unsigned char> rgba(static_cast<size_t>(kPage) * kPage * 4);
    for (int y = 0; y < kPage; ++y)
      for (int x = 0; x < kPage; ++x) {
        unsigned char* p = &rgba[(static_cast<size_t>(y) * kPage + x) * 4];
        p[0] = RedAt(x), p[1] = GreenAt(y), p[2] = 200, p[3] = 255;
      }
    page = renderer.CreateTexture(kPage, kPage, rgba.data(), kPage * 4);
    ASSERT_NE(page, 0);
  }
  void TearDown() override {
    renderer.Shutdown();
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  }
  // The whole screen showing the page's texels from (u0, v0) to (u1, v1).
  void DrawFullScreen(Vec2 uv0, Vec2 uv1) {
    Vec2 corners[4] = {{0, kDesignHeight}, {0, 0}, {kDesignWidth, 0}, {kDesignWidth, kDesignHeight}};
    Vec2 uvs[4] = {{uv0.x, uv1.y}, {uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}};
    Color white[4] = {Color::White(), Color::White(), Color::White(), Color::White()};
    renderer.DrawQuad(page, corners, uvs, white);
  }
  const unsigned char* PixelAt(const std::vector<unsigned char>& frame, int x, int y) {
    return &frame[(static_cast<size_t>(y) * static_cast<int>(kDesignWidth) + x) * 4];
  }
  Renderer renderer;
  TextureId page = 0;
};

TEST_F(SoftwareRendererTest, AFullScreenQuadFromDeepInALargePageShowsItsTexelsEverywhere) {
  // Far into the page: the corner nearest the page's far edge sits at texel ~2000.
  const Vec2 uv0{0.2f, 0.3f}, uv1{0.98f, 0.65f};
  renderer.BeginFrame(Color::Rgb255(0, 0, 0));
  DrawFullScreen(uv0, uv1);
  renderer.EndFrame();
  std::vector<unsigned char> frame;
  ASSERT_TRUE(renderer.ReadPixels(frame));
  int uncovered = 0, wrong = 0;
  for (int y = 0; y < static_cast<int>(kDesignHeight); y += 7)
    for (int x = 0; x < static_cast<int>(kDesignWidth); x += 7) {
      const unsigned char* p = PixelAt(frame, x, y);
      if (p[2] != 200) {
        ++uncovered;
        continue;
      }
      // The texel this pixel maps to, give or take one step of the pattern.
      float u = uv0.x + (uv1.x - uv0.x) * (x + 0.5f) / kDesignWidth;
      float v = uv0.y + (uv1.y - uv0.y) * (y + 0.5f) / kDesignHeight;
      int red = RedAt(static_cast<int>(u * kPage)), green = GreenAt(static_cast<int>(v * kPage));
      if (std::abs(p[0] - red) > 1 || std::abs(p[1] - green) > 1) ++wrong;
    }
  EXPECT_EQ(uncovered, 0);
  EXPECT_EQ(wrong, 0);
}

TEST_F(SoftwareRendererTest, ManyLargeQuadsInOneFrameDrawWithoutFault) {
  renderer.BeginFrame(Color::Rgb255(0, 0, 0));
  for (int i = 0; i < 20; ++i) {
    float f = i / 20.0f;
    DrawFullScreen({f * 0.5f, f * 0.4f}, {0.5f + f * 0.5f, 0.6f + f * 0.4f});
  }
  renderer.EndFrame();
  std::vector<unsigned char> frame;
  ASSERT_TRUE(renderer.ReadPixels(frame));
  // The last quad (texels from 0.475 to 0.975 across) is on top.
  const unsigned char* middle = PixelAt(frame, 790, 360);
  EXPECT_NEAR(middle[0], RedAt(static_cast<int>(0.725f * kPage)), 2);
}

}  // namespace
}  // namespace lp
