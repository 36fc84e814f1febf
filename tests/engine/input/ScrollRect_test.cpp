// A scrolling strip dragged past either end stops at that end, and a throw
// that carries it past an end stops there too.
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace lp {
namespace {

class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() {
    canvas = scene.CreateObject("Canvas");
    canvas->SetSize({1580, 720});
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    events.SetCanvas(canvas);
    scene.SetInputDispatch([this] { events.Dispatch(); });
    // A 1000 px viewport in the middle of the screen holding 2500 px of content.
    GameObject* view = scene.CreateObject("Viewport", canvas);
    view->SetSize({1000, 400});
    view->AddComponent<Image>();
    content = scene.CreateObject("Content", view);
    content->SetSize({2500, 400});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({-500, 0});  // left edges together
    strip = view->AddComponent<ScrollRect>();
    strip->content = content;
  }
  void Drag(float fromX, float toX, int steps = 10) {
    events.PointerDown({fromX, 360});
    scene.Step(1 / 60.0f);
    for (int i = 1; i <= steps; ++i) {
      events.PointerMove({fromX + (toX - fromX) * i / steps, 360});
      scene.Step(1 / 60.0f);
    }
    events.PointerUp({toX, 360});
    scene.Step(1 / 60.0f);
  }
  float ContentLeft() const { return content->anchoredPosition().x; }
  Scene scene;
  EventSystem events;
  GameObject* canvas = nullptr;
  GameObject* content = nullptr;
  ScrollRect* strip = nullptr;
};

TEST_F(ScrollRectTest, DraggingPastTheStartStopsAtTheStart) {
  Drag(800, 1200);
  EXPECT_FLOAT_EQ(ContentLeft(), -500);
  EXPECT_FLOAT_EQ(strip->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, DraggingAndThrowingPastTheEndStopsAtTheEnd) {
  Drag(1200, 400, 4);  // fast: the strip keeps moving after the release
  for (int i = 0; i < 120; ++i) scene.Step(1 / 60.0f);
  Drag(1200, 300);
  Drag(1200, 300);
  EXPECT_FLOAT_EQ(ContentLeft(), -500 - 1500);
  EXPECT_FLOAT_EQ(strip->horizontalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, ADragInsideTheBoundsMovesTheContentByTheDrag) {
  strip->inertia = false;
  Drag(1000, 700);
  EXPECT_NEAR(ContentLeft(), -800, 1);
  EXPECT_NEAR(strip->horizontalNormalizedPosition(), 0.2f, 0.001f);
}

}  // namespace
}  // namespace lp
