#include "app/GameApp.h"

#include "restaurant/HomePageViewComponent.h"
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
  Register<Tips_PopupComponent>(UIType::Tips_Popup_View);
  Register<GuideComponent>(UIType::Guide);
}

}  // namespace lp::app
