/*
 * Runs the title view: it finds its children, chooses buttons and logo by line and language, and
 * moves the player on to the counter. Each show passes through OnFresh, which sets the buttons,
 * measures the icon-ad frame, restarts the rigs and schedules OnEnter, where the ads are
 * requested. ComputeIconFrame must run before OnEnter, since the frame travels between them in the
 * ads_Icon fields. Answers that come late are checked against a weak reference to the game object
 * or against showSerial_, so an outdated one changes nothing.
 */
#include "restaurant/HomePageViewComponent.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "platform/AndroidAdsComponent.h"
#include "shell/GameConst.h"
#include "shell/LanguageComponent.h"
#include "shell/LoadingViewComponent.h"
#include "shell/Log.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

namespace {
// Null passes through here and in SetActive, so a child that was not found loses its own effect
// while the other children are still set up.
SkeletonAnimation* RigOf(GameObject* o) { return o ? o->GetComponent<SkeletonAnimation>() : nullptr; }
void SetActive(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
// The design screen's centre in screen pixels (the canvas puts world 0 there).
constexpr float kHalfWidth = 790, kHalfHeight = 360;
}  // namespace

void HomePageViewComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  animationBg = Child("AnimationBg");
  logo = Child("AnimationBg/Anition_Logo");
  logoChina = Child("AnimationBg/Anition_Logo_China");
  btnEnter = Child("AnimationBg/Btn_Enter");
  btnMiniGame = Child("Bg/Left/Btn_MiniGame");
  btnMoreGameCN = Child("Bg/Left/Btn_MoreGame_CN");
  btnMoreGameEN = Child("Bg/Left/Btn_MoreGame_EN");
  btnForParent = Child("Bg/Left/Btn_ForParent");
  txtUnloadGameTips = Child("Bg/Left/txt_UnloadGameTips");
  imgPerson = Child("Bg/Right/Img_Person");
  bgRig = RigOf(animationBg);
  logoRig = RigOf(logo);
  logoChinaRig = RigOf(logoChina);
  enterRig = RigOf(btnEnter ? btnEnter->Find("Anmation_Enter") : nullptr);
  BindButton(btnMiniGame, &HomePageViewComponent::OnMiniGame);
  BindButton(btnMoreGameCN, &HomePageViewComponent::OnMoreGame);
  BindButton(btnMoreGameEN, &HomePageViewComponent::OnMoreGame);
  BindButton(btnForParent, &HomePageViewComponent::OnForParent);
  BindButton(btnEnter, &HomePageViewComponent::OnEnterClick);
  RegisterMethod("OnEnter", [this] { OnEnter(); });
}

void HomePageViewComponent::BindButton(GameObject* button, void (HomePageViewComponent::*action)(GameObject*)) {
  // A missing node or a node without a Button is skipped silently. The bound action receives the
  // button itself, so one handler can serve several buttons, as OnMoreGame does for both
  // languages.
  auto* b = button ? button->GetComponent<Button>() : nullptr;
  if (!b) return;
  b->AddListener([this, button, action] {
    SoundSystem::PlaySound(SoundId::Click);
    (this->*action)(button);
  });
}

void HomePageViewComponent::SetIsChinese(bool chinese) {
  SetActive(btnMoreGameCN, chinese);
  SetActive(btnMoreGameEN, !chinese);
  GameObject* shown = chinese ? btnMoreGameCN : btnMoreGameEN;
  // Update and OnMoreGame work on this pointer alone, so it has to follow the language. It becomes
  // null when the button or its dot is absent, and both of them check for that.
  currentShowRedPoint = shown ? shown->Find("Img_RedPoint") : nullptr;
}

// ---- show -------------------------------------------------------------------

void HomePageViewComponent::OnFresh() {
  ++showSerial_;
  entering_ = false;
  SetIsChinese(GameConst::IsChinese());
  SoundSystem::PlayBgm(kHomeMusic);
  ComputeIconFrame();
  const bool chineseLine = GameConst::Is_OnLine_Chinese();
  // On this line the three left buttons give way to the text. The order matters: SetIsChinese has
  // just shown one of the more-games buttons, so hiding them must come after it.
  if (chineseLine) {
    SetActive(btnMoreGameCN, false);
    SetActive(btnMoreGameEN, false);
    SetActive(btnForParent, false);
    SetActive(txtUnloadGameTips, true);
  } else {
    SetActive(txtUnloadGameTips, false);
    if (AndroidAdsComponent::Instan) {
      std::weak_ptr<GameObject> self = gameObject()->weak();
      // Until the answer arrives the button chosen above stays visible. The weak reference is
      // tested first because the view may be destroyed in the meantime, and the captured this
      // would then dangle.
      AndroidAdsComponent::Instan->Had_Ads_More([this, self](bool available) {
        if (self.expired()) return;
        if (available) {
          SetIsChinese(GameConst::IsChinese());
        } else {
          SetActive(btnMoreGameCN, false);
          SetActive(btnMoreGameEN, false);
        }
      });
    }
  }
  RestartRigs();
  LoadingSystem::CloseLoading(kLoadingSeconds, LoadingType::LoadingType1);
  // The serial is copied now and compared when the delay ends. If the view is closed and shown
  // again within 4.6 s, the first call finds a higher showSerial_ and does nothing, leaving
  // OnEnter to the second call.
  const unsigned serial = showSerial_;
  Tweens::DelayedCall(kEnterSeconds, [this, serial] {
    if (serial == showSerial_ && InShow()) OnEnter();
  })->SetTarget(gameObject());
}

