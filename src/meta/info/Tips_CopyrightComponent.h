#pragma once
// The Chinese line's start-up notice: shown for 2.5 s, then it closes itself
// and opens the home page behind the loading overlay.
#include "shell/UIBaseComponent.h"

namespace lp {

class Tips_CopyrightComponent : public UIBaseComponent {
 public:
  static constexpr float kShowSeconds = 2.5f;
  void OnFresh() override;
  void Close();
};

}  // namespace lp
