// A view's backdrop (a plain colour over the whole screen, as the counter and
// the home page have under their background art) is not drawn as a quad: the
// frame is cleared to its colour, and whatever it hides is not drawn either.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "HeadlessConfig.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

const Color kBackdrop = Color::Rgb255(42, 26, 18);
const Color kPanel = Color::Rgb255(200, 40, 90);
const Color kCover = Color::Rgb255(30, 120, 60);

class ScreenFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine.Init(test::HeadlessConfig()));
    ASSERT_NE(engine.renderer(), nullptr);
  }
  // A plain-colour image over the whole canvas.
  Image* FullScreen(const char* name, Color colour) {
    GameObject* o = engine.scene().CreateObject(name, engine.canvas());
    o->SetAnchors({0, 0}, {1, 1});
    o->SetSizeDelta({0, 0});
    Image* image = o->AddComponent<Image>();
    image->color = colour;
    return image;
  }
  // The left half of the screen.
  void LeftHalf(Color colour) {
    GameObject* o = engine.scene().CreateObject("Panel", engine.canvas());
    o->SetSize({kDesignWidth / 2, kDesignHeight});
    o->SetLocalPosition({-kDesignWidth / 4, 0, 0});
    o->AddComponent<Image>()->color = colour;
  }
  // Draws a frame; returns how many draws reached the renderer.
  size_t DrawFrame() {
    std::vector<RecordedDraw> draws;
    engine.renderer()->RecordDraws(&draws);
    engine.Render();
    engine.renderer()->RecordDraws(nullptr);
    frame.clear();
    EXPECT_TRUE(engine.renderer()->ReadPixels(frame));
    return draws.size();
  }
  std::vector<int> At(int x, int y) const {
    const unsigned char* p = &frame[(static_cast<size_t>(y) * static_cast<int>(kDesignWidth) + x) * 4];
    return {p[0], p[1], p[2]};
  }
  static std::vector<int> Rgb(Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
  }
  Engine engine;
  std::vector<unsigned char> frame;
};

TEST_F(ScreenFillTest, TheBackdropBecomesTheClearAndStillShowsWhereNothingCoversIt) {
  FullScreen("Backdrop", kBackdrop);
  LeftHalf(kPanel);
  EXPECT_EQ(DrawFrame(), 1u);  // the panel only
  EXPECT_EQ(At(200, 360), Rgb(kPanel));
  EXPECT_EQ(At(1400, 360), Rgb(kBackdrop));
}

TEST_F(ScreenFillTest, AFullScreenFillHidesEverythingBeforeIt) {
  FullScreen("Backdrop", kBackdrop);
  LeftHalf(kPanel);
  FullScreen("Cover", kCover);
  EXPECT_EQ(DrawFrame(), 0u);
  EXPECT_EQ(At(200, 360), Rgb(kCover));
  EXPECT_EQ(At(1400, 360), Rgb(kCover));
}

// Anything that lets the pixels under it show is drawn as before.
TEST_F(ScreenFillTest, SeeThroughTurnedOrSmallerFillsAreDrawn) {
  struct Case {
    const char* what;
    void (*change)(Image&);
  };
  for (Case c : {Case{"half transparent", [](Image& i) { i.color.a = 0.5f; }},
                 Case{"turned", [](Image& i) { i.gameObject()->SetLocalEulerAngles({0, 0, 10}); }},
                 Case{"a pixel short", [](Image& i) { i.gameObject()->SetSizeDelta({-1, 0}); }},
                 Case{"tinted see-through", [](Image& i) { i.tint.a = 0.9f; }}}) {
    SCOPED_TRACE(c.what);
    LeftHalf(kPanel);
    Image* fill = FullScreen("Fill", kCover);
    c.change(*fill);
    EXPECT_EQ(DrawFrame(), 2u);
    for (int i = 0; i < engine.canvas()->childCount(); ++i) GameObject::Destroy(engine.canvas()->GetChild(i));
    engine.scene().Step(1 / 60.f);
  }
}

}  // namespace
}  // namespace lp
