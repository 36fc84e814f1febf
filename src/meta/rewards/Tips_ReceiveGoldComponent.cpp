/*
 * Trades one rewarded video for a fixed amount of gold. SetData arms the popup, a press on the
 * video button leads through OnBtnClick and PlayVideo to ReciveGoldEffect, and once the coins have
 * landed a delayed call closes the popup through CloseView. Ads, messages and effects answer
 * later, so their callbacks keep a copy of showing_ and do nothing when it no longer matches.
 * canClick is shut by a press and opened again when the video fails or the coins land.
 */
#include "meta/rewards/Tips_ReceiveGoldComponent.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/GoldControlComponent.h"
#include "platform/AndroidAdsComponent.h"
#include "player/SystemTimeHelper.h"
#include "player/UserBagcomponent.h"
#include "shell/ItemPool.h"
#include "shell/LanguageComponent.h"
#include "shell/Log.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

namespace {

void ShowMessage(int code, std::function<void()> confirm) {
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(code), TipsPopUpType::OneConfrimButton, false, "",
                       std::move(confirm), nullptr, nullptr);
}
}  // namespace

void Tips_ReceiveGoldComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  img_Mask = gameObject()->GetComponent<Image>();
  // Kept because CloseView hands the mask to the closing effect; SetData writes this colour back
  // for the next showing.
  if (img_Mask) color_MaskInit = img_Mask->color;
  trans_Bg = Child("Bg");
  trans_Effect = Child("Bg/Img_Effect");
  txt_ReceiveGoldNum = ChildComponent<Text>("Bg/Txt_GoldNum");
  currencyBox_ = Child("CurrencyBg_Img");
  txt_Currency = ChildComponent<Text>("CurrencyBg_Img/Currency");
  btn_Video = Child("Bg/Btn_Receive_Video");
  btn_ConfromMid = Child("Bg/Btn_Confrom_Mid");
  btn_ComfromRight = Child("Bg/Btn_Confrom_Right");
  for (GameObject* b : {btn_Video, btn_ConfromMid, btn_ComfromRight}) BindButton(b);
  // The name must match the string ReciveGoldEffect passes to Invoke, which finds the method by
  // it.
  RegisterMethod("DelayHIdleCurrencyShow", std::function<void()>([this] { DelayHIdleCurrencyShow(); }));
}

void Tips_ReceiveGoldComponent::BindButton(GameObject* button) {
  auto* b = button ? button->GetComponent<Button>() : nullptr;
  if (!b) return;
  b->AddListener([this, button] { OnBtnClick(button); });
}

void Tips_ReceiveGoldComponent::SetData(int gold, bool isMainEnter) {
  // Comes first, so callbacks left from an earlier SetData no longer match even if the popup was
  // not closed in between.
  ++showing_;
  if (img_Mask) img_Mask->color = color_MaskInit;
  goldNum = gold;
  mainEnter = isMainEnter;
  canClick = true;
  SetCurrencyShown(false);
  WriteCurrency();
  if (txt_ReceiveGoldNum) txt_ReceiveGoldNum->text = fmt::format("+{0}", goldNum);
  SetHadVideo(true);
  SoundSystem::PlaySound(SoundId::Open);
  long long showing = showing_;
  TweenEffect::TipsViewEffect(trans_Bg, [this, showing] {
    if (showing != showing_) return;
    if (trans_Effect) trans_Effect->SetLocalEulerAngles({0, 0, 0});
    // The light starts turning only after the opening effect, from angle 0.
    lightRotate = true;
  });
}

bool Tips_ReceiveGoldComponent::hadVideo() const { return btn_Video && btn_Video->activeSelf(); }

void Tips_ReceiveGoldComponent::SetHadVideo(bool value) {
  if (btn_Video) btn_Video->SetActive(value);
  if (btn_ComfromRight) btn_ComfromRight->SetActive(value);
  if (btn_ConfromMid) btn_ConfromMid->SetActive(!value);
  // The old sequence goes before a new one starts, so repeated calls leave a single one scaling
  // the button.
  KillBreathing();
  if (value && btn_Video) tips_Video = TweenEffect::BreatheLoopTweenEffect(btn_Video, TweenEffect::kRewardBreathe);
}

void Tips_ReceiveGoldComponent::KillBreathing() {
  if (tips_Video) tips_Video->Kill();
  tips_Video.reset();
  // A killed sequence may leave the button at any size it had reached, so the scale is put back by
  // hand.
  if (btn_Video) btn_Video->SetLocalScale({1, 1, 1});
}

void Tips_ReceiveGoldComponent::Update(float dt) {
  if (!lightRotate || !trans_Effect) return;
  Vec3 e = trans_Effect->localEulerAngles();
  // At -75 degrees a second a full turn takes 4.8 s. fmod keeps the sign and folds whole turns
  // away: -359.5 with dt 0.02 gives -361, which becomes -1.
  e.z = std::fmod(e.z + kLightDegreesPerSecond * dt, 360.0f);
  trans_Effect->SetLocalEulerAngles(e);
}

