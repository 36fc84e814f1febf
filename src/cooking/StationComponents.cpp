#include "cooking/StationComponents.h"

namespace lp {

void RegisterStationComponents() {
  RegisterPrepComponents();
  RegisterGrillComponents();
  RegisterStoveComponents();
  RegisterPotComponents();
}

}  // namespace lp
