#include "meta/info/Tips_AppraiseComponent.h"
namespace lp {
void Tips_AppraiseComponent::InitViewInfo() { UIBaseComponent::InitViewInfo(); }
void Tips_AppraiseComponent::OnFresh() {}
void Tips_AppraiseComponent::OnClose() { UIBaseComponent::OnClose(); }
void Tips_AppraiseComponent::OnBtnClick(Button*) {}
void Tips_AppraiseComponent::CloseView() {}
void Tips_AppraiseComponent::OnFiveStars() {}
void Tips_AppraiseComponent::MarkAppraised() {}
}  // namespace lp
