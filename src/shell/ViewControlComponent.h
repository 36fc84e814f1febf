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
  static bool NeverStacked(const std::string& key);
  void OnBackKey();
  void ConfirmBack();
  std::vector<std::string> viewNameStack;
  std::string currentView, showView;
  Tips_PopupComponent* tips_PopupComponent = nullptr;
};

}  // namespace lp
