// A capture of the frame in a headless run: drawn on demand by the software
// renderer, with the video stopped again afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "HeadlessConfig.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

class CaptureFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine.Init(test::HeadlessConfig()));
    GameObject* panel = engine.scene().CreateObject("Panel", engine.canvas());
    panel->SetSize({400, 200});
    panel->SetLocalPosition({-390, 160, 0});  // centred at design (400, 200) from the top left
    panel->AddComponent<Image>()->color = Color::Rgb255(200, 40, 90);
  }
  // The red, green and blue of a design pixel (from the top left) of the capture.
  static std::vector<int> At(const std::vector<unsigned char>& rgba, int x, int y) {
    const unsigned char* p = &rgba[(static_cast<size_t>(y) * static_cast<int>(kDesignWidth) + x) * 4];
    return {p[0], p[1], p[2]};
  }
  Engine engine;
};

TEST_F(CaptureFrameTest, AHeadlessCaptureDrawsTheFrameAndLeavesNoVideoRunning) {
  ASSERT_FALSE(engine.videoRunning());
  for (int round = 0; round < 2; ++round) {
    std::vector<unsigned char> rgba;
    ASSERT_TRUE(engine.CaptureFrame(rgba)) << "round " << round;
    ASSERT_EQ(rgba.size(), static_cast<size_t>(kDesignWidth * kDesignHeight * 4));
    EXPECT_EQ(At(rgba, 400, 200), (std::vector<int>{200, 40, 90})) << "round " << round;
    EXPECT_NE(At(rgba, 1200, 600), (std::vector<int>{200, 40, 90}));
    EXPECT_FALSE(engine.videoRunning()) << "round " << round;
  }
}

TEST_F(CaptureFrameTest, ACaptureKeepsVideoThatWasAlreadyRunning) {
  ASSERT_NE(engine.renderer(), nullptr);
  std::vector<unsigned char> rgba;
  ASSERT_TRUE(engine.CaptureFrame(rgba));
  EXPECT_EQ(At(rgba, 400, 200), (std::vector<int>{200, 40, 90}));
  EXPECT_TRUE(engine.videoRunning());
}

}  // namespace
}  // namespace lp
