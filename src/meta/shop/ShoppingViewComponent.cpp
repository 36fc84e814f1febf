/*
 * Drives the shop view from opening to closing. InitViewInfo collects the children and gives both
 * strip sections their component; OnFresh then asks for the current time, and the answer goes
 * through SetCanSign, which fills or hides the calendar, feeds the free-food cards and lays out
 * the strip. Rewards from either section come back through ReciveGoldEffect, which counts running
 * flights and blocks closing until the last one has been hidden again. Answers that arrive late
 * are dropped when the view is gone or has been shown again since.
 */
#include "meta/shop/ShoppingViewComponent.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/GoldControlComponent.h"
#include "meta/shop/Shopping_FreeFoodComponent.h"
#include "meta/shop/Shopping_SignConponent.h"
#include "platform/AndroidAdsComponent.h"
#include "player/SystemTimeHelper.h"
#include "player/UserBagcomponent.h"
#include "shell/GameConst.h"
#include "shell/ItemPool.h"
#include "shell/LanguageComponent.h"
#include "shell/Log.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

namespace {
constexpr int kNothingTodayText = 10090;     // the empty shop after today's claim
constexpr int kWeekCompleteText = 10091;    // the empty shop once all seven days are claimed
}

void ShoppingViewComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  btn_Close = ChildComponent<Button>("Btn_Close");
  currencyGroup_ = Child("CurrencyBg_Img");
  txt_Currency = ChildComponent<Text>("CurrencyBg_Img/Currency");
  scrollRect = ChildComponent<ScrollRect>("Scroll_Panel");
  trans_Content = Child("Scroll_Panel/Viewport/Content");
  emptyTips_ = gameObject()->Find("Scroll_Panel/Viewport/Empty_Tips");
  if (trans_Content) {
    if (GameObject* sign = trans_Content->Find("Sign")) {
      // A component already on the object is reused; adding one is the fallback, so running this
      // twice doesn't put two on the section.
      shopping_SignConponent = sign->GetComponent<Shopping_SignConponent>();
      if (!shopping_SignConponent) shopping_SignConponent = sign->AddComponent<Shopping_SignConponent>();
    }
    if (GameObject* free = trans_Content->Find("FreeFood")) {
      shoppingFreeFoodComponent = free->GetComponent<Shopping_FreeFoodComponent>();
      if (!shoppingFreeFoodComponent) shoppingFreeFoodComponent = free->AddComponent<Shopping_FreeFoodComponent>();
      // With the back pointer set here, the section's SetData has no need to look the view up
      // through UIComponent.
      shoppingFreeFoodComponent->shoppingViewComponent = this;
    }
  }
  if (!shopping_SignConponent || !shoppingFreeFoodComponent) Log::LogErr("商城界面缺少 Sign 或 FreeFood");
  if (shopping_SignConponent) {
    // The calendar reports through these two callbacks and holds no pointer to the shop. Its gold
    // flights start at the world origin.
    shopping_SignConponent->ReciveGoldEvent = [this](int gold) { ReciveGoldEffect(gold, {0, 0, 0}); };
    shopping_SignConponent->SignFinshEvent = [this] { OnSignFinished(); };
  }
  if (btn_Close) btn_Close->AddListener([this] { OnBtnClick(btn_Close); });
  // ReciveGoldEffect passes this same string to Invoke, so the two spellings have to stay
  // identical.
  RegisterMethod("DelayHIdleCurrencyShow", [this] { DelayHIdleCurrencyShow(); });
}

