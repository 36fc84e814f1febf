#pragma once
// The title screen "View&UIHome_Panel&Home": the stall at dusk (an animated
// rig), the logo of the line and language, the big enter button, and on the
// left the mini-game, more-games and for-parents buttons. The first view after
// start-up and the bottom of the view stack (the back key here quits).
//
// Show: music 34, the icon-ad frame taken from "Right/Img_Person", the buttons
// of the line, the rigs restarted; the overlay closes after 4.5 s and OnEnter
// runs after 4.6 s (the opening interstitial on the first entry only, then the
// icon ad). Enter plays the button's "open" animation and, when it ends, opens
// the counter and closes this view keeping it on the stack.
#include "shell/UIBaseComponent.h"

namespace lp {

class Button;
class SkeletonAnimation;

class HomePageViewComponent : public UIBaseComponent {
 public:
  static constexpr int kHomeMusic = 34;
  static constexpr int kComingSoonText = 10026;
  static constexpr float kLoadingSeconds = 4.5f;
  static constexpr float kEnterSeconds = 4.6f;
  static constexpr float kRedPointSeconds = 15;

  void InitViewInfo() override;
  void OnFresh() override;
  void Update(float dt) override;
  void OnEnter();

  // Chinese shows "Btn_MoreGame_CN", English "Btn_MoreGame_EN"; the red dot in use follows.
  void SetIsChinese(bool chinese);

  bool firstEnter = true;
  GameObject* currentShowRedPoint = nullptr;
  float redPointTimer = 0;
  int ads_IconWidth = 0, ads_IconHight = 0, ads_Icon_X = 0, ads_Icon_Y = 0;

 private:
  void BindButton(GameObject* button, void (HomePageViewComponent::*action)(GameObject*));
  void OnMiniGame(GameObject* button);
  void OnMoreGame(GameObject* button);
  void OnForParent(GameObject* button);
  void OnEnterClick(GameObject* button);
  void OnEnterOpened();
  void ComputeIconFrame();
  void RestartRigs();
  static void Restart(SkeletonAnimation* rig, const char* animation);

  GameObject* animationBg = nullptr;
  GameObject* logo = nullptr;
  GameObject* logoChina = nullptr;
  GameObject* btnEnter = nullptr;
  GameObject* btnMiniGame = nullptr;
  GameObject* btnMoreGameCN = nullptr;
  GameObject* btnMoreGameEN = nullptr;
  GameObject* btnForParent = nullptr;
  GameObject* txtUnloadGameTips = nullptr;
  GameObject* imgPerson = nullptr;
  SkeletonAnimation* bgRig = nullptr;
  SkeletonAnimation* logoRig = nullptr;
  SkeletonAnimation* logoChinaRig = nullptr;
  SkeletonAnimation* enterRig = nullptr;
  bool entering_ = false;  // the "open" animation runs; further taps wait for it
  unsigned showSerial_ = 0;  // grows with every show; a late OnEnter of an older show is dropped
};

}  // namespace lp
