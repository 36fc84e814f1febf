#include "meta/rewards/Tips_TurntableComponent.h"

namespace lp {

void Tips_TurntableComponent::InitViewInfo() { UIBaseComponent::InitViewInfo(); }
void Tips_TurntableComponent::OnFresh() {}
void Tips_TurntableComponent::OnClose() { UIBaseComponent::OnClose(); }
void Tips_TurntableComponent::Update(float) {}
bool Tips_TurntableComponent::OnDownTimerState() const { return false; }
void Tips_TurntableComponent::SetOnDownTimerState(bool) {}
std::string Tips_TurntableComponent::DownTimerText(int64_t) { return {}; }
float Tips_TurntableComponent::WheelAngle() const { return 0; }
void Tips_TurntableComponent::OnBtnClick(GameObject*) {}
void Tips_TurntableComponent::PlayVideo(std::function<void()>) {}
void Tips_TurntableComponent::OnTurnStart() {}
void Tips_TurntableComponent::OnTurnFinsh() {}
void Tips_TurntableComponent::ReciveGoldEffect(int) {}
void Tips_TurntableComponent::DelayHIdleCurrencyShow() {}

}  // namespace lp
