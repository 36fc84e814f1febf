#include "meta/shop/Tips_FreeFoodViewComponent.h"

namespace lp {

void Tips_FreeFoodViewComponent::InitViewInfo() { UIBaseComponent::InitViewInfo(); }
void Tips_FreeFoodViewComponent::OnClose() { UIBaseComponent::OnClose(); }
void Tips_FreeFoodViewComponent::SetData(bool isMainEnter) { mainEnter = isMainEnter; }
void Tips_FreeFoodViewComponent::OnBtnClick(Button*) {}
void Tips_FreeFoodViewComponent::ReciveGoldEffect(int) {}
void Tips_FreeFoodViewComponent::DelayHIdleCurrencyShow() {}

}  // namespace lp
