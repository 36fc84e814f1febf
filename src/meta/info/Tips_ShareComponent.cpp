/*
 * Previews a captured picture and passes it on for sharing or e-mail. SetData fills the popup for
 * one showing, and canClick lets presses through once the opening effect has ended. A share press
 * goes from OnBtnClick to ShareCapture, which saves the picture first and then shares the saved
 * file; success ends in OnShareSucceed, which clears the bag's can-share flag. InitViewInfo has to
 * run before SetData, since it finds the preview and the buttons.
 */
#include "meta/info/Tips_ShareComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/ShareComponent.h"
#include "meta/info/CapturePreview.h"
#include "platform/AndroidAdsComponent.h"
#include "player/UserBagcomponent.h"
#include "shell/GameConst.h"
#include "shell/GameState.h"
#include "shell/Log.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

namespace {
constexpr const char* kPhotoName = "SharePhoto";
constexpr const char* kInterstitialPage = "photo";
}  // namespace

void Tips_ShareComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  trans_Bg = Child("Bg");
  if (GameObject* preview = Child("Bg/Img_Share")) {
    // The preview node may carry no CapturePreview of its own; one is added then, so SetCapture
    // has a target.
    img_Share = preview->GetComponent<CapturePreview>();
    if (!img_Share) img_Share = preview->AddComponent<CapturePreview>();
  }
  btn_Share_CN = ChildComponent<Button>("Bg/Btn_Share_CN");
  btn_Share_EN = ChildComponent<Button>("Bg/Btn_Share_EN");
  btn_ShareEmail_CN = ChildComponent<Button>("Bg/Btn_ShareEmail_CN");
  btn_ShareEmail_EN = ChildComponent<Button>("Bg/Btn_ShareEmail_EN");
  btn_Close = ChildComponent<Button>("Btn_Close");
  // b is captured by value, so one handler can tell by pointer which button was pressed.
  for (Button* b : {btn_Share_CN, btn_Share_EN, btn_ShareEmail_CN, btn_ShareEmail_EN, btn_Close})
    if (b) b->AddListener([this, b] { OnBtnClick(b); });
}

bool Tips_ShareComponent::isChinese() const { return GameConst::IsChinese(); }

// Btn_Close is in neither list, so switching the language leaves it alone.
void Tips_ShareComponent::setIsChinese(bool v) {
  for (Button* b : {btn_Share_CN, btn_ShareEmail_CN})
    if (b) b->gameObject()->SetActive(v);
  for (Button* b : {btn_Share_EN, btn_ShareEmail_EN})
    if (b) b->gameObject()->SetActive(!v);
}

void Tips_ShareComponent::SetData(std::shared_ptr<const CaptureSprite> shareSprite) {
  // Looked up once and kept. With no scene yet the field stays null and the next SetData tries
  // again.
  if (!shareComponent && GameState::Scene) shareComponent = GameState::Scene->GetComponent<ShareComponent>();
  canClick = false;
  if (img_Share) img_Share->SetCapture(std::move(shareSprite));
  setIsChinese(isChinese());
  SoundSystem::PlaySound(SoundId::Open);
  TweenEffect::TipsViewEffect(trans_Bg, [this] { canClick = true; });
}

void Tips_ShareComponent::OnBtnClick(Button* btn) {
  if (!canClick || !btn) return;
  canClick = false;  // until the press effect has run its action
  SoundSystem::PlaySound(SoundId::Click);
  TweenEffect::BtnClickEffect(btn->gameObject(), false, [this, btn] {
    if (btn == btn_Close) {
      // canClick stays false on this path, so the closing popup takes no second press; the next
      // SetData lets presses in again.
      UIComponent::Instan->Close(UIType::Tips_ShareView, true);
      UIComponent::Instan->ShowByKey(UIType::MainView);
      if (GameConst::Is_OnLine_Chinese() && AndroidAdsComponent::Instan)
        AndroidAdsComponent::Instan->Show_Ads_Interstitial(false, kInterstitialPage);
      return;
    }
    // Reopened before the save starts, so the player can press again if saving or sharing comes to
    // nothing.
    canClick = true;
    ShareCapture(btn == btn_ShareEmail_CN || btn == btn_ShareEmail_EN);
  });
}

void Tips_ShareComponent::ShareCapture(bool isEmail) {
  if (!shareComponent) {
    Log::LogErr("场景根节点上没有 ShareComponent, 不能分享");
    return;
  }
  shareComponent->SaveTexture2DToPhoto(kPhotoName, [this, isEmail](const std::string& name, const std::string& path) {
    Log::LogErr("保存成功 保存的文件路径：  path: " + path);
    shareComponent->OnShare(path, name, isEmail, [this] { OnShareSucceed(); });
  });
}

void Tips_ShareComponent::OnShareSucceed() {
  if (UserBagcomponent::Instan) UserBagcomponent::Instan->SetUserCanShare(false);
}

void Tips_ShareComponent::OnClose() {
  SoundSystem::PlaySound(SoundId::Close);
  UIBaseComponent::OnClose();
}

}  // namespace lp
