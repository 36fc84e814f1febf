/*
 * Links the settings popup's key to the component its prefab root receives.
 */
#include "app/views/ViewRegistration.h"
#include "meta/settings/Tips_SettingComponent.h"
#include "shell/UIType.h"

namespace lp::app {

void RegisterSettingsViews() { RegisterView<Tips_SettingComponent>(UIType::UITips_SettingView); }

}  // namespace lp::app
