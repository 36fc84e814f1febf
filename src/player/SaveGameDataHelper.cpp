#include "player/SaveGameDataHelper.h"

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"

namespace lp {

Prefs* SaveGameDataHelper::Store() {
  Engine* e = Engine::Current();
  return e && e->prefs().isOpen() ? &e->prefs() : nullptr;
}

void SaveGameDataHelper::SaveGameLaguageType(int languageType) {
  if (Prefs* p = Store()) {
    p->SetInt("GameLaguageType", languageType);
    p->Save();
  }
}

int SaveGameDataHelper::GetGameLaguageType() {
  Prefs* p = Store();
  return p ? static_cast<int>(p->GetInt("GameLaguageType", 0)) : 0;
}

}  // namespace lp
