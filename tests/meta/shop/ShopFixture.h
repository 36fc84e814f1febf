#pragma once
// A headless game with the counter open (no tutorial) for the shop and the
// free-food popup: opens them through the counter's buttons and reads their
// parts by path.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "data/ReadExcelHelper.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/shop/FreeFoodItem.h"
#include "meta/shop/ShoppingViewComponent.h"
#include "meta/shop/Shopping_FreeFoodComponent.h"
#include "meta/shop/Shopping_SignConponent.h"
#include "meta/shop/SignItem.h"
#include "meta/shop/Tips_FreeFoodViewComponent.h"
#include "platform/DesktopHost.h"
#include "player/SystemTimeHelper.h"
#include "player/UserBagcomponent.h"
#include "restaurant/MainViewComponnent.h"
#include "shell/GameConst.h"
#include "shell/LanguageComponent.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp::test {

class ShopFixture : public GameFixture {
 protected:
  static constexpr const char* kShop = "UIShopping_Panel";
  static constexpr const char* kCalendar = "UIShopping_Panel/Scroll_Panel/Viewport/Content/Sign";
  static constexpr const char* kShopCards = "UIShopping_Panel/Scroll_Panel/Viewport/Content/FreeFood/Info";
  static constexpr const char* kPopupCards = "UITips_FreeFood_Panel/FreeFoodItems/Info";

  virtual bool ChineseLine() const { return false; }
  // The time service's address for the desktop host ("": the device clock answers at once).
  virtual std::string TimeUrl() const { return {}; }
  app::Options MakeOptions() const override {
    app::Options o = GameFixture::MakeOptions();
    o.hostFile = TempDir("host") + "/host.json";
    std::ofstream(o.hostFile) << R"({"guide":"N")" << (TimeUrl().empty() ? "" : R"(,"timeUrl":")" + TimeUrl() + "\"")
                              << "}";
    if (ChineseLine()) o.line = "chinese";
    return o;
  }
  void SetUp() override {
    GameFixture::SetUp();
    Seconds(1.5f);
  }

  UIComponent& ui() { return *UIComponent::Instan; }
  UserBagcomponent* Bag() { return UserBagcomponent::Instan; }
  DesktopHostSettings& Host() { return game->host().settings(); }
  MainViewComponnent* Counter() { return ui().GetView<MainViewComponnent>(UIType::MainView); }
  ShoppingViewComponent* Shop() { return ui().GetView<ShoppingViewComponent>(UIType::ShoppingView); }
  Tips_FreeFoodViewComponent* Popup() { return ui().GetView<Tips_FreeFoodViewComponent>(UIType::UITips_FreeFoodView); }
  Shopping_SignConponent* Calendar() { return Shop()->shopping_SignConponent; }
  SignItem* Day(int day) { return Calendar()->Item(day); }

  // Shows the counter and waits until its buttons answer.
  void OpenCounter() {
    ui().ShowByKey(UIType::MainView);
    Frames(1);
    ASSERT_TRUE(RunUntil([this] { return Counter()->canClick && !ui().IsShown(UIType::LoadingView); }, 8));
  }
  // The counter's shop button, then the shop's own show.
  void OpenShop() {
    OpenCounter();
    ASSERT_TRUE(TapPath("UIMain_Panel/Right/Shopping_Btn"));
    Seconds(0.5f);  // the button's press effect
    ASSERT_TRUE(ui().IsShown(UIType::ShoppingView));
  }
  void CloseShop() {
    ASSERT_TRUE(TapPath(std::string(kShop) + "/Btn_Close"));
    Seconds(0.8f);  // press effect and close effect
  }
  bool TapDay(int day) { return TapPath(std::string(kCalendar) + "/" + std::to_string(day) + "/Btn_Recive"); }
  bool CalendarShown() { return Shop() && Calendar()->gameObject()->activeInHierarchy(); }
  static std::string Msg(int code) { return LanguageComponent::GetMultilingual(code); }
  // Moves the device clock to `days` local days after today, at noon, so that
  // one step is always one local midnight.
  void ClockToDay(int days) {
    const int64_t real = SystemTimeHelper::DeviceNow() - SystemTimeHelper::ClockOffset();
    const int64_t midnight = SystemTimeHelper::GetDay_ZeroTimerSpan(real);  // end of today
    const int64_t noon = midnight - 12 * 3600 + static_cast<int64_t>(days) * 86400;
    SystemTimeHelper::SetClockOffset(noon - real);
  }
  static int Price(int dish) { return ReadExcelHelper::Instacne->GetFoodDataPriceByFoodDataId(dish); }
  // Writes a screenshot when LP_SHOP_SHOTS names a folder (for looking at, not asserting).
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("LP_SHOP_SHOTS")) game->engine().Screenshot(std::string(dir) + "/" + name);
  }
  static bool Active(const Component* c) { return c && c->gameObject()->activeSelf(); }
};

}  // namespace lp::test
