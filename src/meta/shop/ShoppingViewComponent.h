#pragma once
// The shop "View&UIShopping_Panel&Top": a full view over the counter with a
// horizontally scrolling strip that holds the seven-day sign-in calendar
// ("Sign") and, on the Chinese line, the free-food section ("FreeFood"). The
// calendar only shows while a claim is possible today. Gold earned here flies
// to the shop's own gold counter, which shows only while coins fly.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "shell/UIBaseComponent.h"

namespace lp {

class Button;
class GameObject;
class ScrollRect;
class Text;
class Shopping_SignConponent;
class Shopping_FreeFoodComponent;

class ShoppingViewComponent : public UIBaseComponent {
 public:
  static constexpr float kHideCurrencyDelay = 0.5f;  // seconds after the coins land
  static constexpr float kStripPadding = 10;         // design px before, between and after the sections
  static inline const std::string kShopAdsPage = "shop";
  static inline const std::string kSignAdsPage = "signin";

  Button* btn_Close = nullptr;              // "Btn_Close"
  Text* txt_Currency = nullptr;             // "CurrencyBg_Img/Currency"
  ScrollRect* scrollRect = nullptr;         // "Scroll_Panel"
  GameObject* trans_Content = nullptr;      // "Scroll_Panel/Viewport/Content"
  Shopping_SignConponent* shopping_SignConponent = nullptr;          // on "Content/Sign"
  Shopping_FreeFoodComponent* shoppingFreeFoodComponent = nullptr;   // on "Content/FreeFood"
  bool inRecveGold = false;    // a gold flight into this view is running
  int64_t currentTimer = 0;    // Unix seconds of the last sign-in check

  void InitViewInfo() override;
  void OnFresh() override;
  void OnClose() override;

  // Shows the calendar (true) or hides it (false); the free-food section
  // shows on the Chinese line either way.
  void SetCanSign(bool value);
  bool CanSign() const { return canSign_; }
  void OnBtnClick(Button* button);
  // Flies goldNum coins from the world position pos to the shop's gold counter.
  void ReciveGoldEffect(int goldNum, Vec3 pos);
  void DelayHIdleCurrencyShow();

 private:
  void ShowFreeFood(bool show);
  void LayoutStrip();
  void OnSignFinished();
  GameObject* currencyGroup_ = nullptr;  // "CurrencyBg_Img"
  GameObject* emptyTips_ = nullptr;      // "Scroll_Panel/Viewport/Empty_Tips": shown when the strip is empty
  bool canSign_ = false;
  bool closing_ = false;
  int flightsRunning_ = 0;
  long long showCount_ = 0;  // a late sign-in answer of an earlier show is ignored
};

}  // namespace lp
