/*
 * Fills, animates and closes the reusable message popup. ShowTips shows the view and hands the
 * texts and callbacks to SetData, which opens the plain layout at once or waits for the ad answer
 * to choose one. Buttons respond only after the opening effect sets canClick; a press clears it,
 * runs the press effect, starts the closing effect and then runs the stored callback. The
 * callbacks and showCount_ belong to the current showing, so the delayed steps of a press compare
 * the count before acting.
 */
#include "shell/Tips_PopupComponent.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameConst.h"
#include "shell/LanguageComponent.h"
#include "shell/Log.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "shell/ViewAds.h"

namespace lp {

namespace {
void SetText(GameObject* root, const std::string& path, const std::string& value) {
  if (GameObject* o = root->Find(path))
    if (auto* t = o->GetComponent<Text>()) t->text = value;
}
}  // namespace

void Tips_PopupComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  mask = gameObject()->GetComponent<Image>();
  // Kept because closing fades the backdrop; SetData restores this colour for the next showing.
  if (mask) color_MaskInit = mask->color;
  bg = Child("Bg");
  hadAds = Child("Had_Ads");
  if (hadAds) adsNative = hadAds->Find("Ads_Native");
  // Both layouts use the same button names. Listeners are added here, once per view; adding them
  // on each show would run a press several times.
  for (GameObject* layout : {bg, hadAds}) {
    if (!layout) continue;
    BindButton(layout->Find("Btn_Confirm_Left"), true);
    BindButton(layout->Find("Btn_Confirm_Mid"), true);
    BindButton(layout->Find("Btn_Cancel"), false);
  }
}

void Tips_PopupComponent::BindButton(GameObject* button, bool confirm) {
  if (!button) return;
  if (auto* b = button->GetComponent<Button>()) b->AddListener([this, button, confirm] { OnButton(button, confirm); });
}

// Type 1 shows the middle confirm button alone, type 2 the left confirm button with cancel.
// Another value is logged and leaves the buttons as they were.
void Tips_PopupComponent::SetTipType(int type) {
  if (type != 1 && type != 2) {
    Log::LogErr(fmt::format("提示弹窗的类型错误:  Type:  {0}", type));
    return;
  }
  tipType = type;
  if (!bg) return;
  if (auto* o = bg->Find("Btn_Cancel")) o->SetActive(type == 2);
  if (auto* o = bg->Find("Btn_Confirm_Left")) o->SetActive(type == 2);
  if (auto* o = bg->Find("Btn_Confirm_Mid")) o->SetActive(type == 1);
}

void Tips_PopupComponent::SetAdsTipsType(int type) {
  if ((type != 1 && type != 2) || !hadAds) return;
  if (auto* o = hadAds->Find("Btn_Cancel")) o->SetActive(type == 2);
  if (auto* o = hadAds->Find("Btn_Confirm_Left")) o->SetActive(type == 2);
  if (auto* o = hadAds->Find("Btn_Confirm_Mid")) o->SetActive(type == 1);
}

bool Tips_PopupComponent::ShowAds() const { return hadAds && hadAds->activeSelf(); }

void Tips_PopupComponent::SetShowAds(bool show) {
  if (hadAds) hadAds->SetActive(show);
  if (bg) bg->SetActive(!show);
}

void Tips_PopupComponent::SetData(const std::string& context, int tipstype, bool showAds, const std::string& titletext,
                                  Action confirm, Action cancel) {
  // A popup shown again while it closes stops closing: the new texts stay up.
  ++showCount_;
  // The opening effect targets the layout, or the popup itself when the layout is missing, so all
  // three are stopped. The press effect targets the button and survives this, which is why
  // showCount_ is needed as well.
  if (TweenManager* tweens = TweenManager::Current())
    for (GameObject* o : {gameObject(), bg, hadAds})
      if (o) tweens->Kill(o);
  if (mask) mask->color = color_MaskInit;
  // Presses are refused until the new opening effect completes.
  canClick = false;
  needShowAds = showAds;
  confirmEvent = std::move(confirm);
  cancelEvent = std::move(cancel);
  std::string title = titletext.empty() ? LanguageComponent::GetMultilingual(10029) : titletext;
  // The Chinese line's ads manager keeps the question without asking the host,
  // so no answer would ever open the popup there: it takes the plain layout at once.
  if (!needShowAds || GameConst::Is_OnLine_Chinese() || !ViewAds::Current) {
    Open(false, context, tipstype, title);
  } else {
    // The texts are captured by value, since the answer may come after SetData has returned and
    // its references are gone.
    ViewAds::Current->Had_Ads_Native([this, context, tipstype, title](bool ready) {
      Open(ready, context, tipstype, title);
    });
  }
  SoundSystem::PlaySound(SoundId::Open);
}

