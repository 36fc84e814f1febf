/*
 * Fills the seven day cards, marks the claimable one and grants its reward. SetData passes each
 * card its gold and day, and the card works out its own state from the bag's last claimed day. A
 * tapped card calls back into OnSignComplete, which records the day and then pays gold or unlocks
 * the dish; once its check mark has filled, SignFinshEvent is passed on to the shop. The owner
 * sets checkTimer and both callbacks before a claim can happen.
 */
#include "meta/shop/Shopping_SignConponent.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "meta/shop/SignItem.h"
#include "player/UserBagcomponent.h"
#include "shell/GameConst.h"
#include "shell/Log.h"

namespace lp {

void Shopping_SignConponent::Awake() { FindChildren(); }

void Shopping_SignConponent::FindChildren() {
  if (found_) return;
  found_ = true;
  GameObject* o = gameObject();
  img_Title_CN = o->Find("Img_SignTitleBg/Img_Title_CN");
  img_Title_EN = o->Find("Img_SignTitleBg/Img_Title_EN");
  effect_SelectTips = o->Find("effect_caipin1");
  effect_DaySevenTips = o->Find("effect_caipin");
  for (int day : itemKeys) {
    GameObject* card = o->Find(std::to_string(day));
    if (!card) {
      Log::LogErr(fmt::format("签到界面缺少第{}天的格子", day));
      continue;
    }
    auto* item = card->GetComponent<SignItem>();
    if (!item) item = card->AddComponent<SignItem>();
    item->SignEvent = [this](SignItem& it) { OnSignComplete(it); };
    // Looked up at the time of the call, so the owner may set or replace its callback after the
    // cards were found.
    item->SignFinshEvent = [this](SignItem&) {
      if (SignFinshEvent) SignFinshEvent();
    };
    signItemDic[day] = item;
  }
}

SignItem* Shopping_SignConponent::Item(int day) const {
  auto it = signItemDic.find(day);
  return it == signItemDic.end() ? nullptr : it->second;
}

void Shopping_SignConponent::SetData() {
  FindChildren();
  gameObject()->SetActive(true);
  // Gold grows by one step per day: day 1 gets 15, day 4 gets 15 + 3 * 10 = 45. The step is added
  // even when a card is missing, so the amounts stay tied to the day. Day 7 is handed 75, but
  // OnSignComplete doesn't pay it.
  int gold = kFirstDayGold;
  bool found = false;
  for (int day : itemKeys) {
    if (SignItem* item = Item(day)) {
      item->SetData(gold, day);
      if (item->ItemType() == SignType::Achieve) {
        // Cards and effect are both found under this object, so the card's local position can be
        // used for the effect directly.
        pos_Effect_SelectTips = item->gameObject()->localPosition();
        found = true;
      }
    }
    gold += kGoldStep;
  }
  const int last = UserBagcomponent::Instan ? UserBagcomponent::Instan->UserLastSignDay() : 0;
  if (effect_SelectTips) {
    if (found) {
      Vec3 p = pos_Effect_SelectTips;
      // Keep the prefab's depth: behind the cards, a halo round the day to claim
      // rather than a glow over its number.
      p.z = effect_SelectTips->localPosition().z;
      effect_SelectTips->SetLocalPosition(p);
    }
    effect_SelectTips->SetActive(true);
    // Up to a last day of 5 the claimable day is 1 to 6 and gets the halo. After day 6 the
    // claimable one is day 7, which has its own effect.
    if (last <= 5) PlayEffect(effect_SelectTips);
    else StopEffect(effect_SelectTips);
  }
  if (effect_DaySevenTips) {
    effect_DaySevenTips->SetActive(true);
    PlayEffect(effect_DaySevenTips);
  }
  if (img_Title_CN) img_Title_CN->SetActive(GameConst::IsChinese());
  if (img_Title_EN) img_Title_EN->SetActive(!GameConst::IsChinese());
  timer = 0;
}

void Shopping_SignConponent::Update(float dt) {
  // While the effect is hidden the timer stands still, so nothing is replayed out of sight.
  if (!effect_DaySevenTips || !effect_DaySevenTips->activeInHierarchy()) return;
  timer += dt;
  if (timer >= kDaySevenReplaySeconds) {
    PlayEffect(effect_DaySevenTips);
    timer = 0;
  }
}

void Shopping_SignConponent::OnSignComplete(SignItem& item) {
  // The claim is in the bag before anything is paid: an answer of an earlier
  // check that refills the calendar meanwhile finds the day claimed.
  if (UserBagcomponent::Instan) UserBagcomponent::Instan->UserSign(item.Day, std::to_string(checkTimer));
  // Days before the last pay gold and end here; what follows is the dish of the last day.
  if (item.Day < SignItem::kLastDay) {
    if (item.ReceiveGoldNum > 0 && ReciveGoldEvent) ReciveGoldEvent(item.ReceiveGoldNum);
    return;
  }
  if (!item.HasUnlockFood) {
    Log::LogErr("签到第七天的解锁菜品为空");
    return;
  }
  UserBagcomponent* bag = UserBagcomponent::Instan;
  if (!bag) return;
  // A dish the player already owns is replaced by its price in gold, so one claim gives either the
  // dish or the gold, not both.
  if (!bag->UserIsUnLockFoodId(item.UnlockFoodData.Id)) {
    bag->AddUserUnLockFoodId(item.UnlockFoodData.Id);
  } else if (item.UnlockFoodData.Price > 0 && ReciveGoldEvent) {
    ReciveGoldEvent(item.UnlockFoodData.Price);
  }
}

void Shopping_SignConponent::OnClose() {
  StopEffect(effect_SelectTips);
  StopEffect(effect_DaySevenTips);
  for (auto& [day, item] : signItemDic) item->OnClose();
}

// An effect object carries particle systems on itself and its children.
void Shopping_SignConponent::PlayEffect(GameObject* effect) {
  if (!effect) return;
  std::vector<ParticleSystem*> systems;
  effect->GetComponentsInChildren<ParticleSystem>(systems, true);
  for (ParticleSystem* p : systems) {
    // Clearing first removes particles left from the previous run, so each replay starts empty.
    p->Clear();
    p->Play();
  }
}

void Shopping_SignConponent::StopEffect(GameObject* effect) {
  if (!effect) return;
  std::vector<ParticleSystem*> systems;
  effect->GetComponentsInChildren<ParticleSystem>(systems, true);
  for (ParticleSystem* p : systems) {
    // Emission is stopped before clearing, so no new particles follow the ones just removed.
    p->Stop();
    p->Clear();
  }
}

}  // namespace lp
