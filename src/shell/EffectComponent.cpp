#include "shell/EffectComponent.h"

namespace lp {
EffectComponent* EffectComponent::Instan = nullptr;
}  // namespace lp
