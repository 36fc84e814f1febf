/*
 * Runs the tutorial one step at a time: ShowGuide checks that the requested step is the next one,
 * pauses the customers, opens the guide view, aims it and then records the step. HidleGuide closes
 * the view without touching the step count.
 */
#include "tutorial/GuideSystem.h"

#include "data/ReadExcelHelper.h"
#include "engine/prefs/Prefs.h"
#include "player/SaveGameDataHelper.h"
#include "shell/GameConst.h"
#include "shell/GameState.h"
#include "shell/Log.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "tutorial/GuideComponent.h"

namespace lp {

UIBaseComponent* GuideSystem::mainViewComponnent = nullptr;
std::function<void()> GuideSystem::PauseCustomers;

// Every seated and every served customer asks for its step, the whole game
// long: only a step that is really shown is worth a log line.
void GuideSystem::ShowGuide(int guideId, Button* btn_Follow) {
  // With step 2 recorded, only 3 gets through; 2 and 4 return at once, so callers may ask
  // repeatedly.
  if (!GameState::ShowGuide || GameConst::GuideFinsh() || !GameConst::GuideStart ||
      guideId != GameConst::CurrentGuideStepId + 1)
    return;
  Log::LogInfo(fmt::format("当前引导步骤Id：  {0}", guideId));
  // While this is set, ViewControlComponent ignores the back key.
  GameConst::GuideIsShow = true;
  UIComponent* ui = UIComponent::Instan;
  if (GameObject* main = ui->Get(UIType::MainView)) {
    mainViewComponnent = main->GetComponent<UIBaseComponent>();
    if (mainViewComponnent) mainViewComponnent->MarkNotShown();
  }
  if (PauseCustomers) PauseCustomers();
  GameObject* view = ui->Show<GuideComponent>(UIType::Guide);
  auto* guide = view->GetComponent<GuideComponent>();
  if (btn_Follow) {
    guide->GuideStepMove(btn_Follow);
  } else {
    const GuideData* data = ReadExcelHelper::Instacne ? ReadExcelHelper::Instacne->GetGuideDataByGuideId(guideId) : nullptr;
    guide->GuideStepMove(data);
  }
  GameConst::CurrentGuideStepId = guideId;
  // The step is saved when shown, not when finished; with no store it counts only in memory.
  if (Prefs* store = SaveGameDataHelper::Store()) {
    store->SetInt("Guide", guideId);
    store->Save();
  }
  Log::LogInfo(fmt::format("玩家新手引导存档： 存档的引导步骤：  {}", guideId));
}

void GuideSystem::HidleGuide() {
  GameConst::GuideIsShow = false;
  UIComponent::Instan->Close(UIType::Guide, true);
}

}  // namespace lp
