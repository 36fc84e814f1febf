/*
 * Compares the store's trouble with the last one handled on each frame and acts only on a change,
 * so a lasting trouble gives one popup. The constructor enters the object in the scene's services
 * and the destructor takes it out.
 */
#include "player/SaveTroubleNotice.h"

#include <algorithm>

#include "player/SaveGameDataHelper.h"
#include "shell/GameState.h"
#include "shell/LanguageComponent.h"
#include "shell/Log.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/UIComponent.h"

namespace lp {

namespace {

// The popup needs the first view up: before that there is nothing to show it over.
bool GameHasStarted() {
  const auto& log = GameState::StartupLog();
  return UIComponent::Instan && std::find(log.begin(), log.end(), "first view") != log.end();
}

}  // namespace

int SaveTroubleNotice::TextFor(PrefsTrouble trouble) {
  switch (trouble) {
    case PrefsTrouble::Unreadable: return kUnreadableText;
    case PrefsTrouble::InUse: return kAlreadyRunningText;
    default: return kCannotSaveText;
  }
}

SaveTroubleNotice::SaveTroubleNotice(Scene& scene) : scene_(scene) { scene_.AddService(this); }
SaveTroubleNotice::~SaveTroubleNotice() { scene_.RemoveService(this); }

void SaveTroubleNotice::Tick(float) {
  Prefs* store = SaveGameDataHelper::Store();
  const PrefsTrouble trouble = store ? store->trouble() : PrefsTrouble::None;
  if (trouble == told_) return;
  // Recovery needs no popup, so it does not wait for the first view; resetting told_ lets the same
  // trouble be announced again later.
  if (trouble == PrefsTrouble::None) {
    told_ = trouble;
    Log::LogInfo("存档又可以保存了");
    return;
  }
  // told_ stays unchanged here, so a trouble met during start-up is tried again each frame until
  // the popup can appear.
  if (!GameHasStarted()) return;
  told_ = trouble;
  Log::LogErr("存档无法保存，已提示玩家");
  TipsSystem::ShowTips(LanguageComponent::GetMultilingual(TextFor(trouble)), TipsPopUpType::OneConfrimButton, false, "",
                       nullptr, nullptr, nullptr);
}

}  // namespace lp
