#pragma once
// A headless game with the counter open, for the receive-gold popup and the
// lucky turntable: helpers to reach the popups through the counter's buttons,
// answer the message popup and change the desktop host's answers.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/DesktopHost.h"
#include "player/SystemTimeHelper.h"
#include "player/UserBagcomponent.h"
#include "restaurant/MainViewComponnent.h"
#include "shell/LanguageComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIData.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp::test {

class RewardsFixture : public GameFixture {
 protected:
  virtual std::string Line() const { return "google"; }
  app::Options MakeOptions() const override {
    app::Options o = GameFixture::MakeOptions();
    o.line = Line();
    o.hostFile = TempDir("host") + "/host.json";
    std::ofstream(o.hostFile) << R"({"guide":"N","videoSeconds":0.5})";
    return o;
  }
  void SetUp() override {
    SystemTimeHelper::SetClockOffset(0);
    GameFixture::SetUp();
    Seconds(Line() == "chinese" ? 4.0f : 1.5f);  // start-up screens
    UIComponent::Instan->ShowByKey(UIType::MainView);
    Frames(1);
    ASSERT_TRUE(RunUntil([this] { return Counter()->canClick; }, 3));
  }
  void TearDown() override {
    GameFixture::TearDown();
    SystemTimeHelper::SetClockOffset(0);
  }

  UIComponent& ui() { return *UIComponent::Instan; }
  UserBagcomponent& bag() { return *UserBagcomponent::Instan; }
  DesktopHostSettings& hostSettings() { return game->host().settings(); }
  MainViewComponnent* Counter() { return ui().GetView<MainViewComponnent>(UIType::MainView); }
  int64_t Now() { return SystemTimeHelper::DeviceNow(); }
  // A time stamp the game wrote a moment ago (the device clock may have ticked since).
  bool JustNow(int64_t stamp) {
    int64_t now = Now();
    return stamp <= now && stamp >= now - 2;
  }

  // How many times the game has called the host's `method` so far (with any arguments).
  int HostCalls(const std::string& method) {
    int n = 0;
    for (auto& c : game->host().calls()) n += c == method || c.rfind(method + "|", 0) == 0;
    return n;
  }
  bool Shown(GameObject* o) { return o && o->activeInHierarchy(); }
  bool Shown(const std::string& key) { return ui().IsShown(key); }

  // ---- the message popup
  bool PopupShown() { return ui().IsShown(UIType::Tips_Popup_View); }
  std::string PopupText() {
    GameObject* popup = ui().Get(UIType::Tips_Popup_View);
    GameObject* text = popup ? popup->Find("Bg/txt_Context") : nullptr;
    return text && text->GetComponent<Text>() ? text->GetComponent<Text>()->text : "";
  }
  // Waits for the popup's open effect, then confirms (the left of two buttons, or the only one).
  void ConfirmPopup() {
    Seconds(0.4f);
    ASSERT_TRUE(TapPath("UITips_Popup_Panel/Bg/Btn_Confirm_Left") || TapPath("UITips_Popup_Panel/Bg/Btn_Confirm_Mid"));
    Seconds(0.4f);
  }

  // Writes a screenshot when LP_REWARDS_SHOTS names a folder (for looking at, not asserting).
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("LP_REWARDS_SHOTS")) game->engine().Screenshot(std::string(dir) + "/" + name);
  }
};

}  // namespace lp::test
