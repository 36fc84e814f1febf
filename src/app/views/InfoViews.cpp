#include "app/views/ViewRegistration.h"

namespace lp::app {

void RegisterInfoViews() {}

}  // namespace lp::app
