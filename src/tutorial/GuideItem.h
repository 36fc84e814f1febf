#pragma once
// The lit hole of the guide's overlay: sits on the control to press, sized to it.
#include "engine/scene/Component.h"

namespace lp {

class Button;

class GuideItem : public Component {
 public:
  void SetFollowButton(Button* button);
};

}  // namespace lp
