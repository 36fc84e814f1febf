#pragma once
// A headless game for the restaurant tests: the counter is a plain stand-in
// (no customers, no tutorial), every step view is a recording stand-in that
// follows the step-view protocol, and the menu, sequencer and home page are the
// real ones, driven by taps and frames.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "player/UserBagcomponent.h"
#include "cooking/StepViewBase.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIData.h"
#include "shell/UIType.h"
#include "shell/ViewControlComponent.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp::test {

// Counts shows; stands for the counter view.
struct StandInCounter : UIBaseComponent {
  int freshes = 0;
  void OnFresh() override { ++freshes; }
};

// A step view that records what the sequencer hands it and finishes on demand.
struct RecordingStepView : StepViewBase {
  std::string key;
  std::vector<StepViewArgs> received;
  const std::string& StepViewKey() const override { return key; }
  void OnStepViewData(const StepViewArgs& args) override { received.push_back(args); }
  void Finish() { FinishStep(); }
};

class RestaurantFixture : public GameFixture {
 protected:
  // Plain prefabs (with a back button) for the step views the game does not ship yet.
  std::map<std::string, std::string> ExtraPrefabs() const override {
    std::map<std::string, std::string> out;
    for (const std::string& key : UIType::StepViewList()) {
      std::string path = UIData::Parse(key).ResourcePath();
      if (std::filesystem::exists(AssetsDir() + "/" + path + ".json")) continue;
      std::string name = path.substr(path.rfind('/') + 1);
      out[path] = R"({"name":")" + name + R"(","rect":{"stretch":true,"size":[0,0]},)"
                  R"("components":[{"type":"Image","color":"#806040","raycast":true}],)"
                  R"("children":[{"name":"Btn_Back","rect":{"anchorMin":[0,1],"anchorMax":[0,1],"pos":[80,-80,0],"size":[96,102]},)"
                  R"("components":[{"type":"Image","sprite":"btn_back","raycast":true},{"type":"Button"}]}]})";
    }
    return out;
  }
  void SetUp() override {
    GameFixture::SetUp();
    UIComponent::RegisterView(UIType::MainView,
                              [](GameObject& o) -> UIBaseComponent* { return o.AddComponent<StandInCounter>(); });
    for (const std::string& key : UIType::StepViewList())
      UIComponent::RegisterView(key, [key](GameObject& o) -> UIBaseComponent* {
        auto* v = o.AddComponent<RecordingStepView>();
        v->key = key;
        return v;
      });
    Seconds(5);  // start-up: the home page closes the first overlay after 4.5 s
  }
  UIComponent& ui() { return *UIComponent::Instan; }
  UserBagcomponent& bag() { return *UserBagcomponent::Instan; }
  const std::vector<std::string>& Stack() { return ViewControlComponent::Instan->stack(); }
  RecordingStepView* StepView(const std::string& key) { return ui().GetView<RecordingStepView>(key); }
};

}  // namespace lp::test
