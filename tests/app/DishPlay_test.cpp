// Dishes played from the counter by the bot, through the real input path, on
// the Chinese line with the tutorial done, an empty counter and only dish 1
// and the dish under test unlocked: the menu, every cooking kind of the dish,
// and the dish on a plate of the bag within a few minutes of play. The skewer
// dishes' grill must hold exactly the skewers that were threaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/StepViewProtocol.h"
#include "cooking/grill/BarbecueViewComponent.h"
#include "cooking/grill/GrillComponent.h"
#include "cooking/grill/KebabViewComponent.h"
#include "cooking/grill/PegwoodItem.h"
#include "cooking/stove/ManualStirViewComponent.h"
#include "cooking/stove/StirFryViewComponent.h"
#include "cooking/stove/WokBoard.h"
#include "cooking/toolkit/Five_RelishDishItem.h"
#include "cooking/toolkit/ShovelComponent.h"
#include "cooking/toolkit/Three_RelishDishItem.h"
#include "data/IdList.h"
#include "data/ReadExcelHelper.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "player/UserBagcomponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/DishPlayFixture.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

struct DishCase {
  int dish;
  int seconds = 240;  // of play at most
  // The station views it shows, named here as well as by the dish's kinds in the table.
  std::set<std::string> stations = {};
  bool skewers = false;  // the grill must hold what was threaded
};
void PrintTo(const DishCase& c, std::ostream* out) { *out << "dish " << c.dish; }
std::string CaseName(const ::testing::TestParamInfo<DishCase>& info) { return "dish_" + std::to_string(info.param.dish); }

const std::set<std::string> kWok{UIType::ChopVegetablesView, UIType::StirFryView};
const std::set<std::string> kBowl{UIType::ChopVegetablesView, UIType::ManualStirringView};
const std::set<std::string> kWokAndBowl{UIType::ChopVegetablesView, UIType::ManualStirringView, UIType::StirFryView};
const std::set<std::string> kSkewers{UIType::ChopVegetablesView, UIType::KebabView, UIType::BarbecueView};

DishCase Skewered(int dish) { return {dish, 300, kSkewers, true}; }

using Skewers = std::vector<std::vector<const Sprite*>>;

class DishPlay : public test::DishPlayFixture, public ::testing::WithParamInterface<DishCase> {
 protected:
  std::string HostDirName() const override { return "dish-play-host"; }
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
  // Pictures of the stove stations at their moments, for looking at (LP_STOVE_SHOTS names a folder).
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

TEST_P(DishPlay, TheBotCooksTheDishFromTheMenuIntoTheBag) {
  const DishCase& c = GetParam();
  const int dish = c.dish;
  FinishTutorial();
  auto* bag = UserBagcomponent::Instan;
  ASSERT_EQ(bag->BagFootIsEmpty(), -1) << "an empty counter";
  bag->AddUserUnLockFoodId(dish);
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 5);
  auto& ui = *UIComponent::Instan;
  std::set<std::string> stations;
  Skewers threaded, grilled;
  bool cooked = false;
  int menuTaps = 0;
  int frame = 0;
  for (; frame < 60 * c.seconds && !cooked; ++frame) {
    const auto shown = ui.ShownViews();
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
    for (const std::string& key : StepViewProtocol::ViewKeys())
      if (ui.IsShown(key)) stations.insert(key);
    if (ui.IsShown(UIType::KebabView)) threaded = Threaded(*ui.GetView<KebabViewComponent>(UIType::KebabView));
    if (ui.IsShown(UIType::BarbecueView) && grilled.empty())
      grilled = OnTheGrill(*ui.GetView<BarbecueViewComponent>(UIType::BarbecueView)->grillComponent);
    auto onPlates = bag->GetUserFoodBagIds();
    cooked = std::find(onPlates.begin(), onPlates.end(), dish) != onPlates.end();
  }
  RecordProperty("secondsOfPlay", frame / 60);
  EXPECT_TRUE(cooked) << "dish " << dish << " never reached a plate; shown at the end: "
                      << testing::PrintToString(ui.ShownViews())
                      << "\nstations seen: " << testing::PrintToString(stations);
  EXPECT_GE(menuTaps, 1);
  std::set<std::string> expected;
  for (int32_t kind : ParseIdList(ReadExcelHelper::Instacne->GetFoodDataById(dish)->Step))
    expected.insert(StepViewProtocol::ViewKeyOfKind(kind));
  EXPECT_EQ(stations, expected);
  if (!c.stations.empty()) {
    EXPECT_EQ(stations, c.stations);
  }
  if (!c.skewers) return;
  ASSERT_EQ(threaded.size(), 5u);
  for (const auto& skewer : threaded) {
    EXPECT_EQ(skewer.size(), 5u);
    for (const Sprite* piece : skewer) EXPECT_NE(piece, nullptr) << "every threaded piece has its picture";
  }
  EXPECT_EQ(grilled, threaded) << "the grill holds exactly the skewers that were threaded";
}

// The dishes whose every kind has its station.
INSTANTIATE_TEST_SUITE_P(Pot, DishPlay, ::testing::Values(DishCase{11}, DishCase{12}, DishCase{19}), CaseName);
// The dishes that are wrapped on the board and laid on the tray on their way.
INSTANTIATE_TEST_SUITE_P(Wrapped, DishPlay,
                         ::testing::Values(DishCase{4}, DishCase{6}, DishCase{9}, DishCase{13}, DishCase{14},
                                           DishCase{15}, DishCase{16}, DishCase{17}),
                         CaseName);
// The stove dishes: the wok, the bowl, and both.
INSTANTIATE_TEST_SUITE_P(Stove, DishPlay,
                         ::testing::Values(DishCase{2, 240, kBowl}, DishCase{5, 240, kWok}, DishCase{18, 240, kWokAndBowl}),
                         CaseName);
// Dish 10 is one a new player owns on the Google line; dish 7 is the sign-in's seventh day.
INSTANTIATE_TEST_SUITE_P(Skewers, DishPlay, ::testing::Values(Skewered(7), Skewered(10), Skewered(20)), CaseName);

}  // namespace
}  // namespace lp
