/*
 * Hands new tweens to the current manager, and builds a delay from a tween whose values go
 * nowhere.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenManager.h"

namespace lp::Tweens {

void detail::RegisterNew(const TweenPtr& tween) { TweenManager::Register(tween); }

TweenPtr DelayedCall(float seconds, TweenCallback fn) {
  auto t = Value<float>(0.0f, 1.0f, seconds, [](float) {});
  return t->SetEase(Ease::Linear)->OnComplete(std::move(fn));
}

}  // namespace lp::Tweens
