#include "meta/info/Tips_AboutUsComponent.h"
namespace lp {
void Tips_AboutUsComponent::InitViewInfo() { UIBaseComponent::InitViewInfo(); }
void Tips_AboutUsComponent::OnFresh() {}
void Tips_AboutUsComponent::OnBtnClick(Button*) {}
void Tips_AboutUsComponent::ApplyAboutText() {}
}  // namespace lp
