#pragma once
// Shared set-up of the fryer and oven tests: a headless game, a step view
// opened the way the sequencer opens it, and drags through the real event
// system at 1/60 s frames.
#include <string>
#include <vector>

#include "data/ReadExcelHelper.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "cooking/StepViewProtocol.h"
#include "shell/LoadingViewComponent.h"
#include "shell/UIComponent.h"
#include "support/GameFixture.h"
#include "support/StepRecords.h"

namespace lp::test {

class PotViewTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Seconds(1.5f);  // the start-up overlay closes
  }
  UIComponent& ui() { return *UIComponent::Instan; }
  static Vec2 At(GameObject* o) { return Renderer::WorldToDesign({o->position().x, o->position().y}); }

  // Shows the view `key` and hands it `steps` of `kind` with an end record of `endId` (0: none).
  template <typename View>
  View* OpenView(const std::string& key, int dishId, int kind, std::vector<StepData> steps, int endId) {
    StepViewArgs args;
    args.kind = kind;
    args.dish = *ReadExcelHelper::Instacne->GetFoodDataById(dishId);
    args.steps = std::move(steps);
    args.hasEnd = endId != 0;
    args.end.EndId = endId;
    LoadingSystem::ShowLoading(1, true);
    ui().ShowByKey(key);
    View* view = ui().GetView<View>(key);
    view->ReceiveStepData(args);
    return view;
  }

  void Swipe(Vec2 from, Vec2 to, int frames = 10) {
    auto& events = game->engine().events();
    events.PointerDown(from);
    Frames(1);
    for (int k = 1; k <= frames; ++k) {
      events.PointerMove(Vec2::Lerp(from, to, static_cast<float>(k) / frames));
      Frames(1);
    }
    events.PointerUp(to);
    Frames(1);
  }
  void TapOn(GameObject* o) {
    Tap(At(o));
    Frames(1);
  }
};

}  // namespace lp::test