void Tips_PopupComponent::Open(bool withAds, const std::string& context, int tipstype, const std::string& title) {
  SetShowAds(withAds);
  GameObject* layout = withAds ? hadAds : bg;
  if (withAds) SetAdsTipsType(tipstype);
  else SetTipType(tipstype);
  if (layout) {
    SetText(layout, withAds ? "txt_Context_HadAds" : "txt_Context", context);
    SetText(layout, withAds ? "TitleBG/txt_Title_HadAds" : "TitleBG/txt_Title", title);
  }
  TweenEffect::TipsViewEffect(layout ? layout : gameObject(), [this, withAds] {
    canClick = true;
    if (withAds) ShowNativeAd();
  });
}

void Tips_PopupComponent::ShowNativeAd() {
  if (!adsNative || !ViewAds::Current) return;
  Vec2 size = adsNative->size();
  ads_Width = static_cast<int>(size.x * GameConst::ScreenWidthRatate());
  ads_Height = static_cast<int>(size.y * GameConst::ScreenHeightRatate());
  // The centre is the position times 100 plus the offset: x = 1 gives 100 + 790 = 890. An ad 600
  // wide is then placed from 890 - 300 = 590.
  pos_Ads = adsNative->position().xy() * 100.0f + Vec2{790, 360};
  ViewAds::Current->Show_Ads_Native(ads_Width, ads_Height, static_cast<int>(pos_Ads.x - ads_Width * 0.5f),
                                    static_cast<int>(pos_Ads.y - ads_Height * 0.5f));
}

// The button presses, then the popup shrinks away; the callback runs as the
// close effect starts, so a view it opens comes up while the popup leaves.
void Tips_PopupComponent::OnButton(GameObject* button, bool confirm) {
  if (!canClick) return;
  canClick = false;
  SoundSystem::PlaySound(SoundId::Click);
  // The press effect ends later, when the popup may be destroyed or showing something else.
  std::weak_ptr<GameObject> self = gameObject()->weak();
  const long long shown = showCount_;
  TweenEffect::BtnClickEffect(button, false, [this, self, shown, confirm] {
    // expired() must be tested first, because showCount_ is read through this. If showing 4 was
    // pressed and SetData has since made it 5, neither the close nor the callback runs.
    if (self.expired() || shown != showCount_) return;
    GameObject* panel = ShowAds() ? hadAds : bg;
    TweenEffect::TipsViewCloseEffect(panel ? panel : gameObject(), mask, [this, self, shown] {
      if (!self.expired() && shown == showCount_) UIComponent::Instan->Close(UIType::Tips_Popup_View, true);
    });
    // Run from a copy, since the callback may show this popup again and SetData would replace the
    // stored function while it executes. The closing effect has to start before it, so that such a
    // new showing can cancel it.
    Action run = confirm ? confirmEvent : cancelEvent;
    if (run) run();
  });
}

void Tips_PopupComponent::OnClose() {
  SoundSystem::PlaySound(SoundId::Close);
  if (ShowAds() && ViewAds::Current) ViewAds::Current->Hidle_Ads_Native();
  UIBaseComponent::OnClose();
}

Tips_PopupComponent* TipsSystem::ShowTips(const std::string& context, TipsPopUpType tipstype, bool showAds,
                                          const std::string& titletext, std::function<void()> confirm,
                                          std::function<void()> cancel, std::function<void()>) {
  // Show must come first: InitViewInfo finds the layouts that SetData fills.
  GameObject* view = UIComponent::Instan->Show<Tips_PopupComponent>(UIType::Tips_Popup_View);
  auto* popup = view->GetComponent<Tips_PopupComponent>();
  popup->SetData(context, static_cast<int>(tipstype), showAds, titletext, std::move(confirm), std::move(cancel));
  return popup;
}

}  // namespace lp
