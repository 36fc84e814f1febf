/*
 * Shows the contact texts and hands the tapped one to the platform component. InitViewInfo finds
 * the child objects and wires the three buttons to OnBtnClick; OnFresh then resets the mask and
 * reads the host's text again for each showing. The parsed phone number and address are kept as
 * members because the button actions use them, not the labels.
 */
#include "meta/info/Tips_AboutUsComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AndroidAdsComponent.h"
#include "shell/GameConst.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

namespace {

// Splits at every comma; an empty text gives no parts.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  // A trailing comma gives a last empty part: "a,b," splits into "a", "b" and "".
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    parts.push_back(text.substr(start, comma - start));
  parts.push_back(text.substr(start));
  return parts;
}
}  // namespace

void Tips_AboutUsComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  trans_Bg = Child("Img_Bg");
  img_Mask = gameObject()->GetComponent<Image>();
  // Remembered because the closing effect is handed the mask image; OnFresh puts this colour back.
  if (img_Mask) color_MaskInit = img_Mask->color;
  btn_Email = ChildComponent<Button>("Img_Bg/Btn_Email");
  txt_Email = ChildComponent<Text>("Img_Bg/Btn_Email/txt_Email");
  btn_PhoneNum = ChildComponent<Button>("Img_Bg/Btn_PhoneNum");
  txt_PhoneNum = ChildComponent<Text>("Img_Bg/Btn_PhoneNum/txt_PhoneNum");
  btn_Close = ChildComponent<Button>("Img_Bg/Btn_Close");
  // `b` is captured by value, so each listener keeps its own button; missing buttons are skipped.
  for (Button* b : {btn_Email, btn_PhoneNum, btn_Close})
    if (b) b->AddListener([this, b] { OnBtnClick(b); });
}

void Tips_AboutUsComponent::OnFresh() {
  if (img_Mask) img_Mask->color = color_MaskInit;
  ApplyAboutText();
  SoundSystem::PlaySound(SoundId::Open);
  TweenEffect::TipsViewEffect(trans_Bg, nullptr);
}

void Tips_AboutUsComponent::ApplyAboutText() {
  const std::string& about = GameConst::AboutUs;
  // Without a comma nothing is parsed, and the values of an earlier showing stay.
  if (about.empty() || about.find(',') == std::string::npos) return;
  msgs = SplitAtCommas(about);
  // Only "phone,email" is understood; anything else keeps the scene's texts.
  if (msgs.size() != 2) return;
  // Reached with exactly one comma. Either side may be empty, as in "123,", which leaves the
  // address empty.
  phone_Num = msgs[0];
  email = msgs[1];
  if (txt_PhoneNum) txt_PhoneNum->text = "客服电话: " + phone_Num;
  if (txt_Email) txt_Email->text = "客服邮箱: " + email;
}

void Tips_AboutUsComponent::OnBtnClick(Button* btn) {
  if (!btn) return;
  SoundSystem::PlaySound(SoundId::Click);
  // The action is the click effect's callback, and closing in turn waits for the callback of the
  // closing effect.
  TweenEffect::BtnClickEffect(btn->gameObject(), false, [this, btn] {
    if (btn == btn_Close) {
      TweenEffect::TipsViewCloseEffect(trans_Bg, img_Mask,
                                       [] { UIComponent::Instan->Close(UIType::UITips_AboutUsView, true); });
    } else if (btn == btn_Email) {
      // Passes an empty address if no valid pair has been read yet.
      if (AndroidAdsComponent::Instan) AndroidAdsComponent::Instan->JumpEmail(email);
    } else if (btn == btn_PhoneNum) {
      if (AndroidAdsComponent::Instan) AndroidAdsComponent::Instan->JumpCallPhone(phone_Num);
    }
  });
}

}  // namespace lp
