#pragma once
// The saving pot's one-page explanation ("Tips&UITips_SavingPotExplain_Panel&Top").
#include "shell/UIBaseComponent.h"

namespace lp {

class Tips_SavingPotExplainComponent : public UIBaseComponent {
 public:
  void InitViewInfo() override;
  void OnFresh() override;
};

}  // namespace lp
