// What a view or a manager puts on a static or on another manager goes with it:
// nothing is left pointing at an object that has gone.
#include <gtest/gtest.h>

#include <functional>

#include "shell/GameConst.h"
#include "shell/LoadingViewComponent.h"
#include "shell/ShellTables.h"
#include "shell/SoundComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "shell/ViewAds.h"
#include "support/GameFixture.h"
#include "tutorial/GuideSystem.h"

namespace lp::test {
namespace {

struct HookCase {
  const char* name;
  // Brings the hook in through play; returns what then goes (null: the whole game).
  std::function<GameObject*(GameFixture&)> install;
  std::function<bool()> installed;
};

class HooksTakenBackTest : public GameFixture, public ::testing::WithParamInterface<HookCase> {
 public:
  bool WaitFor(const std::function<bool()>& done, float seconds) { return RunUntil(done, seconds); }
  void Step(int n) { Frames(n); }
};

GameObject* View(const std::string& key) { return UIComponent::Instan->Get(key); }

const HookCase kCases[] = {
    {"the loading overlay, gone while up, leaves the back key free",
     [](GameFixture& f) {
       auto& t = static_cast<HooksTakenBackTest&>(f);
       t.WaitFor([] { return LoadingViewComponent::OnHidle; }, 10);
       LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);
       t.Step(1);
       return View(UIType::LoadingView);
     },
     [] { return !LoadingViewComponent::OnHidle; }},
    {"the counter takes back the guide's pointer to it and its customer pause",
     [](GameFixture& f) {
       auto& t = static_cast<HooksTakenBackTest&>(f);
       t.WaitFor([] { return LoadingViewComponent::OnHidle; }, 10);
       UIComponent::Instan->ShowByKey(UIType::MainView);
       t.WaitFor([] { return GameConst::GuideIsShow; }, 10);  // the first step of the guide, over the counter
       return View(UIType::MainView);
     },
     [] { return GuideSystem::mainViewComponnent != nullptr || static_cast<bool>(GuideSystem::PauseCustomers); }},
    {"the managers take back the ads front, the tables and the sound switch",
     [](GameFixture&) -> GameObject* { return nullptr; },
     [] { return ViewAds::Current || ShellTables::Current || static_cast<bool>(SoundComponent::VoiceSwitch); }},
};

TEST_P(HooksTakenBackTest, WhatWasPutOnOthersGoesWithIt) {
  GameObject* goes = GetParam().install(*this);
  ASSERT_TRUE(GetParam().installed()) << "the hook was never put in place";
  if (goes) {
    GameObject::Destroy(goes);
    Frames(2);
  } else {
    game.reset();
  }
  EXPECT_FALSE(GetParam().installed());
  if (game) Frames(30);  // the game plays on without the object
}

INSTANTIATE_TEST_SUITE_P(Hooks, HooksTakenBackTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace lp::test
