#pragma once
// A player on the Chinese line who has finished the first-run guide, cooking
// one dish from the menu book: what the play-through test of every station stands on.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "player/SaveDataType.h"
#include "restaurant/MenuFoodItem.h"
#include "shell/GameConst.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp::test {

class DishPlayFixture : public GameFixture {
 protected:
  // Each test binary keeps its host file in a folder of its own.
  virtual std::string HostDirName() const = 0;
  app::Options MakeOptions() const override {
    app::Options o = GameFixture::MakeOptions();
    o.line = "chinese";
    o.hostFile = TempDir(HostDirName()) + "/host.json";
    std::ofstream(o.hostFile) << R"({"guide":"N"})";
    return o;
  }
  // Taps the dish in the open menu book when its page shows it.
  bool TapDish(int dish) {
    GameObject* book = UIComponent::Instan->Get(UIType::MenuView);
    std::vector<MenuFoodItem*> items;
    if (book) book->GetComponentsInChildren<MenuFoodItem>(items);
    for (MenuFoodItem* item : items) {
      if (!item->currentFoodData() || item->currentFoodData()->Id != dish || !item->gameObject()->activeInHierarchy())
        continue;
      const Vec2 at = Renderer::WorldToDesign(item->gameObject()->position().xy());
      GameObject* under = game->engine().events().ObjectUnder(at);
      if (!under || !under->IsChildOf(item->gameObject())) continue;
      Tap(at);
      return true;
    }
    return false;
  }
  // A player who has been through the first-run guide.
  void FinishTutorial() {
    GameConst::CurrentGuideStepId = GameConst::MaxGuideStepId;
    game->engine().prefs().SetInt(SaveDataType::Guide, GameConst::MaxGuideStepId);
  }
};

}  // namespace lp::test
