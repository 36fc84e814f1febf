/*
 * Fans one start-up call out to the five station groups' registration functions.
 */
#include "cooking/StationComponents.h"

namespace lp {

void RegisterStationComponents() {
  RegisterPrepComponents();
  RegisterGrillComponents();
  RegisterStoveComponents();
  RegisterPotComponents();
  RegisterBlenderComponents();
}

}  // namespace lp
