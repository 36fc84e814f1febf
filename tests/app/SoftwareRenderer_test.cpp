// The whole game drawn by SDL's software renderer, as on a machine without
// OpenGL: every view the game ships, shown and drawn, and the menu's leaves
// drawn frame by frame while they turn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "shell/LoadingViewComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIData.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

class SoftwareRendererGame : public test::GameFixture {
 protected:
  void SetUp() override {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    GameFixture::SetUp();
    for (int i = 0; i < 600 && !LoadingViewComponent::OnHidle; ++i) Frames(1);
  }
  void TearDown() override {
    GameFixture::TearDown();
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  }
  UIComponent& ui() { return *UIComponent::Instan; }
  // Draws the frame and counts the distinct colours on a coarse grid of it.
  size_t DrawAndCountColours() {
    Renderer* renderer = game->engine().renderer();
    if (!renderer) return 0;
    game->engine().Render();
    std::vector<unsigned char> rgba;
    if (!renderer->ReadPixels(rgba)) return 0;
    std::set<uint32_t> colours;
    const int w = static_cast<int>(kDesignWidth), h = static_cast<int>(kDesignHeight);
    for (int y = 0; y < h; y += 9)
      for (int x = 0; x < w; x += 9) {
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        colours.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
      }
    return colours.size();
  }
  static bool Ships(const std::string& key) {
    return UIComponent::IsRegistered(key) &&
           std::filesystem::exists(test::AssetsDir() + "/" + UIData::Parse(key).ResourcePath() + ".json");
  }
};

TEST_F(SoftwareRendererGame, EveryViewIsDrawn) {
  ASSERT_GT(DrawAndCountColours(), 20u) << "the home page";
  ASSERT_EQ(game->engine().renderer()->backendName(), "software");
  int drawn = 0;
  for (const std::string& key : UIType::AllView()) {
    if (!Ships(key)) continue;
    ASSERT_NE(ui().ShowByKey(key), nullptr) << key;
    for (int i = 0; i < 2; ++i) {
      Frames(15);  // halfway through the open effect, then after it
      EXPECT_GT(DrawAndCountColours(), 8u) << key;
    }
    ++drawn;
  }
  EXPECT_GE(drawn, 19);  // the views the game ships today
}

TEST_F(SoftwareRendererGame, TheMenuIsDrawnWhileItsLeavesTurn) {
  ui().ShowByKey(UIType::MainView);
  ASSERT_NE(ui().ShowByKey(UIType::MenuView), nullptr);
  Frames(30);
  for (bool right : {true, false}) {
    ASSERT_TRUE(TapPath(right ? "UIMenu_Panel/Bg/Border/Btn_Right" : "UIMenu_Panel/Bg/Border/Btn_Left"));
    // A leaf takes a second to turn; every third frame shows it at another angle, edge-on included.
    for (int i = 0; i < 22; ++i) {
      Frames(3);
      ASSERT_GT(DrawAndCountColours(), 20u) << "frame " << i * 3 << " of a turn";
    }
  }
}

}  // namespace
}  // namespace lp
