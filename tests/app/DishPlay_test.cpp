// Dishes played from the counter by the bot, through the real input path, on
// the Chinese line with the tutorial done, an empty counter and only dish 1
// and the dish under test unlocked: the menu, every cooking kind of the dish,
// and the dish on a plate of the bag within a few minutes of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/StepViewProtocol.h"
#include "data/IdList.h"
#include "data/ReadExcelHelper.h"
#include "engine/input/EventSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "player/SaveDataType.h"
#include "player/UserBagcomponent.h"
#include "restaurant/MenuFoodItem.h"
#include "shell/GameConst.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/DishPlayFixture.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

class DishPlay : public test::DishPlayFixture {
 protected:
  std::string HostDirName() const override { return "dish-play-host"; }
};

TEST_P(DishPlay, TheBotCooksTheDishFromTheMenuIntoTheBag) {
  const int dish = GetParam();
  FinishTutorial();
  auto* bag = UserBagcomponent::Instan;
  ASSERT_EQ(bag->BagFootIsEmpty(), -1) << "an empty counter";
  bag->AddUserUnLockFoodId(dish);
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 5);
  std::set<std::string> stations;
  bool cooked = false;
  // A few minutes of play at most.
  for (int frame = 0; frame < 60 * 240 && !cooked; ++frame) {
    const auto shown = UIComponent::Instan->ShownViews();
    if (shown.size() == 1 && shown[0] == UIType::MainView && !bot.busy()) {
      // At the counter the player opens the menu book to cook the dish.
      if (frame % 60 == 0) TapPath("UIMain_Panel/Left/Menu_Btn");
      Frames(1);
    } else if (shown.size() == 1 && shown[0] == UIType::MenuView && !bot.busy()) {
      // In the book: the dish's page, then the dish.
      if (frame % 60 == 0 && !TapDish(dish)) TapPath("UIMenu_Panel/Bg/Border/Btn_Right");
      Frames(1);
    } else {
      bot.Tick(1 / 60.0f);
      game->StepFrame();
    }
    for (const std::string& key : StepViewProtocol::ViewKeys())
      if (UIComponent::Instan->IsShown(key)) stations.insert(key);
    auto onPlates = bag->GetUserFoodBagIds();
    cooked = std::find(onPlates.begin(), onPlates.end(), dish) != onPlates.end();
  }
  EXPECT_TRUE(cooked) << "dish " << dish << " never reached a plate; shown at the end: "
                      << testing::PrintToString(UIComponent::Instan->ShownViews())
                      << "\nstations seen: " << testing::PrintToString(stations);
  std::set<std::string> expected;
  for (int32_t kind : ParseIdList(ReadExcelHelper::Instacne->GetFoodDataById(dish)->Step))
    expected.insert(StepViewProtocol::ViewKeyOfKind(kind));
  EXPECT_EQ(stations, expected);
}

// The dishes whose every kind has its station.
INSTANTIATE_TEST_SUITE_P(Pot, DishPlay, ::testing::Values(11, 12, 19));
// The dishes that are wrapped on the board and laid on the tray on their way.
INSTANTIATE_TEST_SUITE_P(Wrapped, DishPlay, ::testing::Values(4, 6, 9, 13, 14, 15, 16, 17));

}  // namespace
}  // namespace lp
