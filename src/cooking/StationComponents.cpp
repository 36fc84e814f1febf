#include "cooking/StationComponents.h"

namespace lp {

void RegisterStationComponents() {
  RegisterPrepComponents();
  RegisterGrillComponents();
}

}  // namespace lp
