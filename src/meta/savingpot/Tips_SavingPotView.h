#pragma once
// The saving pot popup ("Tips&UITips_SavingPot_Panel&Top"). The pot collects
// a copy of every customer payment up to its level's limit (10, 30, 100);
// what does not fit is kept as overflow. A full pot is emptied with a plain
// button on level 1 and by a rewarded video ("freeCoin") on levels 2 and 3;
// each emptying pays the next level's limit (30, 100, 1000), raises the level
// and pours the overflow into the new pot. After level 3 the pot is gone and
// the popup closes itself.
//
// Children (from the view root): "Bg" with "Pergess" ("Progess_Full" fill,
// "txt_Progess"), "Img_Full", "SavingPot_Level/Img_Level1..3", "Btn_Close",
// "Btn_Receive", "Btn_Receive_Video", "Btn_Tips"; the gold display
// "CurrencyBg_Img/Currency" (shown only while coins fly).
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "shell/UIBaseComponent.h"

namespace lp {

class Button;
class Image;
class Text;

class Tips_SavingPotView : public UIBaseComponent {
 public:
  static constexpr int kNotFullText = 10071;     // err_SavingPotGoldNotEnough
  static constexpr int kNoVideoText = 10000;     // err_AdsIsNull
  static constexpr int kVideoClosedText = 10072;  // err_AdsCloseCanNotReciveGold
  // The new balance stays on the gold display this long after the coins land, seconds.
  static constexpr float kBalanceHoldSeconds = 0.6f;
  static constexpr float kGlowTurnSeconds = 14;  // one turn of the full mark's rays

  GameObject *trans_Bg = nullptr, *trans_Pregess = nullptr, *trans_Full = nullptr;
  GameObject* trans_SvaingPotLevel = nullptr;
  GameObject *trans_Level1 = nullptr, *trans_Level2 = nullptr, *trans_Level3 = nullptr;
  Image* img_Progess_Full = nullptr;
  Image* img_Mask = nullptr;
  Text* txt_Progess = nullptr;
  Text* txt_Currency = nullptr;
  Text* txt_Reward = nullptr;  // "Bg/Reward/txt_Reward": what the next emptying pays
  Text* txt_Level = nullptr;   // "Bg/Level/txt_Level": "Lv.1".."Lv.3"
  Button *btn_Close = nullptr, *btn_Receive = nullptr, *btn_Receive_Video = nullptr, *btn_ExplainTips = nullptr;
  Color color_MaskInit;
  bool canClick = false;

  void InitViewInfo() override;
  void OnFresh() override;

  int SavingPotLevel() const;
  void SetSavingPotLevel(int level);  // shows the controls of the level
  bool IsFull() const;
  void SetIsFull(bool full);          // shows or hides "Img_Full"

  void OnFreshView();
  void OnBtnClick(Button* sender);
  void ReciveGold();
  void OnAdsReceiveGold();
  void OnGoldEffect(int goldNum, std::function<void()> complete);

  // The payout of emptying a pot of `level`: the limit of the level after it.
  static int PayoutOfLevel(int level);

 private:
  void FindChildren();
  void CloseToCounter();
  void ShowMessage(int code);
  void OnReceiveClick();
  void OnVideoReceiveClick();
  TweenPtr tween_FullGlow;  // the rays of "Img_Full" turn slowly while shown
};

}  // namespace lp
