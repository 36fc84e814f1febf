#include "app/GameApp.h"

#include "cooking/prep/ChopVegetablesComponent.h"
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

template <typename T>
static void Register(const std::string& key) {
  UIComponent::RegisterView(key, [](GameObject& o) -> UIBaseComponent* { return o.AddComponent<T>(); });
}

void RegisterGameViews() {
  Register<LoadingViewComponent>(UIType::LoadingView);
  Register<HomePageViewComponent>(UIType::HomeView);
  Register<MainViewComponnent>(UIType::MainView);
  Register<MenuViewComponent>(UIType::MenuView);
  Register<StepMoveComponent>(UIType::StepMoveView);
  Register<Tips_PopupComponent>(UIType::Tips_Popup_View);
  Register<ChopVegetablesComponent>(UIType::ChopVegetablesView);
  Register<GuideComponent>(UIType::Guide);
}

}  // namespace lp::app
