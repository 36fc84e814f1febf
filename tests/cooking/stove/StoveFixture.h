#pragma once
// A headless game with a stove station opened the way the sequencer opens it,
// and the player's hands: taps, drags and a finger stirring in place, all
// through the real event system at 1/60 s frames.
#include <string>
#include <vector>

#include "data/RandomHelper.h"
#include "data/ReadExcelHelper.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "cooking/StepViewBase.h"
#include "shell/LoadingViewComponent.h"
#include "shell/UIComponent.h"
#include "support/GameFixture.h"

namespace lp::test {

inline StepData StoveRecord(int food, int foodType, int opportunity = 0, int afterPic = 0, int num = 0) {
  StepData s;
  s.Id = food * 10 + foodType;
  s.StepName = "step " + std::to_string(food);
  s.StepFoodId = food;
  s.FoodType = foodType;
  s.AfterPic = afterPic;
  s.Num = num;
  s.Opportunity = opportunity;
  return s;
}

class StoveFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Seconds(1.5f);
    RandomHelper::Seed(3);
  }
  UIComponent& ui() { return *UIComponent::Instan; }

  template <typename View>
  View* Open(const std::string& key, int dishId, int kind, std::vector<StepData> steps, int endId = 0) {
    LoadingSystem::ShowLoading(LoadingType::LoadingType1, true);
    ui().ShowByKey(key);
    auto* view = ui().GetView<View>(key);
    StepViewArgs args;
    args.kind = kind;
    args.dish = *ReadExcelHelper::Instacne->GetFoodDataById(dishId);
    args.steps = std::move(steps);
    if (endId) {
      args.hasEnd = true;
      args.end.EndId = endId;
    }
    view->ReceiveStepData(args);
    return view;
  }

  static Vec2 ScreenOf(const GameObject* o) { return Renderer::WorldToDesign(o->position().xy()); }
  EventSystem& events() { return game->engine().events(); }
  void Press(Vec2 p) { events().PointerDown(p), Frames(1); }
  void MoveTo(Vec2 p) { events().PointerMove(p), Frames(1); }
  void Release(Vec2 p) { events().PointerUp(p), Frames(1); }
  void DragTo(Vec2 from, Vec2 to) {
    Press(from);
    for (int i = 1; i <= 8; ++i) MoveTo(Vec2::Lerp(from, to, i / 8.0f));
    Release(to);
  }
  // Picks up what lies at `from`, brings it to `over` and moves it about there
  // for `frames` frames; `release` lets go at the end.
  void Stir(Vec2 from, Vec2 over, int frames, bool release = true) {
    Press(from);
    for (int i = 1; i <= 6; ++i) MoveTo(Vec2::Lerp(from, over, i / 6.0f));
    for (int i = 0; i < frames; ++i) MoveTo(over + Vec2{(i % 4 < 2) ? 30.0f : -30.0f, (i % 2) ? 6.0f : -6.0f});
    if (release) Release(over);
  }
  // Waits until `done` holds, at most `seconds`.
  bool WaitFor(const std::function<bool()>& done, float seconds) { return RunUntil(done, seconds); }
};

}  // namespace lp::test
