#pragma once
// Shared set-up of the chopping-board tests: the step-view fixture with the
// chopping view opened the way the sequencer opens it, and the board's own
// gestures (swipes along the guide, drags onto the plate).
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
#include "shell/LoadingViewComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/StepViewFixture.h"

namespace lp::test {

class ChopBoardTest : public StepViewFixture {
 protected:
  using StepViewFixture::StepsOf;

  // Opens the chopping view for a dish's kind as the sequencer does.
  ChopVegetablesComponent* Open(int dishId, int kind = 1) { return Open(dishId, kind, StepsOf(dishId, kind)); }
  ChopVegetablesComponent* Open(int dishId, int kind, std::vector<StepData> steps) {
    OpenStep(UIType::ChopVegetablesView, dishId, kind, std::move(steps));
    return View();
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
