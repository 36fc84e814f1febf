#include "app/views/ViewRegistration.h"

namespace lp::app {

void RegisterSettingsViews() {}

}  // namespace lp::app
