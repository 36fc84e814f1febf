#include "player/RequestTimeWedComponent.h"

namespace lp {
RequestTimeWedComponent* RequestTimeWedComponent::Instan = nullptr;
}  // namespace lp
