#pragma once
// The saving pot popup ("Tips&UITips_SavingPot_Panel&Top").
#include "shell/UIBaseComponent.h"

namespace lp {

class Tips_SavingPotView : public UIBaseComponent {
 public:
  void InitViewInfo() override;
  void OnFresh() override;
};

}  // namespace lp
