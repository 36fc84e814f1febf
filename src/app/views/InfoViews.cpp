#include "app/views/ViewRegistration.h"
#include "meta/info/Tips_AboutUsComponent.h"
#include "meta/info/Tips_AppraiseComponent.h"
#include "meta/info/Tips_CopyrightComponent.h"
#include "meta/info/Tips_ShareComponent.h"
#include "shell/UIType.h"

namespace lp::app {

void RegisterInfoViews() {
  RegisterView<Tips_AboutUsComponent>(UIType::UITips_AboutUsView);
  RegisterView<Tips_AppraiseComponent>(UIType::Tips_AppraiseView);
  RegisterView<Tips_CopyrightComponent>(UIType::UITips_Copyright_Panel);
  RegisterView<Tips_ShareComponent>(UIType::Tips_ShareView);
}

}  // namespace lp::app
