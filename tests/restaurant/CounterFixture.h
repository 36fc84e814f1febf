#pragma once
// A headless game with the counter open: helpers to wait for customers, drag a
// plate through the real event system and read design-space positions.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "cooking/toolkit/DropFoodItem.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "player/UserBagcomponent.h"
#include "restaurant/MainViewComponnent.h"
#include "restaurant/PersonClient.h"
#include "restaurant/PersonClientControl.h"
#include "game/Game.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp::test {

class CounterFixture : public GameFixture {
 protected:
  // The desktop host answers "no tutorial": the tutorial has its own tests.
  app::Options MakeOptions() const override { return WithHost(GameFixture::MakeOptions(), R"({"guide":"N"})"); }
  void SetUp() override {
    GameFixture::SetUp();
    Seconds(1.5f);  // start-up: the first loading overlay closes
  }

  // Shows the counter and waits until it is entered (2 s later when the
  // loading overlay was still up).
  MainViewComponnent* OpenCounter() {
    UIComponent::Instan->ShowByKey(UIType::MainView);
    Frames(1);
    RunUntil([this] { return Counter()->canClick; }, 2.5f);
    return Counter();
  }
  MainViewComponnent* Counter() { return UIComponent::Instan->GetView<MainViewComponnent>(UIType::MainView); }
  PersonClientControl* Spawner() { return Counter()->PersonClientControl; }
  UserBagcomponent* Bag() { return UserBagcomponent::Instan; }

  // The n-th customer on screen (0-based) once it sits and waits.
  PersonClient* SeatedCustomer(size_t n, float limit = 40) {
    PersonClient* found = nullptr;
    RunUntil([&] {
      auto& list = Spawner()->currentShowPersonlist;
      if (list.size() <= n || !list[n]->wait || !list[n]->HitAreaOn()) return false;
      found = list[n];
      return true;
    }, limit);
    return found;
  }

  static Vec2 DesignCentre(const GameObject* o) {
    Vec2 c[4];
    o->WorldCorners(c);
    return Renderer::WorldToDesign((c[0] + c[2]) * 0.5f);
  }
  // Presses at `from`, moves to `to` in a few steps and releases there.
  void Drag(Vec2 from, Vec2 to) {
    auto& ev = game->engine().events();
    ev.PointerDown(from);
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
      ev.PointerMove(Vec2::Lerp(from, to, i / 8.f));
      Frames(1);
    }
    ev.PointerUp(to);
    Frames(1);
  }
  void DragPlateTo(int slot, const PersonClient* customer) {
    Drag(DesignCentre(Counter()->Plate(slot)->gameObject()), DesignCentre(customer->CollisionArea()));
  }
  // Writes a screenshot when LP_COUNTER_SHOTS names a folder (for looking at, not asserting).
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("LP_COUNTER_SHOTS")) game->engine().Screenshot(std::string(dir) + "/" + name);
  }
};

}  // namespace lp::test
