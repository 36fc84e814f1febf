#include "cooking/toolkit/GesturesTool.h"

namespace lp {
GesturesTool* GesturesTool::Instan = nullptr;
}  // namespace lp
