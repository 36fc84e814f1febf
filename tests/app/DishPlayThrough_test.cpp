// Each dish, cooked by the bot through the real input path: the dish pressed
// in the menu, every station of it played as a person would, and the dish in
// the bag at the end. A table of dishes; each one needs all its stations.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "data/ReadExcelHelper.h"
#include "engine/scene/GameObject.h"
#include "player/UserBagcomponent.h"
#include "restaurant/MenuFoodItem.h"
#include "restaurant/MenuViewComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

class DishPlayThrough : public test::GameFixture, public ::testing::WithParamInterface<int> {
 protected:
  app::Options MakeOptions() const override {
    app::Options o = GameFixture::MakeOptions();
    o.hostFile = test::TempDir("host") + "/host.json";
    std::ofstream(o.hostFile) << R"({"guide":"N"})";
    return o;
  }
  // Presses the dish on the open menu's first spread, as a player's finger would.
  bool TapDish(int dish) {
    GameObject* menu = UIComponent::Instan->GetView<MenuViewComponent>(UIType::MenuView)->gameObject();
    for (int page = 1; page <= 2; ++page)
      for (int slot = 1; slot <= 4; ++slot) {
        std::string path = "Bg/Center/Page" + std::to_string(page) + "/FoodItem" + std::to_string(slot);
        GameObject* o = menu->Find(path);
        MenuFoodItem* item = o ? o->GetComponent<MenuFoodItem>() : nullptr;
        if (item && item->currentFoodData() && item->currentFoodData()->Id == dish) return TapPath("UIMenu_Panel/" + path);
      }
    return false;
  }
  bool InBag(int dish) {
    std::vector<int32_t> bag = UserBagcomponent::Instan->GetUserFoodBagIds();
    return std::find(bag.begin(), bag.end(), dish) != bag.end();
  }
};

TEST_P(DishPlayThrough, TheBotCooksTheDishFromTheMenuToTheBag) {
  const int dish = GetParam();
  ASSERT_NE(ReadExcelHelper::Instacne->GetFoodDataById(dish), nullptr);
  UserBagcomponent::Instan->AddUserUnLockFoodId(dish);
  Seconds(6);  // past the home page's overlay
  ASSERT_TRUE(TapPath("UIHome_Panel/AnimationBg/Btn_Enter"));
  ASSERT_TRUE(RunUntil([] { return UIComponent::Instan->IsShown(UIType::MainView); }, 5));
  Seconds(2);
  ASSERT_TRUE(TapPath("UIMain_Panel/Left/Menu_Btn"));
  ASSERT_TRUE(RunUntil([] { return UIComponent::Instan->IsShown(UIType::MenuView); }, 3));
  Seconds(1);  // the book opens
  // The player presses the dish in the menu; the bot plays every station after that.
  ASSERT_TRUE(TapDish(dish));
  ASSERT_TRUE(RunUntil([] { return !UIComponent::Instan->IsShown(UIType::MenuView); }, 2));
  app::RegisterBotSkills();
  app::Autoplay bot(game->engine(), 5);
  int frame = 0;
  for (; frame < 60 * 240 && !InBag(dish); ++frame) {
    bot.Tick(1 / 60.0f);
    game->StepFrame();
  }
  std::string shown;
  for (const std::string& key : UIComponent::Instan->ShownViews()) shown += key + " ";
  EXPECT_TRUE(InBag(dish)) << "after " << frame / 60 << " s, " << bot.Summary() << ", shown: " << shown;
  EXPECT_GE(UserBagcomponent::Instan->CookFoodCount(), 1);
}

// Dishes whose every station is playable: 3 french fries (peel, chop, deep-fry).
INSTANTIATE_TEST_SUITE_P(Dishes, DishPlayThrough, ::testing::Values(3),
                         [](const auto& info) { return "dish_" + std::to_string(info.param); });

}  // namespace
}  // namespace lp