void ShoppingViewComponent::OnFresh() {
  UIBaseComponent::OnFresh();
  inRecveGold = false;
  flightsRunning_ = 0;
  closing_ = false;
  gameObject()->SetLocalScale({1, 1, 1});
  UserBagcomponent* bag = UserBagcomponent::Instan;
  if (txt_Currency && bag) txt_Currency->SetText(bag->GoldString());
  if (currencyGroup_) currencyGroup_->SetActive(false);
  // The text depends on the last claimed day: 7 gives the week-complete message, 3 gives the
  // message for a day that is already done.
  if (emptyTips_)
    if (auto* t = emptyTips_->GetComponentInChildren<Text>(true))
      t->SetText(LanguageComponent::GetMultilingual(bag && bag->UserLastSignDay() > 6 ? kWeekCompleteText
                                                                                       : kNothingTodayText));
  // Each show takes a new number, and the callbacks below carry a copy. If the view is opened a
  // second time before the first answer arrives, that answer holds 1 while showCount_ is 2, and it
  // is ignored.
  const long long show = ++showCount_;
  std::weak_ptr<GameObject> self = gameObject()->weak();
  if (bag && bag->UserLastSignDay() > 6) {
    // Every day claimed: the free-food cards still need the current time.
    SystemTimeHelper::GetTimerStamp([this, self, show](int64_t now) {
      // The expiry test has to come first, because reading showCount_ already touches this object.
      if (self.expired() || show != showCount_) return;
      currentTimer = now;
      SetCanSign(false);
    });
    return;
  }
  // Without a bag there is nothing to sign into, so the calendar is hidden at once and no time is
  // requested.
  if (!bag) {
    SetCanSign(false);
    return;
  }
  bag->JudgeUserCanSign([this, self, show](bool canSign, int64_t now) {
    if (self.expired() || show != showCount_) return;
    // Stored before SetCanSign, which hands this time to both the calendar and the free-food
    // cards.
    currentTimer = now;
    Log::LogErr(fmt::format("玩家商城是否可以签到： {}", canSign ? "True" : "False"));
    SetCanSign(canSign);
  });
}

void ShoppingViewComponent::SetCanSign(bool value) {
  canSign_ = value;
  // The strip may have been left scrolled or still gliding, so it is put back to its start and its
  // movement is stopped.
  if (trans_Content) trans_Content->SetLocalPosition({1, 1, 1});  // the start of the strip
  if (scrollRect) scrollRect->StopMovement();
  if (shopping_SignConponent) {
    // The calendar records a claim with this time, so it is set before the cards are filled and
    // can be tapped.
    shopping_SignConponent->checkTimer = currentTimer;
    // Showing needs no SetActive here, since the calendar's SetData activates its own object.
    if (value) shopping_SignConponent->SetData();
    else shopping_SignConponent->gameObject()->SetActive(false);
  }
  ShowFreeFood(GameConst::Is_OnLine_Chinese());
  // Scrolling is enabled only together with the calendar; the free-food section alone stays put.
  if (scrollRect) scrollRect->horizontal = value;
  // Comes last because the layout reads which sections are active, and that has just been decided
  // above.
  LayoutStrip();
}

void ShoppingViewComponent::ShowFreeFood(bool show) {
  if (!shoppingFreeFoodComponent) return;
  shoppingFreeFoodComponent->gameObject()->SetActive(show);
  if (show) shoppingFreeFoodComponent->SetData(currentTimer);
}

// The shown sections stand side by side from the strip's left end; the
// content is as wide as they are, so the strip scrolls only over them.
void ShoppingViewComponent::LayoutStrip() {
  if (!trans_Content) return;
  float x = kStripPadding;
  bool any = false;
  for (Component* section : {static_cast<Component*>(shopping_SignConponent),
                             static_cast<Component*>(shoppingFreeFoodComponent)}) {
    if (!section || !section->gameObject()->activeSelf()) continue;
    GameObject* o = section->gameObject();
    const float w = o->size().x;
    Vec3 p = o->localPosition();
    // x is the section's left edge, while a position refers to the pivot. With x = 10, width 200
    // and pivot 0.5 the section is placed at 110, and the next left edge becomes 10 + 200 + 10 =
    // 220.
    o->SetLocalPosition({x + w * o->pivot().x, p.y, p.z});
    x += w + kStripPadding;
    any = true;
  }
  GameObject* viewport = trans_Content->parent();
  const float viewWidth = viewport ? viewport->size().x : x;
  // The content is at least as wide as the viewport: sections ending at 640 in a 1000 wide
  // viewport give 1000. The height is left alone.
  trans_Content->SetSize({std::max(x, viewWidth), trans_Content->size().y});
  if (emptyTips_) emptyTips_->SetActive(!any);
}

