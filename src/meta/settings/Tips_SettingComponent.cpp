#include "meta/settings/Tips_SettingComponent.h"

namespace lp {

void Tips_SettingComponent::InitViewInfo() { UIBaseComponent::InitViewInfo(); }
void Tips_SettingComponent::OnFresh() {}

}  // namespace lp
