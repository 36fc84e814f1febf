#pragma once
// The title screen: the stall at dusk, the logo in the device's language and the
// enter button, behind the loading overlay at start.
#include "shell/UIBaseComponent.h"

namespace lp {

class HomePageViewComponent : public UIBaseComponent {
 public:
  void InitViewInfo() override;
  void OnFresh() override;

 private:
  void OnEnterClick();
  GameObject* logoEN = nullptr;
  GameObject* logoCN = nullptr;
  GameObject* btnEnter = nullptr;
};

}  // namespace lp
