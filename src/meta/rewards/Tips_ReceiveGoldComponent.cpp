#include "meta/rewards/Tips_ReceiveGoldComponent.h"

namespace lp {

void Tips_ReceiveGoldComponent::InitViewInfo() { UIBaseComponent::InitViewInfo(); }
void Tips_ReceiveGoldComponent::OnClose() { UIBaseComponent::OnClose(); }
void Tips_ReceiveGoldComponent::Update(float) {}
void Tips_ReceiveGoldComponent::SetData(int gold, bool isMainEnter) {
  goldNum = gold;
  mainEnter = isMainEnter;
}
bool Tips_ReceiveGoldComponent::hadVideo() const { return false; }
void Tips_ReceiveGoldComponent::SetHadVideo(bool) {}
void Tips_ReceiveGoldComponent::OnBtnClick(GameObject*) {}
void Tips_ReceiveGoldComponent::PlayVideo() {}
void Tips_ReceiveGoldComponent::ReciveGoldEffect(int) {}
void Tips_ReceiveGoldComponent::DelayHIdleCurrencyShow() {}
void Tips_ReceiveGoldComponent::CloseView() {}

}  // namespace lp
