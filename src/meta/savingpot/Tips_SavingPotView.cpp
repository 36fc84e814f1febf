#include "meta/savingpot/Tips_SavingPotView.h"

namespace lp {

void Tips_SavingPotView::InitViewInfo() { UIBaseComponent::InitViewInfo(); }
void Tips_SavingPotView::OnFresh() {}

}  // namespace lp
