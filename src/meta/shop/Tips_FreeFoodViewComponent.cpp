/*
 * Fills the popup's dish cards, shows the currency group while earned gold flies to it, and leads
 * back to the view the player came from. InitViewInfo looks up the children, and each SetData then
 * starts a new showing. A card's reward callback reaches ReciveGoldEffect, whose flight ends in a
 * delayed DelayHIdleCurrencyShow. The callbacks that run later capture a raw this, so they first
 * test a weak reference to the game object and return when it has expired.
 */
#include "meta/shop/Tips_FreeFoodViewComponent.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/GoldControlComponent.h"
#include "meta/shop/FreeFoodItem.h"
#include "meta/shop/Shopping_FreeFoodComponent.h"
#include "player/SystemTimeHelper.h"
#include "player/UserBagcomponent.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/TweenEffect.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

void Tips_FreeFoodViewComponent::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  trans_Bg = Child("FreeFoodItems");
  btn_Close = ChildComponent<Button>("FreeFoodItems/Btn_Close");
  img_Mask = gameObject()->GetComponent<Image>();
  if (img_Mask) color_MaskInit = img_Mask->color;
  currencyGroup_ = Child("CurrencyBg_Img");
  txt_Currency = ChildComponent<Text>("CurrencyBg_Img/Currency");
  freeFoodItemdic = FindFreeFoodCards(trans_Bg ? trans_Bg->Find("Info") : nullptr);
  if (btn_Close) btn_Close->AddListener([this] { OnBtnClick(btn_Close); });
  // ReciveGoldEffect starts this through Invoke with the same string, so the two spellings must
  // stay alike.
  RegisterMethod("DelayHIdleCurrencyShow", [this] { DelayHIdleCurrencyShow(); });
}

FreeFoodItem* Tips_FreeFoodViewComponent::Item(int foodId) const {
  auto it = freeFoodItemdic.find(foodId);
  return it == freeFoodItemdic.end() ? nullptr : it->second;
}

void Tips_FreeFoodViewComponent::SetData(bool isMainEnter) {
  mainEnter = isMainEnter;
  closing_ = false;
  flightsRunning_ = 0;
  if (currencyGroup_) currencyGroup_->SetActive(false);
  // Numbers the showing, so that a late time answer is dropped: when the request of showing 1 is
  // answered during showing 2, show is 1, showCount_ is 2, and the cards are left alone.
  const long long show = ++showCount_;
  std::weak_ptr<GameObject> self = gameObject()->weak();
  SystemTimeHelper::GetTimerStamp([this, self, show](int64_t now) {
    if (self.expired() || show != showCount_) return;
    UserBagcomponent* bag = UserBagcomponent::Instan;
    if (!bag) return;
    // A record whose dish has no card here is skipped, because Item gives nullptr for it.
    for (auto& [id, record] : bag->UserFreeFoodInfoDic())
      if (FreeFoodItem* card = Item(id)) card->SetData(id, now, [this](int gold) { ReciveGoldEffect(gold); });
  });
  // The mask faded out with the last close: back to the backdrop's own colour.
  if (img_Mask) img_Mask->color = color_MaskInit;
  SoundSystem::PlaySound(SoundId::Open);
  TweenEffect::TipsViewEffect(trans_Bg, nullptr);
}

void Tips_FreeFoodViewComponent::ReciveGoldEffect(int goldNum) {
  UserBagcomponent* bag = UserBagcomponent::Instan;
  if (bag && txt_Currency) txt_Currency->SetText(bag->GoldString());
  if (currencyGroup_) currencyGroup_->SetActive(true);
  ++flightsRunning_;
  std::weak_ptr<GameObject> self = gameObject()->weak();
  // The group is known only when FlyReward returns, yet the completion callback needs it, so both
  // share this slot. Comparing it with flyingGroup_ keeps an older flight's end from clearing the
  // pointer to a newer one.
  auto group = std::make_shared<GameObject*>(nullptr);
  // The bag is credited as the flight starts, before the coins move.
  *group = GoldControlComponent::FlyReward(
      goldNum, gameObject(), {0, 0, 0}, txt_Currency ? txt_Currency->gameObject() : nullptr, [this, self, group] {
        if (self.expired()) return;
        if (flyingGroup_ && flyingGroup_ == *group) flyingGroup_ = nullptr;
        if (txt_Currency && UserBagcomponent::Instan) txt_Currency->SetText(UserBagcomponent::Instan->GoldString());
        Invoke("DelayHIdleCurrencyShow", kHideCurrencyDelay);
      });
  if (*group) flyingGroup_ = *group;
}

void Tips_FreeFoodViewComponent::DelayHIdleCurrencyShow() {
  // Two overlapping rewards make the count 2: the first hide lowers it to 1 and returns, the
  // second reaches 0 and hides the group. The test keeps it from going negative, as OnClose and
  // SetData set it back to 0.
  if (flightsRunning_ > 0) --flightsRunning_;
  if (flightsRunning_ > 0) return;
  if (currencyGroup_) currencyGroup_->SetActive(false);
}

void Tips_FreeFoodViewComponent::OnBtnClick(Button* button) {
  SoundSystem::PlaySound(SoundId::Click);
  if (button != btn_Close || !btn_Close || closing_) return;
  closing_ = true;
  std::weak_ptr<GameObject> self = gameObject()->weak();
  TweenEffect::BtnClickEffect(btn_Close->gameObject(), false, [this, self] {
    if (self.expired()) return;
    TweenEffect::TipsViewCloseEffect(trans_Bg, img_Mask, [this, self] {
      if (self.expired()) return;
      UIComponent* ui = UIComponent::Instan;
      if (!ui) return;
      // Copied before Close, so the choice of the next view does not read the popup's members
      // afterwards.
      const bool toCounter = mainEnter;
      ui->Close(UIType::UITips_FreeFoodView, true);
      if (toCounter) {
        ui->ShowByKey(UIType::MainView);
        return;
      }
      ui->ShowByKey(UIType::MenuView);  // the menu refills its spread as it shows
    });
  });
}

void Tips_FreeFoodViewComponent::OnClose() {
  // Coins still flying belong to this popup: the gold is already in the bag,
  // so the group simply goes back to the pool.
  if (flyingGroup_ && ItemPool::IsLent(flyingGroup_)) ItemPool::InputPool(flyingGroup_);
  flyingGroup_ = nullptr;
  flightsRunning_ = 0;
  if (currencyGroup_) currencyGroup_->SetActive(false);
  UIBaseComponent::OnClose();
}

}  // namespace lp
