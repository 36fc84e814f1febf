#include "restaurant/HomePageViewComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "shell/GameConst.h"
#include "shell/LanguageComponent.h"
#include "shell/LoadingViewComponent.h"
#include "shell/SoundSystem.h"
#include "shell/Tips_PopupComponent.h"

namespace lp {

void HomePageViewComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  logoEN = Child("AnimationBg/Logo_EN");
  logoCN = Child("AnimationBg/Logo_CN");
  btnEnter = Child("AnimationBg/Btn_Enter");
  if (btnEnter)
    if (auto* b = btnEnter->GetComponent<Button>()) b->AddListener([this] { OnEnterClick(); });
}

void HomePageViewComponent::OnFresh() {
  if (logoEN) logoEN->SetActive(!GameConst::IsChinese());
  if (logoCN) logoCN->SetActive(GameConst::IsChinese());
  SoundSystem::PlayBgm(34);
  LoadingSystem::CloseLoading(1.0f, 1);
  if (btnEnter) {
    btnEnter->SetLocalScale({1, 1, 1});
    DOScale(btnEnter, 1.08f, 0.6f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine)->SetTarget(btnEnter);
  }
}

void HomePageViewComponent::OnEnterClick() {
  SoundSystem::PlaySound(18);
  // The counter opens from here once it is built; until then the player is told.
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(10026), TipsPopUpType::OneConfrimButton, false, "", nullptr,
                       nullptr, nullptr);
}

}  // namespace lp
