/*
 * Defines the two service pointers, both null at the start.
 */
#include "shell/ShellTables.h"
#include "shell/ViewAds.h"

namespace lp {

ShellTables* ShellTables::Current = nullptr;
ViewAds* ViewAds::Current = nullptr;

}  // namespace lp
