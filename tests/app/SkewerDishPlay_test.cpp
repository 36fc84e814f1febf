// The skewer dishes played from the counter by the bot, through the real input
// path, on the Chinese line with the tutorial done and only dish 1 and the
// dish under test unlocked: the order, the menu, the chopping board, the
// skewers, the grill, and the dish on a plate. The grill must hold exactly the
// skewers that were threaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/grill/BarbecueViewComponent.h"
#include "cooking/grill/GrillComponent.h"
#include "cooking/grill/KebabViewComponent.h"
#include "cooking/grill/PegwoodItem.h"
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

using Skewers = std::vector<std::vector<const Sprite*>>;

class SkewerDishPlay : public test::DishPlayFixture {
 protected:
  std::string HostDirName() const override { return "skewer-host"; }
  // What the kebab step has threaded so far, skewer by skewer.
  static Skewers Threaded(const KebabViewComponent& kebab) {
    Skewers out;
    for (PegwoodItem* p : kebab.pegwoodItems) out.push_back(p->ItemSprites());
    return out;
  }
  // What the grill shows, skewer by skewer in their lying order at the start.
  static Skewers OnTheGrill(const GrillComponent& grill) {
    Skewers out;
    for (PegwoodItem* p : grill.pegwoodItems) out.push_back(p ? p->ItemSprites() : std::vector<const Sprite*>{});
    return out;
  }
};

TEST_P(SkewerDishPlay, TheBotCooksTheDishAndTheGrillHoldsWhatWasThreaded) {
  const int dish = GetParam();
  FinishTutorial();
  auto* bag = UserBagcomponent::Instan;
  bag->AddUserUnLockFoodId(dish);
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 5);
  std::set<std::string> stations;
  Skewers threaded, grilled;
  bool cooked = false;
  int frame = 0;
  auto& ui = *UIComponent::Instan;
  // A few minutes of play at most.
  for (; frame < 60 * 300 && !cooked; ++frame) {
    const auto shown = ui.ShownViews();
    if (shown.size() == 1 && shown[0] == UIType::MainView && !bot.busy()) {
      if (frame % 60 == 0) TapPath("UIMain_Panel/Left/Menu_Btn");
      Frames(1);
    } else if (shown.size() == 1 && shown[0] == UIType::MenuView && !bot.busy()) {
      if (frame % 60 == 0 && !TapDish(dish)) TapPath("UIMenu_Panel/Bg/Border/Btn_Right");
      Frames(1);
    } else {
      bot.Remember("wanted dish", static_cast<float>(dish));
      bot.Tick(1 / 60.0f);
      game->StepFrame();
    }
    for (const std::string& key : {UIType::ChopVegetablesView, UIType::KebabView, UIType::BarbecueView})
      if (ui.IsShown(key)) stations.insert(key);
    if (ui.IsShown(UIType::KebabView)) threaded = Threaded(*ui.GetView<KebabViewComponent>(UIType::KebabView));
    if (ui.IsShown(UIType::BarbecueView) && grilled.empty())
      grilled = OnTheGrill(*ui.GetView<BarbecueViewComponent>(UIType::BarbecueView)->grillComponent);
    auto onPlates = bag->GetUserFoodBagIds();
    cooked = std::find(onPlates.begin(), onPlates.end(), dish) != onPlates.end();
  }
  RecordProperty("secondsOfPlay", frame / 60);
  EXPECT_TRUE(cooked) << "dish " << dish << " never reached a plate; shown at the end: "
                      << testing::PrintToString(ui.ShownViews());
  EXPECT_EQ(stations, (std::set<std::string>{UIType::ChopVegetablesView, UIType::KebabView, UIType::BarbecueView}));
  ASSERT_EQ(threaded.size(), 5u);
  for (const auto& skewer : threaded) {
    EXPECT_EQ(skewer.size(), 5u);
    for (const Sprite* piece : skewer) EXPECT_NE(piece, nullptr) << "every threaded piece has its picture";
  }
  EXPECT_EQ(grilled, threaded) << "the grill holds exactly the skewers that were threaded";
}

// Dish 10 is one a new player owns on the Google line; dish 7 is the sign-in's seventh day.
INSTANTIATE_TEST_SUITE_P(Skewers, SkewerDishPlay, ::testing::Values(7, 10, 20));

}  // namespace
}  // namespace lp
