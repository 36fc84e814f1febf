/*
 * Sends customers to the seats in turn and keeps the list of those on screen. Creating a customer
 * sets pause, its seated callback clears it, and Update then counts the interval to the next one.
 * customersPaused is a separate hold for the time the counter is covered. A customer that has
 * walked out is taken off the list and handed back to PersonPool.
 */
#include "restaurant/PersonClientControl.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/ReadExcelHelper.h"
#include "engine/scene/GameObject.h"
#include "player/UserBagcomponent.h"
#include "restaurant/MainViewComponnent.h"
#include "restaurant/PersonClient.h"
#include "restaurant/PersonPool.h"
#include "shell/GameConst.h"
#include "shell/Log.h"

namespace lp {

void PersonClientControl::Awake() { FindSeats(); }

void PersonClientControl::FindSeats() {
  GameObject* self = gameObject();
  GameObject* counter = self->parent() ? self->parent()->Find("Bg_Checkstand") : nullptr;
  for (int i = 0; i < kSeatCount; ++i) {
    // Node names count from 1 and the arrays from 0, so seat 0 is ClientPos1 with Pos_End1.
    personCreateParents[i] = self->Find(fmt::format("ClientPos{0}", i + 1));
    endPoTransfroms[i] = counter ? counter->Find(fmt::format("Pos_End{0}", i + 1)) : nullptr;
    if (!personCreateParents[i] || !endPoTransfroms[i] || !personCreateParents[i]->Find("Star") ||
        !personCreateParents[i]->Find("Mid"))
      Log::LogErr(fmt::format("顾客座位{0}缺少节点", i + 1));
  }
}

void PersonClientControl::Init(MainViewComponnent* view) {
  mainView = view;
  // Loading again would clear the pool and make a second set of characters, so a live pool is
  // kept.
  if (!PersonPool::Loaded()) PersonPool::LoadPerson();
}

void PersonClientControl::Update(float dt) {
  if (mainView && !mainView->InShow()) return;
  if (pause || customersPaused) return;
  timer += dt;
  // timer starts at the full interval, so the first customer comes in the first frame that is not
  // held.
  if (timer >= kSpawnInterval) {
    timer = 0;
    OnCreatePersonClient();
  }
}

void PersonClientControl::OnPause(bool isPauseAnimation) {
  // A flag of its own, so that a hold does not disturb pause, which may be waiting for a customer
  // to sit down.
  customersPaused = true;
  for (PersonClient* p : currentShowPersonlist) p->OnPause(isPauseAnimation);
}

void PersonClientControl::OnContiniu() {
  customersPaused = false;
  for (PersonClient* p : currentShowPersonlist) p->OnContiniu();
  // With nobody on screen no seated callback is due to clear pause, so it is cleared here;
  // otherwise the callback does it.
  if (currentShowPersonlist.empty()) pause = false;
}

void PersonClientControl::OnCreatePersonClient() {
  PersonClient* person = PersonPool::CreatePerson();
  pause = true;  // until this customer sits down
  if (!person) {
    Log::LogErr("角色为空...");
    return;
  }
  // index only counts up: index 4 gives 4 % 3 = seat 1.
  int seat = index % kSeatCount;
  ++index;
  currentIndex = seat;
  GameObject* parent = personCreateParents[seat];
  if (!parent || !endPoTransfroms[seat]) return;  // logged at creation
  GameObject* star = parent->Find("Star");
  GameObject* mid = parent->Find("Mid");
  pos_Star = star ? star->position() : parent->position();
  pos_Mid = mid ? mid->position() : pos_Star;
  pos_End = endPoTransfroms[seat]->position();
  GameObject* o = person->gameObject();
  o->SetParent(parent, false);
  // Placed after the change of parent and before SetData, which reads this position as the start
  // of the path.
  o->SetPosition(pos_Star);

  personNeedFoodType = ChooseDish();
  ++createPersonIndex;
  person->mainView = mainView;
  person->SetData(personNeedFoodType, seat, pos_Mid, pos_End, [this] { OnPersonStarWaitComplete(); },
                  [this](PersonClient* p) { OnPersonLevel(p); });
  // The pool hands characters out in turn, free or not, so one may still be listed; a second entry
  // would pause and resume it twice.
  if (std::find(currentShowPersonlist.begin(), currentShowPersonlist.end(), person) == currentShowPersonlist.end())
    currentShowPersonlist.push_back(person);
}

// The first two customers of a new player order the two tutorial dishes.
int PersonClientControl::ChooseDish() {
  // createPersonIndex is raised after this call, so the first customer gets dish 1 and the second
  // dish 2.
  if (GameConst::CurrentGuideStepId < 4 && createPersonIndex < 2) return createPersonIndex + 1;
  if (!ReadExcelHelper::Instacne) return 1;
  return RandomHelper::RandomPersonNeedFoodType(CurrentOrderState(), *ReadExcelHelper::Instacne);
}

void PersonClientControl::OnPersonStarWaitComplete() { pause = false; }

void PersonClientControl::OnPersonLevel(PersonClient* person) {
  // Taken off the list first, so later pauses do not reach a parked customer.
  currentShowPersonlist.erase(std::remove(currentShowPersonlist.begin(), currentShowPersonlist.end(), person),
                              currentShowPersonlist.end());
  PersonPool::ReturnPool(person);
}

// Filled in place: its lists keep their storage from one customer to the next
// (main thread only; the answer holds until the next call).
const OrderState& PersonClientControl::CurrentOrderState() {
  static OrderState state;
  // The state is static, so slots not written below would keep the last customer's values.
  state.bagSlots = {0, 0, 0};
  state.gold = 0;
  state.bonusFoodIds.clear();
  const UserBagcomponent* bag = UserBagcomponent::Instan;
  if (!bag) {
    Log::LogErr("没有玩家背包，顾客只点第一道菜");
    state.unlockedFoodIds.assign(1, 1);
    return state;
  }
  // Slot numbers outside the array are skipped.
  for (auto [slot, dishId] : bag->UserFoodIdBag())
    if (slot >= 0 && slot < static_cast<int32_t>(state.bagSlots.size())) state.bagSlots[slot] = dishId;
  state.unlockedFoodIds.assign(bag->UserUnlockFoodIds().begin(), bag->UserUnlockFoodIds().end());
  state.bonusFoodIds.assign(bag->BonusFoodIds().begin(), bag->BonusFoodIds().end());
  state.gold = bag->Gold();
  return state;
}

}  // namespace lp
