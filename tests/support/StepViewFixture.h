#pragma once
// A headless game for the step views (the cooking stations): a step view is
// opened as the sequencer opens it, or a whole dish is started on the real
// sequencer with the counter behind; the player acts through swipes, drags and
// taps on the real event system at 1/60 s frames. The tutorial is off (the
// desktop host answers "no guide"); it has its own tests.
#include <algorithm>
#include <string>
#include <vector>

#include "cooking/StepViewBase.h"
#include "data/RandomHelper.h"
#include "data/ReadExcelHelper.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "player/UserBagcomponent.h"
#include "restaurant/StepMoveComponent.h"
#include "shell/GameConst.h"
#include "shell/LoadingViewComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIData.h"
#include "shell/UIType.h"
#include "shell/ViewControlComponent.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp::test {

class StepViewFixture : public GameFixture {
 protected:
  app::Options MakeOptions() const override { return WithHost(GameFixture::MakeOptions(), R"({"guide":"N"})"); }
  void SetUp() override {
    GameFixture::SetUp();
    Seconds(1.5f);  // the start-up overlay closes
    RandomHelper::Seed(7);
  }

  UIComponent& ui() { return *UIComponent::Instan; }
  UserBagcomponent& bag() { return *UserBagcomponent::Instan; }
  const std::vector<std::string>& Stack() { return ViewControlComponent::Instan->stack(); }
  bool Stacked(const std::string& key) { return std::find(Stack().begin(), Stack().end(), key) != Stack().end(); }
  static const FoodData& Dish(int id) { return *ReadExcelHelper::Instacne->GetFoodDataById(id); }

  // The dish's step records of one kind, in StepId order.
  static std::vector<StepData> StepsOf(int dishId, int kind) {
    std::vector<StepData> out;
    for (const StepData& s : AllStepsOf(dishId))
      if (s.StepOrder == kind) out.push_back(s);
    return out;
  }
  static std::vector<StepData> AllStepsOf(int dishId) {
    std::vector<StepData> out;
    const FoodData* dish = ReadExcelHelper::Instacne->GetFoodDataById(dishId);
    if (!dish) return out;
    const std::string& ids = dish->StepId;
    for (size_t start = 0; start <= ids.size();) {
      size_t end = ids.find(',', start);
      std::string part = ids.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!part.empty())
        if (const StepData* s = ReadExcelHelper::Instacne->GetStepDataById(std::stoi(part))) out.push_back(*s);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return out;
  }

  // What the sequencer hands a view for a dish's kind: its records and, when the
  // dish names one, the kind's end record.
  static StepViewArgs ArgsOf(int dishId, int kind) {
    StepViewArgs args;
    args.kind = kind;
    args.dish = Dish(dishId);
    args.steps = StepsOf(dishId, kind);
    if (const StepEndData* end = ReadExcelHelper::Instacne->GetStepEndDataById(dishId * 100 + kind)) {
      args.hasEnd = true;
      args.end = *end;
    }
    return args;
  }
  // Opens the step view `key` with `args` as the sequencer does.
  template <typename View>
  View* OpenStepView(const std::string& key, const StepViewArgs& args) {
    LoadingSystem::ShowLoading(LoadingType::LoadingType1, true);
    ui().ShowByKey(key);
    auto* view = ui().GetView<View>(key);
    view->ReceiveStepData(args);
    return view;
  }
  // Opens the step view `key` for a dish's kind as the sequencer does.
  StepViewBase* OpenStep(const std::string& key, int dishId, int kind, std::vector<StepData> steps) {
    LoadingSystem::ShowLoading(LoadingType::LoadingType1, true);
    ui().ShowByKey(key);
    auto* view = ui().GetView<StepViewBase>(key);
    StepViewArgs args;
    args.kind = kind;
    args.dish = Dish(dishId);
    args.steps = std::move(steps);
    view->ReceiveStepData(args);
    return view;
  }

  // The dish started on the real sequencer with the counter behind, as the
  // menu starts it; waits for the first kind's step view (after the dish card).
  StepViewBase* StartDish(int dishId) {
    ui().ShowByKey(UIType::MainView);
    LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);
    ui().Show<StepMoveComponent>(UIType::StepMoveView);
    ui().GetView<StepMoveComponent>(UIType::StepMoveView)->SetNeedCookFoodData(&Dish(dishId));
    const std::string& key = StepViewProtocol::ViewKeyOfKind(ui().GetView<StepMoveComponent>(UIType::StepMoveView)->stepList()[0]);
    RunUntil([&] { return ui().IsShown(key); }, StepMoveComponent::kCardSeconds + 1);
    return ui().GetView<StepViewBase>(key);
  }

  // Any step view shown right now.
  bool AnyStepViewShown() {
    for (const std::string& key : StepViewProtocol::ViewKeys())
      if (ui().IsShown(key)) return true;
    return false;
  }

  // The object name scripts and taps use for a view ("ChopVegetables_Panel").
  static std::string PanelName(const std::string& key) { return UIData::Parse(key).ViewName; }
  // The shared step panel's back button of the view `key`.
  bool TapBack(const std::string& key) {
    auto* view = ui().GetView<StepViewBase>(key);
    Button* back = view ? view->backButton() : nullptr;
    if (!back || !back->gameObject()->activeInHierarchy()) return false;
    Tap(Renderer::WorldToDesign(back->gameObject()->position().xy()));
    return true;
  }

  // The device back key, once the back key is live (it waits for the first customer otherwise).
  void BackKey() {
    GameConst::GuideStart = true;
    Key("Escape");
  }

  static Vec2 ToDesign(Vec3 world) { return Renderer::WorldToDesign({world.x, world.y}); }

  // A swipe from `from` to `to` (design pixels) over `frames` frames, finger lifted at the end.
  void Swipe(Vec2 from, Vec2 to, int frames = 8) {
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
};

}  // namespace lp::test
