/*
 * Gives the saving pot and its explanation page separate keys, so each prefab root receives its
 * own component class.
 */
#include "app/views/ViewRegistration.h"
#include "meta/savingpot/Tips_SavingPotExplainComponent.h"
#include "meta/savingpot/Tips_SavingPotView.h"
#include "shell/UIType.h"

namespace lp::app {

void RegisterSavingPotViews() {
  RegisterView<Tips_SavingPotView>(UIType::Tips_SavingPotView);
  RegisterView<Tips_SavingPotExplainComponent>(UIType::UITips_SavingPotExplainView);
}

}  // namespace lp::app
