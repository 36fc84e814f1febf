#include "cooking/prep/CutTextureComponent.h"

namespace lp {
CutTextureComponent* CutTextureComponent::Instan = nullptr;
}  // namespace lp
