/*
 * Pairs view keys with the component classes behind them, in one function that has to run before a
 * view is looked up by its key. Classes named here are template arguments, which is why their
 * headers are included. The shop, reward, saving pot, settings and info views come in through five
 * calls to functions of their own.
 */
#include "app/GameApp.h"
#include "app/views/ViewRegistration.h"

#include "cooking/grill/BarbecueViewComponent.h"
#include "cooking/grill/KebabViewComponent.h"
#include "cooking/pot/CookViewComponent.h"
#include "cooking/pot/FrozenViewComponent.h"
#include "cooking/pot/BackViewComponent.h"
#include "cooking/pot/PacketStuffingViewComponent.h"
#include "cooking/pot/FriedViewComponent.h"
#include "cooking/prep/ChopVegetablesComponent.h"
#include "cooking/stove/ManualStirViewComponent.h"
#include "cooking/stove/StirFryViewComponent.h"
#include "cooking/stove/BlenderStirringViewComponent.h"
#include "cooking/stove/PressureNoodleViewComponent.h"
#include "restaurant/HomePageViewComponent.h"
#include "restaurant/MainViewComponnent.h"
#include "restaurant/MenuViewComponent.h"
#include "restaurant/StepMoveComponent.h"
#include "shell/LoadingViewComponent.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "tutorial/GuideComponent.h"

namespace lp::app {

// The pairing is written by hand, and the names do not always line up: MainView goes with
// MainViewComponnent, ManualStirringView with ManualStirViewComponent and Guide with
// GuideComponent. Take the pair from the line, not from the spelling.
void RegisterGameViews() {
  RegisterView<LoadingViewComponent>(UIType::LoadingView);
  RegisterView<HomePageViewComponent>(UIType::HomeView);
  RegisterView<MainViewComponnent>(UIType::MainView);
  RegisterView<MenuViewComponent>(UIType::MenuView);
  RegisterView<StepMoveComponent>(UIType::StepMoveView);
  RegisterView<Tips_PopupComponent>(UIType::Tips_Popup_View);
  RegisterView<ChopVegetablesComponent>(UIType::ChopVegetablesView);
  RegisterView<KebabViewComponent>(UIType::KebabView);
  RegisterView<BarbecueViewComponent>(UIType::BarbecueView);
  RegisterView<StirFryViewComponent>(UIType::StirFryView);
  RegisterView<ManualStirViewComponent>(UIType::ManualStirringView);
  RegisterView<CookViewComponent>(UIType::CookView);
  RegisterView<FrozenViewComponent>(UIType::FrozenView);
  RegisterView<FriedViewComponent>(UIType::FriedView);
  RegisterView<BackViewComponent>(UIType::BackView);
  RegisterView<PacketStuffingViewComponent>(UIType::PacketStuffingView);
  RegisterView<BlenderStirringViewComponent>(UIType::BlenderStirringView);
  RegisterView<PressureNoodleViewComponent>(UIType::PressureNoodleView);
  RegisterView<GuideComponent>(UIType::Guide);
  // These groups keep their classes out of this list, so a new view in one of them needs no
  // include or line here.
  RegisterShopViews();
  RegisterRewardViews();
  RegisterSavingPotViews();
  RegisterSettingsViews();
  RegisterInfoViews();
}

}  // namespace lp::app