void Tips_ReceiveGoldComponent::OnBtnClick(GameObject* sender) {
  if (!canClick || !sender) return;
  canClick = false;
  SoundSystem::PlaySound(SoundId::Click);
  lightRotate = false;
  long long showing = showing_;
  TweenEffect::BtnClickEffect(sender, false, [this, sender, showing] {
    if (showing != showing_) return;
    // Both the middle and the right button mean close.
    if (sender != btn_Video) {
      CloseView();
      return;
    }
    if (mainEnter) {
      // Hiding the video button before the video starts leaves only the middle close button, so
      // after an early close this showing offers no second try.
      SetHadVideo(false);
      PlayVideo();
      return;
    }
    AndroidAdsComponent::Instan->Had_Ads_Video(kVideoPage, [this, showing](bool ready) {
      if (showing != showing_) return;
      if (!ready) {
        ShowMessage(kNoVideoText, nullptr);
        // The video button is still visible here, since SetHadVideo(false) runs only when a video
        // is ready; the player can try again.
        canClick = true;
        return;
      }
      SetHadVideo(false);
      PlayVideo();
    });
  });
}

void Tips_ReceiveGoldComponent::PlayVideo() {
  // The time goes into the bag as the video starts, watched or not: the
  // counter's video button pauses for 120 s either way.
  SystemTimeHelper::GetTimerStamp([](int64_t now) {
    // This callback holds nothing of the popup and checks no showing, so the time is stored even
    // if the popup has closed meanwhile.
    if (auto* bag = UserBagcomponent::Instan) bag->SetLastReceiveGoldTimeStamp(now);
  });
  long long showing = showing_;
  // The Chinese line reports a close after every video, a rewarded one too:
  // once the reward has come, that close is not a failure.
  auto rewarded = std::make_shared<bool>(false);
  // Both callbacks share one flag through the pointer; a plain bool captured by value would give
  // each its own copy. The flag also stops a second reward call from paying again, while a close
  // that comes first leaves it false, so a reward after it still pays.
  AndroidAdsComponent::Instan->Show_Ads_Video(
      kVideoPage,
      [this, showing, rewarded] {
        if (showing != showing_ || *rewarded) return;
        Log::LogErr("视频广告被关闭");
        // Presses stay blocked until the player confirms the message, and the showing is checked
        // once more because that can take any length of time.
        ShowMessage(kClosedEarlyText, [this, showing] {
          if (showing == showing_) canClick = true;
        });
      },
      [this, showing, rewarded] {
        if (showing != showing_ || *rewarded) return;
        *rewarded = true;
        ReciveGoldEffect(goldNum);
      });
}

void Tips_ReceiveGoldComponent::ReciveGoldEffect(int gold) {
  // The box has to be visible before the flight, because its text is where the coins fly to. The
  // total is written now and again on landing.
  SetCurrencyShown(true);
  WriteCurrency();
  long long showing = showing_;
  auto landed = [this, showing] {
    if (showing != showing_) return;
    flight_ = nullptr;  // the group has gone back to the pool by itself
    canClick = true;
    WriteCurrency();
    Invoke("DelayHIdleCurrencyShow", kHideCurrencyDelay);
  };
  flight_ = GoldControlComponent::FlyReward(gold, gameObject(), Vec3{0, 0, 0},
                                            txt_Currency ? txt_Currency->gameObject() : nullptr, landed);
}

void Tips_ReceiveGoldComponent::DelayHIdleCurrencyShow() {
  if (!InShow()) return;  // a late call after the popup closed
  SetCurrencyShown(false);
  CloseView();
}

void Tips_ReceiveGoldComponent::CloseView() {
  KillBreathing();
  SoundSystem::PlaySound(SoundId::Close);
  long long showing = showing_;
  TweenEffect::TipsViewCloseEffect(trans_Bg, img_Mask, [this, showing] {
    if (showing != showing_) return;
    if (trans_Effect) trans_Effect->SetLocalEulerAngles({0, 0, 0});
    // Read before Close, so the choice of the next view does not depend on what closing changes.
    bool backToCounter = mainEnter;
    UIComponent::Instan->Close(UIType::Tips_ReceiveGoldView, true);
    if (backToCounter) UIComponent::Instan->ShowByKey(UIType::MainView);
  });
}

void Tips_ReceiveGoldComponent::OnClose() {
  // Bumped before the clean-up, so pending effects and ad answers are dropped. Their end steps
  // then never run, which is why the light, the scale and the flags are reset here by hand.
  ++showing_;
  ReturnFlight();
  lightRotate = false;
  canClick = false;
  KillBreathing();
  if (trans_Effect) trans_Effect->SetLocalEulerAngles({0, 0, 0});
  if (trans_Bg) trans_Bg->SetLocalScale({1, 1, 1});
  UIBaseComponent::OnClose();
}

// Closed while the coins still fly (the gold is in the bag already): the group
// would stay hidden under the popup for good, so it goes back to the pool.
void Tips_ReceiveGoldComponent::ReturnFlight() {
  // A group already back in the pool may have been lent to someone else; the lent and parent
  // checks keep this popup from taking it away from its new user.
  if (flight_ && ItemPool::IsLent(flight_) && flight_->IsChildOf(gameObject())) ItemPool::InputPool(flight_);
  flight_ = nullptr;
}

void Tips_ReceiveGoldComponent::SetCurrencyShown(bool shown) {
  if (currencyBox_) currencyBox_->SetActive(shown);
}

void Tips_ReceiveGoldComponent::WriteCurrency() {
  if (txt_Currency && UserBagcomponent::Instan) txt_Currency->text = UserBagcomponent::Instan->GoldString();
}

}  // namespace lp
