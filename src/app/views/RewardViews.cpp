#include "app/views/ViewRegistration.h"

namespace lp::app {

void RegisterRewardViews() {}

}  // namespace lp::app
