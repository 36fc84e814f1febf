#include "meta/ShareComponent.h"

namespace lp {
ShareComponent* ShareComponent::Instan = nullptr;
}  // namespace lp
