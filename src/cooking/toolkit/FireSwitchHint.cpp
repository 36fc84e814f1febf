/*
 * Pairs two signals for one switch, a delayed tapping hand and an endless colour pulse on the
 * icon. Start may be called again: it reuses the finger and kills a running pulse first. Stop ends
 * both but keeps the finger for the next Start, while Close gives it up as well.
 */
#include "cooking/toolkit/FireSwitchHint.h"

#include "cooking/toolkit/FingerComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace lp {

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
}  // namespace

void FireSwitchHint::Start(GameObject* hintParent, GameObject* switchButton, Image* icon) {
  if (!finger_) finger_ = FingerComponent::TakeFromPool();
  if (finger_ && switchButton) finger_->ShowClickTips(hintParent, switchButton->position(), kFingerDelay);
  if (pulse_ && pulse_->IsPlaying()) pulse_->Kill();
  icon_ = icon;
  if (!icon_) return;
  // The setter reads icon_ through this, so the pulse has to be stopped before this object or the
  // icon goes away.
  pulse_ = Tweens::Value<Color>(kWhite, kRed, kPulseSeconds, [this](Color c) { icon_->color = c; })
               ->SetLoops(-1, LoopType::Restart)
               ->SetTarget(icon_->gameObject());
}

void FireSwitchHint::Stop() {
  if (finger_) finger_->HidleTips();
  if (pulse_ && pulse_->IsPlaying()) pulse_->Kill();
  pulse_ = nullptr;
  if (icon_) icon_->color = kWhite;
}

void FireSwitchHint::Close() {
  Stop();
  if (finger_) finger_->OnClose();
  finger_ = nullptr;
}

bool FireSwitchHint::Pulsing() const { return pulse_ && pulse_->IsPlaying(); }

}  // namespace lp
