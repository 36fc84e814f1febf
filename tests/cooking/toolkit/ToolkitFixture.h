#pragma once
// A started game with a test panel on top of the canvas, and real pointer
// gestures (press, move in steps, release) driven through the frame loop.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "support/GameFixture.h"

namespace lp::test {

class ToolkitFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Seconds(1.5f);  // the start-up overlay closes after a second
    GameObject* canvas = game->engine().canvas();
    panel = game->engine().scene().CreateObject("TestPanel", canvas);
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetOffsetMin({0, 0});
    panel->SetOffsetMax({0, 0});
    ShowViews(false);
  }

  // The views under the test panel (home page, layers) on or off, so that a
  // release over the panel's empty space finds nothing that takes hits.
  void ShowViews(bool on) {
    GameObject* canvas = game->engine().canvas();
    for (auto& child : canvas->children())
      if (child.get() != panel) child->SetActive(on);
  }

  EventSystem& events() { return game->engine().events(); }

  // An image element under `parent` at local `pos` (design pixels from the
  // parent's centre, y up) of the given size and tag.
  GameObject* AddImage(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                       const std::string& tag = "Untagged", bool raycast = true) {
    GameObject* o = game->engine().scene().CreateObject(name, parent);
    o->SetSizeDelta(size);
    o->SetLocalPosition({pos, 0});
    o->SetTag(tag);
    auto* img = o->AddComponent<Image>();
    img->raycastTarget = raycast;
    return o;
  }

  // Screen (design, top-left origin) point of an element's pivot.
  static Vec2 ScreenOf(const GameObject* o) { return Renderer::WorldToDesign(o->position().xy()); }
  static Vec2 WorldOf(Vec2 screen) { return Renderer::DesignToWorld(screen); }

  void Press(Vec2 p) {
    events().PointerDown(p);
    Frames(1);
  }
  void MoveTo(Vec2 p) {
    events().PointerMove(p);
    Frames(1);
  }
  void Release(Vec2 p) {
    events().PointerUp(p);
    Frames(1);
  }
  // Press at `from`, move there in `steps` frames, release at `to`.
  void Drag(Vec2 from, Vec2 to, int steps = 6) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
    Release(to);
  }

  GameObject* panel = nullptr;
};

}  // namespace lp::test
