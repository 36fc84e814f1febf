#pragma once
// The free-food popup "Tips&UITips_FreeFood_Panel&Top": the same four
// video-earned dish cards as the shop's free-food section. The counter's
// free-food button opens it with SetData(true), a locked free dish in the
// menu with SetData(false); closing returns to the counter, or to the menu
// with its page refreshed so that a dish earned here shows unlocked.
#include <cstdint>
#include <map>

#include "engine/core/Math.h"
#include "shell/UIBaseComponent.h"

namespace lp {

class Button;
class GameObject;
class Image;
class Text;
class FreeFoodItem;

class Tips_FreeFoodViewComponent : public UIBaseComponent {
 public:
  static constexpr float kHideCurrencyDelay = 0.5f;

  GameObject* trans_Bg = nullptr;   // "FreeFoodItems"
  Button* btn_Close = nullptr;      // "FreeFoodItems/Btn_Close"
  Image* img_Mask = nullptr;        // the root image
  Text* txt_Currency = nullptr;     // "CurrencyBg_Img/Currency"
  std::map<int, FreeFoodItem*> freeFoodItemdic;  // dish id -> card
  bool mainEnter = false;           // opened from the counter view

  void InitViewInfo() override;
  void OnClose() override;

  // Call right after showing the popup.
  void SetData(bool isMainEnter);
  void OnBtnClick(Button* button);
  void ReciveGoldEffect(int goldNum);
  void DelayHIdleCurrencyShow();
  FreeFoodItem* Item(int foodId) const;

 private:
  GameObject* currencyGroup_ = nullptr;  // "CurrencyBg_Img"
  GameObject* flyingGroup_ = nullptr;    // the gold group in flight, given back if the popup closes first
  Color color_MaskInit;
  bool closing_ = false;
  int flightsRunning_ = 0;
  long long showCount_ = 0;
};

}  // namespace lp
