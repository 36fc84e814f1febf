/*
 * Binds the shop and the free-food popup to separate keys, each with a callback that adds its
 * component.
 */
#include "app/views/ViewRegistration.h"
#include "meta/shop/ShoppingViewComponent.h"
#include "meta/shop/Tips_FreeFoodViewComponent.h"
#include "shell/UIType.h"

namespace lp::app {

void RegisterShopViews() {
  RegisterView<ShoppingViewComponent>(UIType::ShoppingView);
  RegisterView<Tips_FreeFoodViewComponent>(UIType::UITips_FreeFoodView);
}

}  // namespace lp::app
