#pragma once
// The saving pot's one-page explanation ("Tips&UITips_SavingPotExplain_Panel&Top"),
// shown instead of the pot the first time the player opens it from the counter:
// how sales fill the pot and what its three levels pay. "Btn_Continue" goes on
// to the pot itself.
#include "shell/UIBaseComponent.h"

namespace lp {

class Button;

class Tips_SavingPotExplainComponent : public UIBaseComponent {
 public:

  Button* btn_Continue = nullptr;  // "Bg/Btn_Continue"
  bool canClick = false;

  void InitViewInfo() override;
  void OnFresh() override;

 private:
  void OnContinue();
};

}  // namespace lp
