/*
 * Pairs the receive-gold popup and the turntable with their keys; RegisterView's callback adds the
 * component later, on the loaded root.
 */
#include "app/views/ViewRegistration.h"
#include "meta/rewards/Tips_ReceiveGoldComponent.h"
#include "meta/rewards/Tips_TurntableComponent.h"
#include "shell/UIType.h"

namespace lp::app {

void RegisterRewardViews() {
  RegisterView<Tips_ReceiveGoldComponent>(UIType::Tips_ReceiveGoldView);
  RegisterView<Tips_TurntableComponent>(UIType::UITips_TurntableView);
}

}  // namespace lp::app
