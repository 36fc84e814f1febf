#pragma once
// A headless game with the counter open (no tutorial, short sponsor videos),
// for the popups the counter opens: helpers to tap through views, answer the
// message popup, change the desktop host's answers and start a fresh game on
// the same data folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/DesktopHost.h"
#include "player/UserBagcomponent.h"
#include "restaurant/MainViewComponnent.h"
#include "shell/LanguageComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIData.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp::test {

class PopupFixture : public GameFixture {
 protected:
  virtual std::string Line() const { return "google"; }
  // The time service's address for the desktop host ("": the device clock answers at once).
  virtual std::string TimeUrl() const { return {}; }
  app::Options MakeOptions() const override {
    app::Options o = GameFixture::MakeOptions();
    o.line = Line();
    o.hostFile = TempDir("host") + "/host.json";
    std::ofstream(o.hostFile) << R"({"guide":"N","videoSeconds":0.5)"
                              << (TimeUrl().empty() ? "" : R"(,"timeUrl":")" + TimeUrl() + "\"") << "}";
    return o;
  }
  void SetUp() override {
    GameFixture::SetUp();
    EnterCounter();
  }
  void EnterCounter() {
    Seconds(Line() == "chinese" ? 4.0f : 1.5f);  // start-up screens
    ui().ShowByKey(UIType::MainView);
    Frames(1);
    ASSERT_TRUE(RunUntil([this] { return Counter()->canClick; }, 3));
  }
  // Ends this game and starts another on the same data folder.
  void Restart() {
    game.reset();
    app::Options o = MakeOptions();
    o.dataDir = dataDir;
    game = std::make_unique<app::GameApp>(o);
    ASSERT_TRUE(game->Start());
    EnterCounter();
  }

  UIComponent& ui() { return *UIComponent::Instan; }
  UserBagcomponent& bag() { return *UserBagcomponent::Instan; }
  DesktopHostSettings& hostSettings() { return game->host().settings(); }
  MainViewComponnent* Counter() { return ui().GetView<MainViewComponnent>(UIType::MainView); }
  bool Shown(const std::string& key) { return ui().IsShown(key); }
  bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

  // How many times the game has called the host's `method` so far (with any arguments).
  int HostCalls(const std::string& method) {
    int n = 0;
    for (auto& c : game->host().calls()) n += c == method || c.rfind(method + "|", 0) == 0;
    return n;
  }

  // A child of a shown view by path from its root ("Bg/Btn_Receive").
  GameObject* Find(const std::string& key, const std::string& path) {
    GameObject* view = ui().Get(key);
    return view ? view->Find(path) : nullptr;
  }
  bool Active(const std::string& key, const std::string& path) {
    GameObject* o = Find(key, path);
    return o && o->activeInHierarchy();
  }
  std::string TextOf(const std::string& key, const std::string& path) {
    GameObject* o = Find(key, path);
    return o && o->GetComponent<Text>() ? o->GetComponent<Text>()->text : "<none>";
  }
  float FillOf(const std::string& key, const std::string& path) {
    GameObject* o = Find(key, path);
    return o && o->GetComponent<Image>() ? o->GetComponent<Image>()->fillAmount : -1;
  }

  // The message popup.
  bool MessageShown() { return Shown(UIType::Tips_Popup_View); }
  std::string MessageText() { return TextOf(UIType::Tips_Popup_View, "Bg/txt_Context"); }
  // Waits for its opening, then confirms (the left of two buttons, or the only one).
  void ConfirmMessage() {
    Seconds(0.5f);
    ASSERT_TRUE(TapPath("UITips_Popup_Panel/Bg/Btn_Confirm_Left") || TapPath("UITips_Popup_Panel/Bg/Btn_Confirm_Mid"));
    Seconds(0.7f);  // the button's press effect, then the close effect
  }

  // Writes a screenshot when the variable ShotsVariable() names a folder (for looking at, not asserting).
  virtual const char* ShotsVariable() const { return "LP_POPUP_SHOTS"; }
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv(ShotsVariable())) game->engine().Screenshot(std::string(dir) + "/" + name);
  }
};

}  // namespace lp::test
