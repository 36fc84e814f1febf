#pragma once
// The settings popup ("Tips&UITips_Setting_Panel&Top").
#include "shell/UIBaseComponent.h"

namespace lp {

class Tips_SettingComponent : public UIBaseComponent {
 public:
  void InitViewInfo() override;
  void OnFresh() override;
};

}  // namespace lp
