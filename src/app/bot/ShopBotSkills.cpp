// The bot in the shop and the free-food popup: claim today's sign-in day,
// watch a free-food video where a card offers one (each card once per visit,
// so a missing video cannot keep it there), claim a card that is ready, then
// close.
#include <map>
#include <set>
#include <string>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "meta/shop/FreeFoodItem.h"
#include "meta/shop/ShoppingViewComponent.h"
#include "meta/shop/Shopping_FreeFoodComponent.h"
#include "meta/shop/Shopping_SignConponent.h"
#include "meta/shop/SignItem.h"
#include "meta/shop/Tips_FreeFoodViewComponent.h"

namespace lp::app {
namespace {

// What the bot did during the current visit of a view. A message popup over
// the view (no video, say) hides it for a moment; a gap of more than five
// seconds without seeing the view starts a new visit.
struct Visit {
  unsigned bot = 0;  // the bot's serial: a new bot starts a new visit
  float lastSeen = -10;
  std::set<int> videosTried;
  int swipes = 0;
  float busySince = -1;  // a card has been waiting for the host since then
};

// A host that never answers must not keep the bot in the view.
bool WaitedTooLong(Autoplay& bot, Visit& visit) {
  if (visit.busySince < 0) visit.busySince = bot.playTime();
  return bot.playTime() - visit.busySince > 15;
}

Visit& CurrentVisit(Autoplay& bot, const std::string& view) {
  static std::map<std::string, Visit> visits;
  Visit& v = visits[view];
  if (v.bot != bot.serial() || bot.playTime() - v.lastSeen > 5.0f) {
    v = Visit{};
    v.bot = bot.serial();
  }
  v.lastSeen = bot.playTime();
  return v;
}

bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

enum class CardAction { None, Busy, Acted, OutOfView };

// Taps the first card that offers a claim, or a video not yet tried this visit.
CardAction UseCards(Autoplay& bot, const std::map<int, FreeFoodItem*>& cards, Visit& visit) {
  bool outOfView = false;
  for (auto& [id, card] : cards) {
    if (!card || !Shown(card->gameObject())) continue;
    if (card->showAds) return CardAction::Busy;
    visit.busySince = -1;
    GameObject* target = nullptr;
    if (card->state == FreeItemState::CanRecive) target = card->btn_CanRecive ? card->btn_CanRecive->gameObject() : nullptr;
    else if (card->state == FreeItemState::CanPlayerVideo && !visit.videosTried.count(id))
      target = card->btn_Video ? card->btn_Video->gameObject() : nullptr;
    if (!Shown(target)) continue;
    if (!bot.Touchable(target)) {
      outOfView = true;
      continue;
    }
    if (card->state == FreeItemState::CanPlayerVideo) visit.videosTried.insert(id);
    bot.TapObject(target);
    bot.Wait(0.5f);
    return CardAction::Acted;
  }
  return outOfView ? CardAction::OutOfView : CardAction::None;
}

bool ShopSkill(Autoplay& bot, GameObject& view) {
  auto* shop = view.GetComponent<ShoppingViewComponent>();
  if (!shop) return false;
  Visit& visit = CurrentVisit(bot, "UIShopping_Panel");
  if (Shopping_SignConponent* sign = shop->shopping_SignConponent; sign && Shown(sign->gameObject())) {
    for (auto& [day, item] : sign->signItemDic) {
      if (item->Claiming()) {
        bot.Wait(0.3f);
        return true;
      }
      if (item->ItemType() != SignType::Achieve || !item->btn_Sign) continue;
      GameObject* button = item->btn_Sign->gameObject();
      if (bot.Touchable(button)) {
        bot.TapObject(button);
        bot.Wait(0.5f);
        return true;
      }
    }
  }
  if (Shopping_FreeFoodComponent* free = shop->shoppingFreeFoodComponent; free && Shown(free->gameObject())) {
    switch (UseCards(bot, free->freeFoodItemdic, visit)) {
      case CardAction::Busy:
        if (WaitedTooLong(bot, visit)) break;
        bot.Wait(0.3f);
        return true;
      case CardAction::Acted:
        return true;
      case CardAction::OutOfView:
        if (visit.swipes < 3 && shop->scrollRect) {
          ++visit.swipes;
          if (auto c = Autoplay::CenterOf(shop->scrollRect->gameObject())) {
            bot.Swipe({c->x + 400, c->y}, {c->x - 400, c->y}, 0.3f);
            bot.Wait(0.6f);
            return true;
          }
        }
        break;
      case CardAction::None:
        break;
    }
  }
  if (shop->inRecveGold) {
    bot.Wait(0.3f);  // the shop does not close while coins fly in
    return true;
  }
  return shop->btn_Close && bot.TapObject(shop->btn_Close->gameObject());
}

bool FreeFoodSkill(Autoplay& bot, GameObject& view) {
  auto* popup = view.GetComponent<Tips_FreeFoodViewComponent>();
  if (!popup) return false;
  Visit& visit = CurrentVisit(bot, "UITips_FreeFood_Panel");
  switch (UseCards(bot, popup->freeFoodItemdic, visit)) {
    case CardAction::Busy:
      if (WaitedTooLong(bot, visit)) break;
      bot.Wait(0.3f);
      return true;
    case CardAction::Acted:
      return true;
    default:
      break;
  }
  return popup->btn_Close && bot.TapObject(popup->btn_Close->gameObject());
}

}  // namespace

void RegisterShopBotSkills() {
  Autoplay::RegisterSkill("UIShopping_Panel", ShopSkill);
  Autoplay::RegisterSkill("UITips_FreeFood_Panel", FreeFoodSkill);
}

}  // namespace lp::app
