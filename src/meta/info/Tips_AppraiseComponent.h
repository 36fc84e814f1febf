#pragma once
// The rating popup: one-to-four stars closes, five stars opens the store page
// (Google line) or the host's own rating (Chinese line) and marks the game rated.
#include "shell/UIBaseComponent.h"

namespace lp {

class Button;

class Tips_AppraiseComponent : public UIBaseComponent {
 public:
  void InitViewInfo() override;
  void OnFresh() override;
  void OnClose() override;
  void OnBtnClick(Button* btn);
  void CloseView();

  bool CanClick() const { return canClick; }
  // Five stars on the Chinese line: the host's own rating is open.
  bool WaitingForHost() const { return waitingForHost_; }

 private:
  void OnFiveStars();
  void MarkAppraised();
  GameObject* trans_Mask = nullptr;
  GameObject* trans_Bg = nullptr;
  Button* btn_OneToFour = nullptr;
  Button* btn_Five = nullptr;
  Button* btn_Close = nullptr;
  bool canClick = false;
  UIBaseComponent* mainViewComponnent = nullptr;
  bool waitingForHost_ = false;
};

}  // namespace lp
