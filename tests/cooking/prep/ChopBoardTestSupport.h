#pragma once
// Shared set-up of the chopping-board tests: a headless game, the chopping
// view opened the way the sequencer opens it, and swipes through the real
// event system at 1/60 s frames.
#include <string>
#include <vector>

#include "cooking/prep/ChopLineTips.h"
#include "cooking/prep/ChopPlate.h"
#include "cooking/prep/ChopVegetablesComponent.h"
#include "cooking/prep/ChoppingComponent.h"
#include "cooking/prep/CutTextureComponent.h"
#include "cooking/prep/DropChopItem.h"
#include "data/RandomHelper.h"
#include "data/ReadExcelHelper.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "cooking/StepViewProtocol.h"
#include "shell/LoadingViewComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"

namespace lp::test {

class ChopBoardTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Seconds(1.5f);  // the start-up overlay closes
    RandomHelper::Seed(7);
  }

  UIComponent& ui() { return *UIComponent::Instan; }

  // The dish's step records of one kind, in StepId order.
  static std::vector<StepData> StepsOf(int dishId, int kind) {
    std::vector<StepData> out;
    const FoodData* dish = ReadExcelHelper::Instacne->GetFoodDataById(dishId);
    if (!dish) return out;
    std::string ids = dish->StepId;
    size_t start = 0;
    while (start <= ids.size()) {
      size_t end = ids.find(',', start);
      std::string part = ids.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!part.empty())
        if (const StepData* s = ReadExcelHelper::Instacne->GetStepDataById(std::stoi(part)); s && s->StepOrder == kind)
          out.push_back(*s);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return out;
  }

  // Opens the chopping view for a dish's kind as the sequencer does.
  ChopVegetablesComponent* Open(int dishId, int kind = 1) { return Open(dishId, kind, StepsOf(dishId, kind)); }
  ChopVegetablesComponent* Open(int dishId, int kind, std::vector<StepData> steps) {
    LoadingSystem::ShowLoading(1, true);
    ui().ShowByKey(UIType::ChopVegetablesView);
    auto* view = ui().GetView<ChopVegetablesComponent>(UIType::ChopVegetablesView);
    StepViewArgs args;
    args.kind = kind;
    args.dish = *ReadExcelHelper::Instacne->GetFoodDataById(dishId);
    args.steps = std::move(steps);
    view->ReceiveStepData(args);
    return view;
  }

  ChopVegetablesComponent* View() { return ui().GetView<ChopVegetablesComponent>(UIType::ChopVegetablesView); }
  ChoppingComponent* Board() { return View()->choppingComponent; }
  ChopLineTips* Guide() { return Board()->chopLineTips; }
  DropChopItem* Food() { return Board()->dropChopItem; }

  // Waits until the guide is up for the next food item (at most `seconds`).
  bool WaitForGuide(float seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (Guide()->IsShow() && Guide()->judgeChopStar) return true;
      Frames(1);
    }
    return false;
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

  // A swipe straight along the guide in place now, through its middle.
  void SwipeAlongGuide() {
    Vec2 c = ToDesign(Guide()->gameObject()->position());
    if (Guide()->needChopType == ChopType::Vertical) Swipe(c + Vec2{0, -90}, c + Vec2{0, 90});
    else Swipe(c + Vec2{-90, 0}, c + Vec2{90, 0});
  }

  // Makes every cut the board asks for the current item.
  void CutAll() {
    for (int guard = 0; guard < 12 && Guide()->IsShow(); ++guard) SwipeAlongGuide();
  }

  // Drags the food onto `target` (design pixels) and lets go.
  void DragFoodTo(Vec2 target, int frames = 12) {
    Vec2 from = ToDesign(Food()->gameObject()->position());
    Swipe(from, target, frames);
  }

  Vec2 PlateCentre() { return ToDesign(View()->chopPlate->gameObject()->position()); }
};

}  // namespace lp::test
