#include "meta/info/Tips_ShareComponent.h"
namespace lp {
void Tips_ShareComponent::InitViewInfo() { UIBaseComponent::InitViewInfo(); }
void Tips_ShareComponent::OnClose() { UIBaseComponent::OnClose(); }
void Tips_ShareComponent::SetData(std::shared_ptr<Sprite>) {}
void Tips_ShareComponent::OnBtnClick(Button*) {}
void Tips_ShareComponent::OnShareSucceed() {}
bool Tips_ShareComponent::isChinese() const { return false; }
void Tips_ShareComponent::setIsChinese(bool) {}
}  // namespace lp
