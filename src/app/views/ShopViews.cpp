#include "app/views/ViewRegistration.h"

namespace lp::app {

void RegisterShopViews() {}

}  // namespace lp::app
