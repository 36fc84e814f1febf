#include "meta/savingpot/Tips_SavingPotExplainComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

void Tips_SavingPotExplainComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  btn_Continue = ChildComponent<Button>("Bg/Btn_Continue");
  if (btn_Continue) btn_Continue->AddListener([this] { OnContinue(); });
}

void Tips_SavingPotExplainComponent::OnFresh() {
  canClick = true;
  SoundSystem::PlaySound(SoundId::Open);
  // The whole page pops in, backdrop included.
  TweenEffect::TipsViewEffect(gameObject(), {});
}

void Tips_SavingPotExplainComponent::OnContinue() {
  if (!canClick) return;  // one tap goes on; a second would reopen the pot twice
  canClick = false;
  SoundSystem::PlaySound(SoundId::Click);
  TweenEffect::BtnClickEffect(btn_Continue->gameObject(), false, [] {
    UIComponent* ui = UIComponent::Instan;
    if (!ui) return;
    ui->ShowByKey(UIType::Tips_SavingPotView);
    ui->Close(UIType::UITips_SavingPotExplainView, true);
  });
}

}  // namespace lp