// Called when the check mark of a claimed day has filled. The free-food cards are fed again with
// the time of this show, as no new time is requested.
void ShoppingViewComponent::OnSignFinished() {
  SetCanSign(false);
  if (GameConst::Is_OnLine_Chinese() && AndroidAdsComponent::Instan)
    AndroidAdsComponent::Instan->Show_Ads_Interstitial(false, kSignAdsPage);
}

void ShoppingViewComponent::OnBtnClick(Button* button) {
  SoundSystem::PlaySound(SoundId::Click);
  if (button != btn_Close || !btn_Close) return;
  if (inRecveGold || closing_) return;  // the coins land first; one close is enough
  closing_ = true;
  std::weak_ptr<GameObject> self = gameObject()->weak();
  // Closing runs in two steps, the button's effect and then the view's. The first callback uses
  // this object and so tests that it still exists; the second captures nothing and goes through
  // the UIComponent singleton.
  TweenEffect::BtnClickEffect(btn_Close->gameObject(), false, [this, self] {
    if (self.expired()) return;
    // Ends the calendar's particles and the breathing button before the view starts to shrink
    // away.
    if (shopping_SignConponent) shopping_SignConponent->OnClose();
    TweenEffect::TipsViewCloseEffect(gameObject(), nullptr, [] {
      UIComponent* ui = UIComponent::Instan;
      if (!ui) return;
      ui->Close(UIType::ShoppingView, true);
      ui->ShowByKey(UIType::MainView);
      if (GameConst::Is_OnLine_Chinese() && AndroidAdsComponent::Instan)
        AndroidAdsComponent::Instan->Show_Ads_Interstitial(false, kShopAdsPage);
    });
  });
}

void ShoppingViewComponent::ReciveGoldEffect(int goldNum, Vec3 pos) {
  inRecveGold = true;
  // Flights can overlap, so they are counted; a flag alone would let the first one to land hide
  // the counter under the second.
  ++flightsRunning_;
  if (currencyGroup_) currencyGroup_->SetActive(true);
  std::weak_ptr<GameObject> self = gameObject()->weak();
  GoldControlComponent::FlyReward(goldNum, gameObject(), pos, txt_Currency ? txt_Currency->gameObject() : nullptr,
                                  [this, self] {
                                    if (self.expired()) return;
                                    // The amount is read from the bag at landing, not added up
                                    // from goldNum, so overlapping flights can't make the label
                                    // drift from the real balance.
                                    if (txt_Currency && UserBagcomponent::Instan)
                                      txt_Currency->SetText(UserBagcomponent::Instan->GoldString());
                                    Invoke("DelayHIdleCurrencyShow", kHideCurrencyDelay);
                                  });
}

void ShoppingViewComponent::DelayHIdleCurrencyShow() {
  // With two flights the first call goes from 2 to 1 and keeps the counter visible; the second
  // reaches 0, hides it and lets the view close. The test above zero keeps the count from turning
  // negative if OnFresh has reset it in between.
  if (flightsRunning_ > 0) --flightsRunning_;
  if (flightsRunning_ > 0) return;  // another reward is still flying in
  if (currencyGroup_) currencyGroup_->SetActive(false);
  inRecveGold = false;
}

void ShoppingViewComponent::OnClose() {
  UIBaseComponent::OnClose();
  gameObject()->SetLocalScale({1, 1, 1});
}

}  // namespace lp
