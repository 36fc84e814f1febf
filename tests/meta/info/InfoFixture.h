#pragma once
// A headless game for the about, rating, notice and share popups: the desktop
// host says "no tutorial", the line is chosen by the test class.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "platform/DesktopHost.h"
#include "player/UserBagcomponent.h"
#include "restaurant/MainViewComponnent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"


namespace lp::test {

class InfoFixture : public GameFixture {
 protected:
  virtual std::string Line() const { return "google"; }
  virtual std::string Lang() const { return "en"; }
  app::Options MakeOptions() const override {
    app::Options o = GameFixture::MakeOptions();
    o.line = Line();
    o.lang = Lang();
    o.hostFile = TempDir("host") + "/host.json";
    std::ofstream(o.hostFile) << R"({"guide":"N"})";
    return o;
  }

  // Writes a screenshot when LP_INFO_SHOTS names a folder (for looking at, not asserting).
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("LP_INFO_SHOTS")) {
      game->engine().Screenshot(std::string(dir) + "/" + name);
    }
  }

  UIComponent& ui() { return *UIComponent::Instan; }
  DesktopHost& host() { return game->host(); }
  UserBagcomponent* Bag() { return UserBagcomponent::Instan; }
  bool Shown(const std::string& key) { return ui().IsShown(key); }
  GameObject* ViewChild(const std::string& key, const std::string& path) {
    GameObject* view = ui().Get(key);
    return view ? view->Find(path) : nullptr;
  }
  std::int64_t Saved(const char* key) { return game->engine().prefs().GetInt(key, -1); }

  // Waits for the home page, then shows the counter and waits until it takes taps.
  MainViewComponnent* OpenCounter() {
    RunUntil([this] { return Shown(UIType::HomeView); }, 5);
    ui().ShowByKey(UIType::MainView);
    auto* counter = ui().GetView<MainViewComponnent>(UIType::MainView);
    RunUntil([counter] { return counter->canClick; }, 3);
    return counter;
  }
  // Host calls whose record starts with `prefix`, in order.
  std::vector<std::string> HostCalls(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& c : host().calls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
};

class ChineseInfoFixture : public InfoFixture {
 protected:
  std::string Line() const override { return "chinese"; }
  std::string Lang() const override { return "zh"; }
};

}  // namespace lp::test
