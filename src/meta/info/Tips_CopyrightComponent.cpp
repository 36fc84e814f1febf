#include "meta/info/Tips_CopyrightComponent.h"

#include "shell/LoadingViewComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

void Tips_CopyrightComponent::OnFresh() {
  RegisterMethod("Close", [this] { Close(); });
  Invoke("Close", kShowSeconds);
}

void Tips_CopyrightComponent::Close() {
  // A late call after the notice already went (nothing cancels an Invoke).
  if (!InShow()) return;
  UIComponent::Instan->Close(UIType::UITips_Copyright_Panel, true);
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, false);
  UIComponent::Instan->ShowByKey(UIType::HomeView);
}

}  // namespace lp
