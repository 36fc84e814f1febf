#include "app/views/ViewRegistration.h"

namespace lp::app {

void RegisterSavingPotViews() {}

}  // namespace lp::app
