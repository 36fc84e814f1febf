/*
 * Builds two fixed lists of view keys, each on its first call, and hands out the same list by
 * reference after that.
 */
#include "shell/UIType.h"

namespace lp {

const std::vector<std::string>& UIType::AllView() {
  static const std::vector<std::string> all = {
      LoadingView, MainView, MenuView, StepMoveView, HomeView, ShoppingView, ChopVegetablesView,
      ManualStirringView, StirFryView, KebabView, BarbecueView, BackView, BlenderStirringView, FriedView,
      CookView, PressureNoodleView, FrozenView, PacketStuffingView, Tips_AppraiseView, Tips_ReceiveGoldView,
      Tips_ShareView, Tips_Popup_View, Tips_SavingPotView, UITips_SavingPotExplainView, UITips_TurntableView,
      UITips_FreeFoodView, UITips_SettingView, UITips_AboutUsView, UITips_Copyright_Panel, Guide};
  return all;
}

// ViewControlComponent spots a step view by its "Step&" prefix but searches this list to take it
// off the stack, so a step key left out here would stay stacked.
const std::vector<std::string>& UIType::StepViewList() {
  static const std::vector<std::string> steps = {
      ChopVegetablesView, ManualStirringView, StirFryView, KebabView, BarbecueView, BackView,
      BlenderStirringView, FriedView, CookView, PressureNoodleView, FrozenView, PacketStuffingView};
  return steps;
}

}  // namespace lp
