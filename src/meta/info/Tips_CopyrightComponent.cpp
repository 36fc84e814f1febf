#include "meta/info/Tips_CopyrightComponent.h"
namespace lp {
void Tips_CopyrightComponent::OnFresh() {}
void Tips_CopyrightComponent::Close() {}
}  // namespace lp
