/*
 * Alternates the banner between shown and hidden phases with two countdowns, of which one runs at
 * a time. Update runs the active one down and at zero calls HidleBanner or ShowBanner, which
 * starts the other.
 */
#include "platform/ChinaBannerControl.h"

#include "platform/AndroidAdsComponent.h"
#include "shell/GameConst.h"
#include "shell/Log.h"

namespace lp {

ChinaBannerControl* ChinaBannerControl::Instance = nullptr;

void ChinaBannerControl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool ChinaBannerControl::Active() const { return !GameConst::Is_OnLine_Google() && CanShowBanner; }

void ChinaBannerControl::ShowBanner() {
  if (!Active()) return;
  Pause = false;
  // Coming back during a hidden phase resumes it instead of showing the banner early: with 40 s
  // left, those 40 s are still waited out.
  if (timer_Hidle > 0) {
    start_DownHidleTimer = true;
    start_DownShowTimer = false;
    return;
  }
  if (timer_Show <= 0) timer_Show = banner_ShowTimerLimit;
  if (AndroidAdsComponent::Instan) AndroidAdsComponent::Instan->Show_Ads_Banner();
  start_DownShowTimer = true;
  start_DownHidleTimer = false;
  Log::LogInfo(fmt::format("横幅剩余展示时间: {}", timer_Show));
}

void ChinaBannerControl::HidleBanner(bool isCloseViewHidle) {
  if (!Active()) return;
  if (AndroidAdsComponent::Instan) AndroidAdsComponent::Instan->Hidle_Ads_Banner();
  // Closing the view only pauses; timers and flags stay as they are for the next ShowBanner.
  if (isCloseViewHidle) {
    Pause = true;
    return;
  }
  // A time already set by CloseBanner is kept: after one close timer_Hidle is 60, so the usual 5 s
  // are not applied.
  if (timer_Hidle <= 0) timer_Hidle = banner_HidleTimerLimit;
  start_DownHidleTimer = true;
  start_DownShowTimer = false;
}

void ChinaBannerControl::CloseBanner(int closeCount) {
  if (!Active()) return;
  bannerCloseCount = closeCount;
  if (closeCount == 2) timer_Hidle = banner_CloseTwiceTimerLimit;
  else if (closeCount == 1) timer_Hidle = banner_CloseOnceTimerLimit;
  else CanShowBanner = false;
}

void ChinaBannerControl::Update(float dt) {
  if (!CanShowBanner || Pause) return;
  if (start_DownHidleTimer) {
    timer_Hidle -= dt;
    if (timer_Hidle <= 0) {
      timer_Hidle = 0;
      start_DownHidleTimer = false;
      ShowBanner();
    }
  } else if (start_DownShowTimer) {
    timer_Show -= dt;
    if (timer_Show <= 0) {
      timer_Show = 0;
      start_DownShowTimer = false;
      HidleBanner(false);
    }
  }
}

}  // namespace lp
