/*
 * Builds the scale and fade tweens shared by buttons and popups and runs a callback when they
 * finish. Sequences are tied to their object with SetTarget, which lets TweenManager::Kill stop
 * them through that object. A press can pass through the message popup first, whose own buttons
 * use the press effect without asking again.
 */
#include "shell/TweenEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "shell/GameConst.h"
#include "shell/GameError.h"
#include "shell/LanguageComponent.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/ViewAds.h"

namespace lp {
namespace {

void Call(const TweenEffect::Action& fn) {
  if (fn) fn();
}

// The leave confirmation: the message popup with text 10082, confirm and cancel.
void AskToConfirm(TweenEffect::Action confirmed) {
  bool popupAds = true;
  // On the Chinese line an interstitial is requested before the popup, which then goes without its
  // ad layout.
  if (GameConst::Is_OnLine_Chinese()) {
    if (ViewAds::Current) ViewAds::Current->Show_Ads_Interstitial(true, "back");
    popupAds = false;
  }
  // Cancel has no callback, so it just closes the popup; the confirmed action waits for the
  // confirm press.
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(TweenEffect::kLeaveConfirmText),
                       TipsPopUpType::TwoConfrinAndCancelButton, popupAds, "", std::move(confirmed), nullptr,
                       nullptr);
}

}  // namespace

void TweenEffect::BtnClickEffect(GameObject* btn, bool Showtips, Action clickcallBack) {
  if (!btn) throw GameError("button为空");
  Sequence::Create()
      ->Append(DOScale(btn, 1.1f, 0.2f))
      ->Append(DOScale(btn, 1.0f, 0.1f))
      ->AppendCallback([Showtips, fn = std::move(clickcallBack)] {
        if (Showtips) AskToConfirm(fn);
        else Call(fn);
      })
      ->SetTarget(btn);
}

void TweenEffect::TipsViewEffect(GameObject* transform, Action complete) {
  if (!transform) {
    Call(complete);
    return;
  }
  // The tween grows from the current scale, so it must start at zero for the pop to show.
  transform->SetLocalScale({0, 0, 0});
  Sequence::Create()
      ->Append(DOScale(transform, 1.1f, 0.2f))
      ->Append(DOScale(transform, 1.0f, 0.1f))
      ->AppendCallback([fn = std::move(complete)] { Call(fn); })
      ->SetTarget(transform);
}

void TweenEffect::TipsViewCloseEffect(GameObject* transform, Image* backMaskBg, Action complete) {
  if (!transform) {
    Call(complete);
    return;
  }
  if (backMaskBg) DOFade(backMaskBg, 0, 0.35f);
  // complete hangs on the 0.3 s shrink, so it runs about 0.05 s before the 0.35 s fade ends.
  DOScale(transform, 0.0f, 0.3f)->OnComplete([fn = std::move(complete)] { Call(fn); });
}

SequencePtr TweenEffect::BreatheLoopTweenEffect(GameObject* transform, float timerBig, float timerSmall,
                                                 float changeBigSize, float changeSamllSize) {
  // The two times add up to one cycle: 0.2 and 0.15 give 0.35 s.
  return Sequence::Create()
      ->Append(DOScale(transform, changeBigSize, timerBig))
      ->Append(DOScale(transform, changeSamllSize, timerSmall))
      ->SetLoops(-1)
      ->SetTarget(transform);
}

}  // namespace lp
