// The stove dishes played from the counter by the bot, through the real input
// path, on the Chinese line with the tutorial done and only dish 1 and the
// dish under test unlocked: the customer's order, the menu, every cooking kind
// of the dish, and the dish on a plate of the bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "player/SaveDataType.h"
#include "cooking/stove/ManualStirViewComponent.h"
#include "cooking/stove/StirFryViewComponent.h"
#include "cooking/stove/WokBoard.h"
#include "cooking/toolkit/Five_RelishDishItem.h"
#include "cooking/toolkit/ShovelComponent.h"
#include "cooking/toolkit/Three_RelishDishItem.h"
#include "engine/ui/Slider.h"
#include "restaurant/MenuFoodItem.h"
#include "player/UserBagcomponent.h"
#include "shell/GameConst.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/DishPlayFixture.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

class StovePlay : public test::DishPlayFixture {
 protected:
  std::string HostDirName() const override { return "stove-host"; }
  // Pictures of the stations at their moments, for looking at (LP_STOVE_SHOTS names a folder).
  void ShootMoments(int dish) {
    const char* dir = std::getenv("LP_STOVE_SHOTS");
    if (!dir) return;
    auto shoot = [&](const std::string& moment) {
      if (!shot_.insert(moment).second) return;
      game->engine().Screenshot(std::string(dir) + "/dish" + std::to_string(dish) + "_" + moment + ".png");
    };
    auto& ui = *UIComponent::Instan;
    if (ui.IsShown(UIType::StirFryView)) {
      auto* fry = ui.GetView<StirFryViewComponent>(UIType::StirFryView);
      if (fry->wok->isOpenFire() && fry->Offered<Five_RelishDishItem>() && fry->Offered<Five_RelishDishItem>()->gameObject()->activeInHierarchy())
        if (++relishFrames_ == 70) shoot("stirfry_relish");
      if (fry->slider_Progess->value() >= 50 && fry->shovelComponent->canDrop) shoot("stirfry_stirring");
      if (fry->cookFinsh) shoot("stirfry_done");
    }
    if (ui.IsShown(UIType::ManualStirringView)) {
      auto* stir = ui.GetView<ManualStirViewComponent>(UIType::ManualStirringView);
      if (stir->Offered<Three_RelishDishItem>() && stir->Offered<Three_RelishDishItem>()->gameObject()->activeInHierarchy())
        if (++bowlRelishFrames_ == 60) shoot("bowl_relish");
      if (stir->currentStrilTimer > 2.5f) shoot("bowl_stirring");
    }
  }
  std::set<std::string> shot_;
  int relishFrames_ = 0, bowlRelishFrames_ = 0;
};

TEST_P(StovePlay, TheBotCooksTheDishFromTheMenuIntoTheBag) {
  const int dish = GetParam();
  FinishTutorial();
  auto* bag = UserBagcomponent::Instan;
  bag->AddUserUnLockFoodId(dish);
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 5);
  std::set<std::string> stations;
  bool cooked = false;
  int menuTaps = 0;
  // A few minutes of play at most.
  for (int frame = 0; frame < 60 * 240 && !cooked; ++frame) {
    const auto shown = UIComponent::Instan->ShownViews();
    if (shown.size() == 1 && shown[0] == UIType::MainView && !bot.busy()) {
      // At the counter the player opens the menu book to cook the dish.
      if (frame % 60 == 0) menuTaps += TapPath("UIMain_Panel/Left/Menu_Btn") ? 1 : 0;
      Frames(1);
    } else if (shown.size() == 1 && shown[0] == UIType::MenuView && !bot.busy()) {
      // In the book: the dish's page, then the dish.
      if (frame % 60 == 0 && !TapDish(dish)) TapPath("UIMenu_Panel/Bg/Border/Btn_Right");
      Frames(1);
    } else {
      bot.Remember("wanted dish", static_cast<float>(dish));
      bot.Tick(1 / 60.0f);
      game->StepFrame();
    }
    ShootMoments(dish);
    for (const std::string& key : {UIType::StirFryView, UIType::ManualStirringView, UIType::ChopVegetablesView})
      if (UIComponent::Instan->IsShown(key)) stations.insert(key);
    auto onPlates = bag->GetUserFoodBagIds();
    cooked = std::find(onPlates.begin(), onPlates.end(), dish) != onPlates.end();
  }
  EXPECT_TRUE(cooked) << "dish " << dish << " never reached a plate; shown at the end: "
                      << testing::PrintToString(UIComponent::Instan->ShownViews())
                      << "\nstations seen: " << testing::PrintToString(stations);
  EXPECT_GE(menuTaps, 1);
  const std::set<std::string> wok{UIType::ChopVegetablesView, UIType::StirFryView};
  const std::set<std::string> bowl{UIType::ChopVegetablesView, UIType::ManualStirringView};
  const std::set<std::string> all{UIType::ChopVegetablesView, UIType::ManualStirringView, UIType::StirFryView};
  EXPECT_EQ(stations, dish == 5 ? wok : dish == 2 ? bowl : all);
}

INSTANTIATE_TEST_SUITE_P(Stove, StovePlay, ::testing::Values(2, 5, 18));

}  // namespace
}  // namespace lp
