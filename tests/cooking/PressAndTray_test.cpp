// A dish that presses a paste into portions and then bakes them must bake what
// was pressed: the press's plate and the oven's tray show the same number of
// pieces. Every shipped dish with both kinds is cooked on the real sequencer,
// the bot playing each station through the real input, and the counts compared.
#include <algorithm>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/pot/BackViewComponent.h"
#include "cooking/stove/NoodlePress.h"
#include "cooking/stove/PressureNoodleViewComponent.h"
#include "engine/ui/Image.h"
#include "player/UserBagcomponent.h"
#include "shell/UIType.h"
#include "support/StepViewFixture.h"

namespace lp::test {
namespace {

constexpr int kBakeKind = 7;
constexpr int kPressKind = 11;
constexpr int kNoodlesId = 10201;  // a press record of noodles makes no portions

class PressAndTray : public StepViewFixture {
 protected:
  void SetUp() override {
    StepViewFixture::SetUp();
    app::RegisterBotSkills();
  }

  struct Counts {
    int pressed = 0;  // the most portions on the press's plate
    int baked = 0;    // the most pieces shown on the oven's tray
  };

  // Cooks the dish on the real sequencer, the bot playing every station, and
  // counts what the press made and what the tray showed.
  Counts Cook(int dish) {
    Counts c;
    const int cooked = UserBagcomponent::CookCount();
    EXPECT_NE(StartDish(dish), nullptr) << "dish " << dish;
    auto* press = ui().GetView<PressureNoodleViewComponent>(UIType::PressureNoodleView);
    auto* oven = ui().GetView<BackViewComponent>(UIType::BackView);
    app::Autoplay bot(game->engine(), 11);
    const bool done = RunUntil(
        [&] {
          bot.Tick(1 / 60.0f);
          if (press && press->noodlePress)
            c.pressed = std::max(c.pressed, static_cast<int>(press->noodlePress->noodleItemList.size()));
          if (!oven) oven = ui().GetView<BackViewComponent>(UIType::BackView);
          if (!press) press = ui().GetView<PressureNoodleViewComponent>(UIType::PressureNoodleView);
          if (oven) c.baked = std::max(c.baked, ShownOnTray(*oven));
          return UserBagcomponent::CookCount() > cooked;
        },
        180);
    EXPECT_TRUE(done) << "dish " << dish << " never reached a plate";
    return c;
  }
  static int ShownOnTray(const BackViewComponent& oven) {
    int n = 0;
    for (Image* piece : oven.foodItemList) n += piece->gameObject()->activeInHierarchy() ? 1 : 0;
    return n;
  }
};

TEST_F(PressAndTray, EveryDishThatPressesAndBakesBakesWhatThePressMade) {
  std::vector<int> checked;
  for (int dish : ReadExcelHelper::Instacne->AllFoodId()) {
    const std::vector<StepData> press = StepsOf(dish, kPressKind);
    if (press.empty() || press.front().BiaoPi == kNoodlesId || StepsOf(dish, kBakeKind).empty()) continue;
    bag().AddUserUnLockFoodId(dish);
    const Counts c = Cook(dish);
    EXPECT_EQ(c.pressed, PressureNoodleViewComponent::PortionsOf(press.front())) << "dish " << dish;
    EXPECT_EQ(c.pressed, c.baked) << "dish " << dish << ": the press makes " << c.pressed << ", the tray shows "
                                  << c.baked;
    checked.push_back(dish);
  }
  EXPECT_FALSE(checked.empty()) << "no shipped dish presses a paste and bakes it";
}

}  // namespace
}  // namespace lp::test
