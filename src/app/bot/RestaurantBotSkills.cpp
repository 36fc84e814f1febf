// The bot at the counter, in the menu, on the home page and over the dish
// card: serve plated dishes, open the menu for a waiting customer's order or
// to unlock the next dish, pick the dish, enter from the home page.
#include <algorithm>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/bot/BotSkills.h"
#include "cooking/StepViewProtocol.h"
#include "cooking/toolkit/DropFoodItem.h"
#include "data/FoodData.h"
#include "data/IdList.h"
#include "data/ReadExcelHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/rewards/Tips_TurntableComponent.h"
#include "meta/shop/FreeFoodItem.h"
#include "player/SystemTimeHelper.h"
#include "player/UserBagcomponent.h"
#include "restaurant/MainViewComponnent.h"
#include "restaurant/MenuFoodItem.h"
#include "restaurant/MenuViewComponent.h"
#include "restaurant/PersonClient.h"
#include "restaurant/PersonClientControl.h"
#include "shell/GameConst.h"
#include "shell/UIComponent.h"

namespace lp::app {
namespace {

// The bot's memory of the menu: the dish it is after (a customer's order, or
// the next dish to unlock; 0: none), and whether it tapped that dish locked
// (once it is unlocked the bot leaves the book).
int WantedDish(const Autoplay& bot) { return static_cast<int>(bot.Recall("wanted dish", 0)); }
void SetWantedDish(Autoplay& bot, int dish) { bot.Remember("wanted dish", static_cast<float>(dish)); }
bool Unlocking(const Autoplay& bot) { return bot.Recall("unlocking the wanted dish", 0) != 0; }
void SetUnlocking(Autoplay& bot, bool on) { bot.Remember("unlocking the wanted dish", on ? 1 : 0); }

// True when the bot can play every cooking kind of the dish.
bool Playable(const FoodData& dish) {
  for (int32_t kind : ParseIdList(dish.Step))
    if (!UIComponent::IsRegistered(StepViewProtocol::ViewKeyOfKind(kind))) return false;
  return true;
}

// True for a dish the Chinese line gives for videos: its menu slot opens the
// free-food popup instead of selling it for gold.
bool EarnedByVideo(int dishId) {
  auto* bag = UserBagcomponent::Instan;
  if (!bag || !GameConst::Is_OnLine_Chinese()) return false;
  const auto& ids = bag->FreeFoodIds();
  return std::find(ids.begin(), ids.end(), dishId) != ids.end();
}

bool IsUnlocked(int dishId) {
  auto* bag = UserBagcomponent::Instan;
  if (!bag) return false;
  const auto& unlocked = bag->UserUnlockFoodIds();
  return std::find(unlocked.begin(), unlocked.end(), dishId) != unlocked.end();
}

// An unlocked dish whose every station the bot can play.
bool CanCook(const FoodData& dish) { return IsUnlocked(dish.Id) && Playable(dish); }

// A locked dish the player has the gold for (unlocking is progress even before
// the bot can cook it).
bool CanBuy(const FoodData& dish) {
  return !IsUnlocked(dish.Id) && !EarnedByVideo(dish.Id) && UserBagcomponent::Instan->Gold() >= dish.Price;
}

// The next dish to buy in menu order and its price, or 0 (unlocking is
// progress even before the bot can cook it).
int NextLockedDish(int& price) {
  auto* tables = ReadExcelHelper::Instacne;
  auto* bag = UserBagcomponent::Instan;
  if (!tables || !bag) return 0;
  for (int id : tables->AllFoodId()) {
    const auto& unlocked = bag->UserUnlockFoodIds();
    if (std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end() || EarnedByVideo(id)) continue;
    price = tables->GetFoodDataPriceByFoodDataId(id);
    return id;
  }
  return 0;
}

// When the bot last tried each reward button, in seconds of play: a popup that
// can do nothing (no video, a cool-down) is not opened again at once.

bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

bool FreeFoodOffersSomething() {
  auto* bag = UserBagcomponent::Instan;
  if (!bag) return false;
  const int64_t now = SystemTimeHelper::DeviceNow();
  for (const auto& [id, info] : bag->UserFreeFoodInfoDic()) {
    if (info.CanRecive()) return true;
    if (!info.HadRecive && info.Count < info.LimitCount && FreeFoodItem::VideoWaitOver(info.LastReciveTimer, now))
      return true;
  }
  return false;
}

// Whether the reward behind a counter button has something to give right now.
bool RewardReady(const std::string& button, GameObject& view) {
  auto* bag = UserBagcomponent::Instan;
  if (!bag) return false;
  if (button == "Right/SignTips_Btn" || button == "Right/Btn_Video") return true;
  if (button == "Right/Btn_SavingPot") return Shown(view.Find("Right/Btn_SavingPot/Red_Point"));
  if (button == "Left/Turntable_Btn")
    return Tips_TurntableComponent::Rested(bag->UserLastTurntableTimer(), SystemTimeHelper::DeviceNow());
  if (button == "Right/Btn_FreeFood") return FreeFoodOffersSomething();
  if (button == "Left/Share_Btn") return bag->UserCanShare();
  return false;
}

constexpr float kRewardRetrySeconds = 20;  // seconds of play between two tries of one reward

// The counter's reward buttons, tried whenever their reward is ready, each at
// most once every kRewardRetrySeconds (sharing only once).
bool OpenReward(Autoplay& bot, GameObject& view) {
  auto* main = view.GetComponent<MainViewComponnent>();
  if (!main || !main->canClick || main->GuideBlocksButtons()) return false;  // a tap would do nothing
  static const char* const kButtons[] = {"Right/SignTips_Btn", "Right/Btn_SavingPot", "Left/Turntable_Btn",
                                         "Right/Btn_FreeFood", "Right/Btn_Video",     "Left/Share_Btn"};
  for (const char* path : kButtons) {
    GameObject* button = view.Find(path);
    if (!Shown(button) || !bot.Touchable(button) || !RewardReady(path, view)) continue;
    const std::string tried = std::string("counter tried ") + path;
    if (bot.playTime() - bot.Recall(tried, -1e9f) < kRewardRetrySeconds) continue;
    if (std::string(path) == "Left/Share_Btn" && bot.Recall("shared once", 0) != 0) continue;
    bot.Remember(tried, bot.playTime());
    if (std::string(path) == "Left/Share_Btn") bot.Remember("shared once", 1);
    return bot.TapObject(button);
  }
  return false;
}

// The counter: serve a plated dish to the customer who wants it, else open the
// menu from a waiting customer's bubble, else go and unlock the next dish.
bool CounterSkill(Autoplay& bot, GameObject& view) {
  auto* main = view.GetComponent<MainViewComponnent>();
  if (!main || !main->PersonClientControl) return false;
  std::vector<PersonClient*> waiting;
  for (PersonClient* c : main->PersonClientControl->currentShowPersonlist)
    if (c && c->wait && !c->isEatting && !c->level && c->CurrentFoodData) waiting.push_back(c);
  bool plated[3] = {false, false, false};
  for (int slot = 0; slot < 3; ++slot) {
    DropFoodItem* plate = main->Plate(slot);
    if (!plate || plate->IsNull()) continue;
    plated[slot] = true;
    for (PersonClient* c : waiting) {
      if (c->CurrentFoodData->Id != plate->currentFoodData.Id || !c->HitAreaOn()) continue;
      auto from = Autoplay::CenterOf(plate->gameObject());
      auto to = Autoplay::CenterOf(c->CollisionArea());
      if (!from || !to) continue;
      bot.Drag(*from, *to, 0.6f);
      return true;
    }
  }
  if (OpenReward(bot, view)) return true;
  // The menu takes no click at all while every plate is full.
  bool bagFull = plated[0] && plated[1] && plated[2];
  for (PersonClient* c : waiting) {
    bool onPlate = false;
    for (int slot = 0; slot < 3; ++slot) {
      DropFoodItem* plate = main->Plate(slot);
      if (plated[slot] && plate->currentFoodData.Id == c->CurrentFoodData->Id) onPlate = true;
    }
    // A customer who orders the next dish to unlock is asking the player to
    // buy it: the bubble opens the book on that dish.
    const bool worthTheBubble = CanCook(*c->CurrentFoodData) || CanBuy(*c->CurrentFoodData);
    if (onPlate || bagFull || !worthTheBubble || !c->Bubble() || !bot.Touchable(c->Bubble())) continue;
    SetWantedDish(bot, c->CurrentFoodData->Id);
    return bot.TapObject(c->Bubble());
  }
  int price = 0;
  int next = NextLockedDish(price);
  // Here no waiting customer's bubble leads anywhere: go and buy the next dish.
  if (next && price > 0 && UserBagcomponent::Instan->Gold() >= price && !bagFull) {
    GameObject* menu = view.Find("Left/Menu_Btn");
    if (menu && bot.Touchable(menu)) {
      SetWantedDish(bot, next);
      return bot.TapObject(menu);
    }
  }
  bot.Wait(0.5f);
  return true;
}

// The menu: press the wanted dish (unlocking it when it is locked), turning
// pages to find it; close the book when there is nothing to do.
bool MenuSkill(Autoplay& bot, GameObject& view) {
  auto* menu = view.GetComponent<MenuViewComponent>();
  if (!menu) return false;
  std::vector<MenuFoodItem*> items;
  view.GetComponentsInChildren<MenuFoodItem>(items);
  int position = -1;
  const auto& all = menu->foodDatas();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i] && all[i]->Id == WantedDish(bot)) position = static_cast<int>(i);
  if (Unlocking(bot)) {
    SetUnlocking(bot, false);
    for (MenuFoodItem* item : items)
      if (item->currentFoodData() && item->currentFoodData()->Id == WantedDish(bot) && !item->Lock()) SetWantedDish(bot, 0);
  }
  for (MenuFoodItem* item : items) {
    const FoodData* dish = item->currentFoodData();
    if (!dish || dish->Id != WantedDish(bot) || !bot.Touchable(item->gameObject())) continue;
    bool affordable = !item->Lock() || (UserBagcomponent::Instan->Gold() >= dish->Price && !EarnedByVideo(dish->Id));
    // Only dishes whose every station the bot can play are cooked.
    if (!affordable || (!item->Lock() && !Playable(*dish))) break;
    SetWantedDish(bot, item->Lock() ? dish->Id : 0);  // after an unlock the book is closed
    if (item->Lock()) SetUnlocking(bot, true);
    return bot.TapObject(item->gameObject());
  }
  if (position >= 0 && WantedDish(bot)) {
    int spread = position / MenuViewComponent::kDishesPerSpread;
    int shown = menu->pageIndex();
    Button* arrow = spread > shown ? menu->btnRight() : (spread < shown ? menu->btnLeft() : nullptr);
    if (arrow && bot.Touchable(arrow->gameObject())) return bot.TapObject(arrow->gameObject());
  }
  SetWantedDish(bot, 0);
  GameObject* close = view.FindDeep("Btn_Close");
  if (close && bot.Touchable(close)) return bot.TapObject(close);
  bot.Wait(0.3f);
  return true;
}

// The home page: press enter.
bool HomeSkill(Autoplay& bot, GameObject& view) {
  return bot.TapObject(view.Find("AnimationBg/Btn_Enter"));
}

}  // namespace

void RegisterRestaurantBotSkills() {
  Autoplay::RegisterSkill("UIHome_Panel", HomeSkill);
  Autoplay::RegisterSkill("UIMain_Panel", CounterSkill);
  Autoplay::RegisterSkill("UIMenu_Panel", MenuSkill);
  Autoplay::RegisterSkill("UIStepMove_Panel", [](Autoplay& bot, GameObject&) {
    bot.Wait(0.3f);  // the dish card and the icon row play by themselves
    return true;
  });
}

}  // namespace lp::app