void HomePageViewComponent::ComputeIconFrame() {
  if (!imgPerson) return;
  // World units become pixels at 100 to 1, measured from the screen centre. An image at world (-2,
  // 1) gives 790 - 200 = 590 and 360 + 100 = 460.
  const Vec2 screen = imgPerson->position().xy() * 100.0f + Vec2{kHalfWidth, kHalfHeight};
  Log::LogInfo(fmt::format("Icon 广告的屏幕坐标位置;   ({}, {})", screen.x, screen.y));
  const Vec2 size = imgPerson->size();
  const float ratio = GameConst::ScreenHeightRatate();  // the height ratio serves both sides
  // The size is scaled first and the corner is then found by stepping back half of it from the
  // centre. With a centre of (590, 460), a size of 200 x 100 and a ratio of 1.5, the frame is 300
  // x 150 at (440, 385). The casts drop fractions.
  ads_IconWidth = static_cast<int>(size.x * ratio);
  ads_IconHight = static_cast<int>(size.y * ratio);
  ads_Icon_X = static_cast<int>(screen.x - ads_IconWidth * 0.5f);
  ads_Icon_Y = static_cast<int>(screen.y - ads_IconHight * 0.5f);
}

void HomePageViewComponent::Restart(SkeletonAnimation* rig, const char* animation) {
  if (!rig) return;
  // The pose is reset before the loop starts, so bones or slots moved by an earlier animation do
  // not show through in the new one.
  rig->SetToSetupPose();
  rig->PlayAnimation(animation, true);
}

void HomePageViewComponent::RestartRigs() {
  const bool chineseLine = GameConst::Is_OnLine_Chinese();
  SetActive(logo, !chineseLine);
  SetActive(logoChina, chineseLine);
  Restart(bgRig, "animation");
  Restart(enterRig, "idle");
  if (chineseLine) {
    Restart(logoChinaRig, "animation");  // its skin stays the default
    return;
  }
  if (logoRig) {
    // The rig's skins are named after the logo's subtitle: "en" carries the
    // Chinese title with its English name, "cn" the English title.
    logoRig->SetSkin(GameConst::IsChinese() ? "en" : "cn");
    // Follows SetSkin so that the setup pose is taken with the skin just chosen.
    logoRig->SetToSetupPose();
  }
  Restart(logoRig, "animation");
}

void HomePageViewComponent::OnEnter() {
  AndroidAdsComponent* ads = AndroidAdsComponent::Instan;
  if (!ads) return;
  // The flag is cleared only once an ads manager exists. An entry without one returns above, and
  // the interstitial is then still due at a later entry.
  if (firstEnter) {
    firstEnter = false;
    ads->Show_Ads_Interstitial(true, GameConst::Is_OnLine_Chinese() ? "splash" : "");
  }
  ads->Show_Ads_Icon(ads_IconWidth, ads_IconHight, ads_Icon_X, ads_Icon_Y);
}

void HomePageViewComponent::Update(float dt) {
  // Time is counted only while the dot is hidden. A tap in OnMoreGame hides it and zeroes the
  // timer, so the dot comes back after 15 s of updates.
  if (!currentShowRedPoint || currentShowRedPoint->activeSelf()) return;
  redPointTimer += dt;
  if (redPointTimer >= kRedPointSeconds) {
    currentShowRedPoint->SetActive(true);
    redPointTimer = 0;
  }
}

// ---- buttons -------------------------------------------------------------------

void HomePageViewComponent::OnMiniGame(GameObject*) {
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(kComingSoonText), TipsPopUpType::OneConfrimButton, false,
                       "", nullptr, nullptr, nullptr);
}

void HomePageViewComponent::OnMoreGame(GameObject* button) {
  if (currentShowRedPoint) currentShowRedPoint->SetActive(false);
  redPointTimer = 0;
  TweenEffect::BtnClickEffect(button, false, [] {
    if (AndroidAdsComponent::Instan) AndroidAdsComponent::Instan->Show_Ads_More();
  });
}

void HomePageViewComponent::OnForParent(GameObject* button) {
  TweenEffect::BtnClickEffect(button, false, [] {
    if (AndroidAdsComponent::Instan) AndroidAdsComponent::Instan->ForParentEmail();
  });
}

void HomePageViewComponent::OnEnterClick(GameObject*) {
  if (entering_) return;
  if (AndroidAdsComponent::Instan) AndroidAdsComponent::Instan->Hidle_Ads_Icon();
  // Without a usable rig there is no animation end to wait for, so the counter opens at once. This
  // comes before entering_ is set, so the lock is not taken on this path.
  if (!enterRig || !enterRig->valid()) {
    OnEnterOpened();
    return;
  }
  entering_ = true;
  std::weak_ptr<GameObject> self = gameObject()->weak();
  enterRig->SetToSetupPose();
  enterRig->PlayAnimation("open", false, [this, self](const std::string&, int) {
    if (!self.expired()) OnEnterOpened();
  });
}

void HomePageViewComponent::OnEnterOpened() {
  // The lock and both poses are reset before the UIComponent check, so the button can be tapped
  // again even when no view could be opened.
  entering_ = false;
  if (bgRig) bgRig->SetToSetupPose();
  if (enterRig) enterRig->SetToSetupPose();
  UIComponent* ui = UIComponent::Instan;
  if (!ui) return;
  ui->ShowByKey(UIType::MainView);
  ui->Close(UIType::HomeView, false);
}

}  // namespace lp
