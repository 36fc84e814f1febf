#include "meta/settings/Tips_SettingComponent.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AndroidAdsComponent.h"
#include "player/UserBagcomponent.h"
#include "shell/GameConst.h"
#include "shell/LanguageComponent.h"
#include "shell/SoundComponent.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {
namespace {

AndroidAdsComponent* Ads() { return AndroidAdsComponent::Instan; }

void SetShown(Button* b, bool shown) {
  if (b) b->gameObject()->SetActive(shown);
}
bool Shown(const Button* b) { return b && b->gameObject()->activeSelf(); }

const char* const kAboutSwitch = "kefu";
const char* const kKnobOnSprite = "setting_knob_on";
const char* const kKnobOffSprite = "setting_knob_off";
constexpr float kIdleLabelAlpha = 0.55f;  // the stop the knob is not on

}  // namespace

void Tips_SettingComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  FindChildren();
  img_Mask = gameObject()->GetComponent<Image>();
  if (img_Mask) color_MaskInit = img_Mask->color;
  for (Button* b : {btn_ChangeVoice, btn_AboutUs, btn_UserCenter, btn_Close})
    if (b) b->AddListener([this, b] { OnBtnClick(b); });
  // A tap anywhere on the switch's track works the knob too.
  if (auto* track = ChildComponent<Button>("Img_Bg/Voice/Voice_Bg"))
    track->AddListener([this] { OnBtnClick(btn_ChangeVoice); });
}

void Tips_SettingComponent::FindChildren() {
  trans_Bg = Child("Img_Bg");
  trans_Voice = Child("Img_Bg/Voice");
  trans_OpenVoice = Child("Img_Bg/Voice/Voice_Bg/txt_Open");
  trans_CloseVoice = Child("Img_Bg/Voice/Voice_Bg/txt_Close");
  btn_ChangeVoice = ChildComponent<Button>("Img_Bg/Voice/Voice_Bg/Btn_ChangeVoice");
  btn_AboutUs = ChildComponent<Button>("Img_Bg/Btn_AboutUs");
  btn_UserCenter = ChildComponent<Button>("Img_Bg/Btn_UserCenter");
  btn_Close = ChildComponent<Button>("Img_Bg/Btn_Close");
}

// ---- the switch --------------------------------------------------------------

bool Tips_SettingComponent::voiceIsOpen() const { return UserBagcomponent::Open_Voice(); }

void Tips_SettingComponent::SetVoiceIsOpen(bool open) {
  if (UserBagcomponent::Instan) UserBagcomponent::Instan->SetOpen_Voice(open);
  GameObject* stop = open ? trans_OpenVoice : trans_CloseVoice;
  target_X = stop ? stop->localPosition().x : 0;
  ShowSwitchState(open);
  if (!btn_ChangeVoice) {
    canClick = true;
    return;
  }
  GameObject* knob = btn_ChangeVoice->gameObject();
  DOLocalMoveX(knob, target_X, kKnobSeconds)->SetTarget(knob)->OnComplete([this] { canClick = true; });
}

// The knob's colour and the brightness of the two stops follow the state.
void Tips_SettingComponent::ShowSwitchState(bool open) {
  if (btn_ChangeVoice)
    if (auto* img = btn_ChangeVoice->gameObject()->GetComponent<Image>()) img->SetSpriteByName(open ? kKnobOnSprite : kKnobOffSprite);
  for (GameObject* stop : {trans_OpenVoice, trans_CloseVoice}) {
    if (!stop) continue;
    if (auto* t = stop->GetComponent<Text>()) t->color.a = (stop == (open ? trans_OpenVoice : trans_CloseVoice)) ? 1.f : kIdleLabelAlpha;
  }
}

// ---- showing -----------------------------------------------------------------

void Tips_SettingComponent::OnFresh() {
  const bool open = voiceIsOpen();
  GameObject* stop = open ? trans_OpenVoice : trans_CloseVoice;
  if (btn_ChangeVoice && stop) {
    GameObject* knob = btn_ChangeVoice->gameObject();
    Vec3 p = knob->localPosition();
    knob->SetLocalPosition({stop->localPosition().x, p.y, p.z});
  }
  ShowSwitchState(open);
  if (img_Mask) img_Mask->color = color_MaskInit;
  SetShown(btn_AboutUs, Ads() && Ads()->GetSwithcState(kAboutSwitch));
  SoundSystem::PlaySound(SoundId::Open);
  TweenEffect::TipsViewEffect(trans_Bg, {});
  canClick = true;
  SetShown(btn_UserCenter, GameConst::Is_OnLine_Chinese());
  LayoutButtonRow();
}

// The about and user-centre buttons share one row, centred whichever are shown.
void Tips_SettingComponent::LayoutButtonRow() {
  std::vector<GameObject*> row;
  for (Button* b : {btn_AboutUs, btn_UserCenter})
    if (Shown(b)) row.push_back(b->gameObject());
  float width = 0;
  for (GameObject* o : row) width += o->sizeDelta().x;
  width += kButtonRowSpacing * (row.empty() ? 0 : row.size() - 1);
  float x = -width / 2;
  for (GameObject* o : row) {
    Vec2 p = o->anchoredPosition();
    o->SetAnchoredPosition({x + o->sizeDelta().x / 2, p.y});
    x += o->sizeDelta().x + kButtonRowSpacing;
  }
}

// ---- buttons -----------------------------------------------------------------

void Tips_SettingComponent::OnBtnClick(Button* sender) {
  if (!canClick || !sender) return;
  canClick = false;
  SoundSystem::PlaySound(SoundId::Click);
  TweenEffect::BtnClickEffect(sender->gameObject(), false, [this, sender] {
    if (sender == btn_Close) OnCloseClick();
    else if (sender == btn_ChangeVoice) OnChangeVoice();
    else if (sender == btn_AboutUs) OnAboutUs();
    else if (sender == btn_UserCenter) {
      if (Ads()) Ads()->showUserCenter();
      canClick = true;
    }
  });
}

void Tips_SettingComponent::OnChangeVoice() {
  SoundComponent* sound = SoundComponent::Instan;
  if (voiceIsOpen()) {
    if (sound) sound->Voice_Close();
    SetVoiceIsOpen(false);
    return;
  }
  SetVoiceIsOpen(true);
  if (sound) sound->Voice_Open();
  SoundSystem::PlayBgm(kCounterMusic);
  if (sound) sound->ChangeVolume_Bgm(kMusicVolume);
}

void Tips_SettingComponent::OnAboutUs() {
  canClick = true;
  if (UIComponent::IsRegistered(UIType::UITips_AboutUsView)) {
    UIComponent::Instan->ShowByKey(UIType::UITips_AboutUsView);
    return;
  }
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(kComingSoonText), TipsPopUpType::OneConfrimButton, false, "",
                       {}, {}, {});
}

void Tips_SettingComponent::OnCloseClick() {
  TweenEffect::TipsViewCloseEffect(trans_Bg, img_Mask, [] {
    UIComponent* ui = UIComponent::Instan;
    if (!ui) return;
    ui->Close(UIType::UITips_SettingView, true);
    ui->ShowByKey(UIType::MainView);
  });
}

}  // namespace lp
