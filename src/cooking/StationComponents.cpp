#include "cooking/StationComponents.h"

namespace lp {

void RegisterStationComponents() { RegisterPrepComponents(); }

}  // namespace lp
