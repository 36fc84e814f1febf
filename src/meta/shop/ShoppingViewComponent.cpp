#include "meta/shop/ShoppingViewComponent.h"

namespace lp {

void ShoppingViewComponent::InitViewInfo() { UIBaseComponent::InitViewInfo(); }
void ShoppingViewComponent::OnFresh() {}
void ShoppingViewComponent::OnClose() { UIBaseComponent::OnClose(); }
void ShoppingViewComponent::SetCanSign(bool) {}
void ShoppingViewComponent::OnBtnClick(Button*) {}
void ShoppingViewComponent::ReciveGoldEffect(int, Vec3) {}
void ShoppingViewComponent::DelayHIdleCurrencyShow() {}
void ShoppingViewComponent::FreshFreeFood(bool) {}

}  // namespace lp
