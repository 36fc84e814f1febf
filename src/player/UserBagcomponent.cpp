#include "player/UserBagcomponent.h"

namespace lp {
UserBagcomponent* UserBagcomponent::Instan = nullptr;
}  // namespace lp
