#include "meta/savingpot/Tips_SavingPotExplainComponent.h"

namespace lp {

void Tips_SavingPotExplainComponent::InitViewInfo() { UIBaseComponent::InitViewInfo(); }
void Tips_SavingPotExplainComponent::OnFresh() {}

}  // namespace lp
