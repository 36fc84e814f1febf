#pragma once
// Shows the numbered tutorial steps, each exactly once and in order over the
// player's whole history; the last step shown is saved under "Guide".
#include <functional>

namespace lp {

class Button;
class UIBaseComponent;

struct GuideSystem {
  static void ShowGuide(int guideId, Button* btn_Follow = nullptr);
  static void HidleGuide();
  // The counter view, remembered on the first shown step.
  static UIBaseComponent* mainViewComponnent;
  // Pauses every customer on the counter (their animations keep playing);
  // set by the counter's customers.
  static std::function<void()> PauseCustomers;
};

}  // namespace lp
