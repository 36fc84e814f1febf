/*
 * Forwards to the shared EffectComponent, or runs the completion immediately when there is no
 * parent or component.
 */
#include "restaurant/UnlockEffect.h"

#include "shell/EffectComponent.h"

namespace lp {

void UnlockEffect::Show(GameObject* parent, std::function<void()> complete) {
  if (!parent || !EffectComponent::Instan) {
    if (complete) complete();
    return;
  }
  EffectComponent::Instan->ShowEffect(kPath, parent, kLifetime, std::move(complete), 1, kOffsetZ);
}

}  // namespace lp
