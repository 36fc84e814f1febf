#include "cooking/StationComponents.h"

namespace lp {

void RegisterStationComponents() {
  RegisterPrepComponents();
  RegisterGrillComponents();
  RegisterStoveComponents();
}

}  // namespace lp
