#pragma once
// The free-food popup: the same four video-earned dish cards as the shop's
// free-food section, opened from the counter's free-food button (SetData(true))
// or from a locked free dish in the menu (SetData(false)). Closing returns to
// the view it came from.
#include <map>

#include "shell/UIBaseComponent.h"

namespace lp {

class Button;
class GameObject;
class Image;
class Text;
class FreeFoodItem;

class Tips_FreeFoodViewComponent : public UIBaseComponent {
 public:
  static constexpr int kClickSound = 18;
  static constexpr int kOpenSound = 29;
  static constexpr float kHideCurrencyDelay = 0.5f;

  GameObject* trans_Bg = nullptr;   // "FreeFoodItems"
  Button* btn_Close = nullptr;      // "Btn_Close"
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

 private:
  GameObject* currencyGroup_ = nullptr;  // "CurrencyBg_Img"
  bool closing_ = false;
  long long generation_ = 0;
};

}  // namespace lp
