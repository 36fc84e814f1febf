/*
 * Asks for a rating and records it once the store page or the host's rating page has answered.
 * OnFresh covers the main view and blocks clicks until the opening effect calls back; OnBtnClick
 * then leads either to OnFiveStars or straight to CloseView, which brings the main view back. The
 * lower rating closes without marking anything.
 */
#include "meta/info/Tips_AppraiseComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/AndroidAdsComponent.h"
#include "platform/HostBridge.h"
#include "player/UserBagcomponent.h"
#include "shell/GameConst.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

void Tips_AppraiseComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  trans_Mask = Child("Img_Mask");
  trans_Bg = Child("Img_Mask/Bg");
  btn_OneToFour = ChildComponent<Button>("Img_Mask/Bg/Btn_OneToFour");
  btn_Five = ChildComponent<Button>("Img_Mask/Bg/Btn_Five");
  btn_Close = ChildComponent<Button>("Img_Mask/Bg/Btn_Close");
  for (Button* b : {btn_OneToFour, btn_Five, btn_Close})
    if (b) b->AddListener([this, b] { OnBtnClick(b); });
}

void Tips_AppraiseComponent::OnFresh() {
  canClick = false;
  waitingForHost_ = false;
  // Looked up once and kept for later showings.
  if (!mainViewComponnent) mainViewComponnent = UIComponent::Instan->GetView<UIBaseComponent>(UIType::MainView);
  if (mainViewComponnent && mainViewComponnent->InShow()) mainViewComponnent->OnCovered();
  SoundSystem::PlaySound(SoundId::Open);
  TweenEffect::TipsViewEffect(trans_Bg, [this] { canClick = true; });
}

void Tips_AppraiseComponent::OnBtnClick(Button* btn) {
  if (!canClick || !btn) return;
  // Locked before the click effect starts, so a second tap during it is ignored.
  canClick = false;  // one choice per showing
  SoundSystem::PlaySound(SoundId::Click);
  TweenEffect::BtnClickEffect(btn->gameObject(), false, [this, btn] {
    if (btn == btn_Five) OnFiveStars();
    else CloseView();
  });
}

void Tips_AppraiseComponent::OnFiveStars() {
  if (GameConst::Is_OnLine_Google()) {
    // Rated only when the store page did open; otherwise the player may be asked again.
    HostBridge* host = HostBridge::Current();
    // Marked only if the host accepts the call; the popup closes either way.
    if (host && host->Call(kStorePageMethod)) MarkAppraised();
    CloseView();
    return;
  }
  if (!AndroidAdsComponent::Instan) return;
  // The host's own rating page; until it reports back, closing stays possible.
  canClick = true;
  // Set before the request, so a callback that arrives during the call still clears it last.
  waitingForHost_ = true;
  AndroidAdsComponent::Instan->UserAppraise([this] {
    waitingForHost_ = false;
    MarkAppraised();
    // Closing again would also show the main view a second time, over whatever the player has
    // opened since.
    if (InShow()) CloseView();  // the player may have closed it meanwhile
  });
}

void Tips_AppraiseComponent::MarkAppraised() {
  if (UserBagcomponent::Instan) UserBagcomponent::Instan->SetUserHasAppraise(true);
}

void Tips_AppraiseComponent::CloseView() {
  // The popup goes first, then the main view that OnFresh covered is shown again.
  UIComponent::Instan->Close(UIType::Tips_AppraiseView, true);
  UIComponent::Instan->ShowByKey(UIType::MainView);
}

void Tips_AppraiseComponent::OnClose() {
  // Played here rather than in CloseView, so it belongs to the close event itself.
  SoundSystem::PlaySound(SoundId::Close);
  UIBaseComponent::OnClose();
}

}  // namespace lp
