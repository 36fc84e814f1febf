#include "shell/ViewControlComponent.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "shell/GameConst.h"
#include "shell/LanguageComponent.h"
#include "shell/LoadingViewComponent.h"
#include "shell/Log.h"
#include "shell/Tips_PopupComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"
#include "shell/ViewAds.h"

namespace lp {

ViewControlComponent* ViewControlComponent::Instan = nullptr;

void ViewControlComponent::Awake() { Instan = this; }
void ViewControlComponent::OnDestroy() {
  if (Instan == this) Instan = nullptr;
}

bool ViewControlComponent::NeverStacked(const std::string& key) {
  return key == UIType::Tips_Popup_View || key == UIType::LoadingView || key == UIType::Guide;
}

void ViewControlComponent::AddView(const std::string& key) {
  if (NeverStacked(key)) return;
  auto it = std::find(viewNameStack.begin(), viewNameStack.end(), key);
  if (it != viewNameStack.end()) {
    viewNameStack.erase(it);
  } else if (key.rfind("Step&", 0) == 0) {
    // At most one step view on the stack: the new one replaces the old.
    for (auto& step : UIType::StepViewList()) {
      auto s = std::find(viewNameStack.begin(), viewNameStack.end(), step);
      if (s != viewNameStack.end()) {
        viewNameStack.erase(s);
        break;
      }
    }
  }
  viewNameStack.push_back(key);
}

void ViewControlComponent::RemoveView(const std::string& key) {
  if (NeverStacked(key)) return;
  auto it = std::find(viewNameStack.begin(), viewNameStack.end(), key);
  if (it == viewNameStack.end()) {
    Log::LogErr("不包含指定的界面类型：  " + key);
    return;
  }
  viewNameStack.erase(it);
}

std::string ViewControlComponent::GetPopViewName() const {
  std::string top = viewNameStack.empty() ? "" : viewNameStack.back();
  Log::LogInfo("返回的最顶层的界面名称为 uitype： " + top);
  return top;
}

void ViewControlComponent::OnCookFinsh() {
  for (auto& step : UIType::StepViewList())
    viewNameStack.erase(std::remove(viewNameStack.begin(), viewNameStack.end(), step), viewNameStack.end());
}

void ViewControlComponent::Update(float) {
  CloseConfirmationOfAViewGone();
  EventSystem* events = EventSystem::Current();
  if (!events || !GameConst::GuideStart || viewNameStack.empty() || !LoadingViewComponent::OnHidle ||
      !events->BackKeyDown() || GameConst::GuideIsShow)
    return;
  OnBackKey();
}

bool ViewControlComponent::PopupShown() const {
  return UIComponent::Instan && UIComponent::Instan->IsShown(UIType::Tips_Popup_View);
}

bool ViewControlComponent::DishInProgress(const std::string& key) {
  return key == UIType::StepMoveView || key.rfind("Step&", 0) == 0;
}

void ViewControlComponent::OnBackKey() {
  // A message popup goes first, whoever raised it: the back key answers what
  // the player sees on top.
  if (PopupShown()) {
    UIComponent::Instan->Close(UIType::Tips_Popup_View, true);
    confirmingFor_.clear();
    return;
  }
  currentView = GetPopViewName();
  if (currentView == UIType::HomeView) {
    if (ViewAds::Current) ViewAds::Current->GameOver();
    return;
  }
  const int text = DishInProgress(currentView) ? kLeaveDishText : kLeaveViewText;
  confirmingFor_ = currentView;
  tips_PopupComponent = TipsSystem::ShowTips(LanguageComponent::GetMultilingual(text),
                                             TipsPopUpType::TwoConfrinAndCancelButton, true, "",
                                             [this] { ConfirmBack(); }, nullptr, nullptr);
}

void ViewControlComponent::CloseConfirmationOfAViewGone() {
  if (confirmingFor_.empty()) return;
  if (!PopupShown()) {
    confirmingFor_.clear();  // answered or closed
    return;
  }
  const bool stillOnTop = !viewNameStack.empty() && viewNameStack.back() == confirmingFor_ &&
                          UIComponent::Instan->IsShown(confirmingFor_);
  if (stillOnTop) return;
  // The screen it asked about has gone (the dish card opened the board, say):
  // the question no longer stands.
  confirmingFor_.clear();
  UIComponent::Instan->Close(UIType::Tips_Popup_View, true);
}

void ViewControlComponent::ConfirmBack() {
  const std::string asked = confirmingFor_;
  confirmingFor_.clear();
  // Only the view the question was raised for may be left by it.
  if (asked.empty() || viewNameStack.empty() || viewNameStack.back() != asked) return;
  currentView = asked;
  UIComponent::Instan->Close(currentView, true);
  showView = GetPopViewName();
  if (showView.empty()) return;
  if (DishInProgress(currentView) || DishInProgress(showView)) {
    LeaveDish();
    return;
  }
  UIComponent::Instan->ShowByKey(showView);
}

// The dish in progress is given up: whatever of it is still stacked (a finished
// step view under the sequencer's card, the card, the menu it came from) goes,
// and the counter shows, as when the player leaves by a step view's own button.
void ViewControlComponent::LeaveDish() {
  for (const std::string& key : UIType::StepViewList())
    if (UIComponent::Instan->IsShown(key)) UIComponent::Instan->Close(key, true);
  if (UIComponent::Instan->IsShown(UIType::StepMoveView)) UIComponent::Instan->Close(UIType::StepMoveView, true);
  OnCookFinsh();
  for (const std::string& key : {UIType::StepMoveView, UIType::MenuView})
    viewNameStack.erase(std::remove(viewNameStack.begin(), viewNameStack.end(), key), viewNameStack.end());
  UIComponent::Instan->ShowByKey(UIType::MainView);
}

}  // namespace lp
