#pragma once
// The stack of open views (last on top) and the device's back key.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace lp {

class Tips_PopupComponent;

class ViewControlComponent : public Component {
 public:
  static ViewControlComponent* Instan;
  void Awake() override;
  void OnDestroy() override;
  void Update(float dt) override;

  void AddView(const std::string& key);
  void RemoveView(const std::string& key);
  std::string GetPopViewName() const;
  void OnCookFinsh();
  const std::vector<std::string>& stack() const { return viewNameStack; }

 private:
  // The back key's question: leaving a dish being cooked, or any other screen.
  static constexpr int kLeaveDishText = 10082;
  static constexpr int kLeaveViewText = 10083;

  static bool NeverStacked(const std::string& key);
  static bool DishInProgress(const std::string& key);
  bool PopupShown() const;
  void OnBackKey();
  void ConfirmBack();
  void LeaveDish();
  // Closes the back key's question once its view is no longer the one on top.
  void CloseConfirmationOfAViewGone();
  std::string confirmingFor_;  // the view the open question is about ("" when none)
  std::vector<std::string> viewNameStack;
  std::string currentView, showView;
  Tips_PopupComponent* tips_PopupComponent = nullptr;
};

}  // namespace lp
