/*
 * Holds the player's values in memory and pushes each change to the store: a method first updates
 * its field, then calls the matching save operation, which mostly reads the value back through the
 * bag, so that order must stay. Questions that depend on the time go through SystemTimeHelper and
 * are answered in a callback, possibly after this bag is gone, so those callbacks look the bag up
 * again through Instan. Gold and saving-pot sums are made in 64 bits and limited before they are
 * stored.
 */
#include "player/UserBagcomponent.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "data/RandomHelper.h"
#include "player/SaveEncoding.h"
#include "player/SaveGameDataHelper.h"
#include "player/SystemTimeHelper.h"
#include "shell/GameError.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"

namespace lp {

UserBagcomponent* UserBagcomponent::Instan = nullptr;

namespace {
// Called before anything is changed, so a bad id leaves the bag and the store as they were.
void RequireDishId(int32_t id) {
  if (!save::IsDishId(id)) throw GameError("非法菜品Id");
}
}  // namespace

void UserBagcomponent::Awake() {
  Instan = this;
  // The sound service follows the saved switch while this bag is the game's.
  SoundComponent::VoiceSwitch = [] { return Open_Voice(); };
  // Indexing a map creates the missing entry, so all five stick keys exist with empty lists before
  // any sticks are handed over.
  for (int i = 0; i < kPegwoodSticks; ++i) pegwood_[i];
}

void UserBagcomponent::OnDestroy() {
  // A newer bag may have taken over Instan in its own Awake; destroying the older one must not
  // clear the newer one's pointer or sound switch.
  if (Instan != this) return;
  Instan = nullptr;
  SoundComponent::VoiceSwitch = nullptr;
}

int UserBagcomponent::CookCount() { return Instan ? Instan->cookFoodCount_ : 0; }
bool UserBagcomponent::UserHasAppraise() { return Instan && Instan->hasAppraise_; }
bool UserBagcomponent::Open_Voice() { return !Instan || Instan->openVoice_; }

// ---- gold ----

void UserBagcomponent::SetGold(int32_t gold) {
  // Sends no OnUserGoldChangeEvent, unlike AddGold and ConsumeGold, so listeners do not hear of a
  // value set this way.
  gold_ = std::clamp(gold, 0, kMaxGold);
  SaveGameDataHelper::SaveUserCurrency();
}

void UserBagcomponent::AddGold(int32_t goldNum) {
  // 64-bit sum: a huge reward must not wrap below the cap.
  gold_ = static_cast<int32_t>(std::clamp<int64_t>(int64_t{gold_} + goldNum, 0, kMaxGold));
  // Listeners run after the change but before the save. With 99990 gold and a reward of 35 they
  // find 99999 in the bag, while the event still says 35.
  if (OnUserGoldChangeEvent) OnUserGoldChangeEvent(true, goldNum);
  SaveGameDataHelper::SaveUserCurrency();
}

void UserBagcomponent::ConsumeGold(int32_t goldNum) {
  // A price above the balance takes what is there: 20 gold minus 35 ends at 0, with no sign to the
  // caller. The upper limit matters only for a negative goldNum, which adds gold.
  gold_ = static_cast<int32_t>(std::clamp<int64_t>(int64_t{gold_} - goldNum, 0, kMaxGold));
  if (OnUserGoldChangeEvent) OnUserGoldChangeEvent(false, goldNum);
  SaveGameDataHelper::SaveUserCurrency();
}

// ---- unlocked dishes ----

void UserBagcomponent::AddUserUnLockFoodId(int32_t foodDataId) {
  RequireDishId(foodDataId);
  if (UserIsUnLockFoodId(foodDataId)) {
    Log::LogErr(fmt::format("玩家已经解锁了该菜品： id: {0}", foodDataId));
    return;
  }
  unlockFoodIds_.push_back(foodDataId);
  SaveGameDataHelper::SaveUserUnlockFoodId();
}

bool UserBagcomponent::UserIsUnLockFoodId(int32_t id) const {
  return std::find(unlockFoodIds_.begin(), unlockFoodIds_.end(), id) != unlockFoodIds_.end();
}

// ---- the three plates ----

int UserBagcomponent::BagFootFull() const {
  // The map is ordered by slot, so the lowest empty slot wins. Only slots already present in the
  // map are looked at: a map without entries gives -1, just like a full bag.
  for (auto& [slot, dish] : foodBag_)
    if (dish == 0) return slot;
  return -1;
}

int UserBagcomponent::BagFootIsEmpty() const {
  for (auto& [slot, dish] : foodBag_)
    if (dish > 0) return slot;
  return -1;
}

std::vector<int32_t> UserBagcomponent::GetUserFoodBagIds() const {
  std::vector<int32_t> ids;
  for (auto& [slot, dish] : foodBag_)
    if (dish > 0) ids.push_back(dish);
  return ids;
}

int32_t UserBagcomponent::RandomGetUserFoodIds() const {
  std::vector<int32_t> ids = GetUserFoodBagIds();
  if (ids.empty()) return 0;
  // The index is valid only if the upper bound is left out: three dishes must give 0, 1 or 2. The
  // check above keeps an empty list from being indexed; 0 is no dish id.
  return ids[static_cast<size_t>(RandomHelper::Range(0, static_cast<int32_t>(ids.size())))];
}

void UserBagcomponent::AddFoodInBag(int32_t foodId) {
  RequireDishId(foodId);
  int slot = BagFootFull();
  if (slot < 0) {
    Log::LogErr("食物已满");
    return;
  }
  foodBag_[slot] = foodId;
  SaveGameDataHelper::SaveUserFoodDataBag();
  ++cookFoodCount_;
  SaveGameDataHelper::SaveUserCookFoodCount();
  ++cookedThisRun_[foodId];
}

void UserBagcomponent::ConsumBagFood(int32_t foodId, int key) {
  auto it = foodBag_.find(key);
  // Looks the slot up with find, because indexing with an unknown key would add another plate. A
  // slot that holds a different dish keeps it.
  if (it != foodBag_.end() && it->second == foodId) it->second = 0;
  SaveGameDataHelper::SaveUserFoodDataBag();
}

// ---- cook count and flags ----

void UserBagcomponent::SetCookFoodCount(int32_t count) {
  cookFoodCount_ = std::max(count, 0);
  SaveGameDataHelper::SaveUserCookFoodCount();
}

void UserBagcomponent::SetUserHasAppraise(bool rated) {
  hasAppraise_ = rated;
  SaveGameDataHelper::SaveUserHasAppraise();
}

void UserBagcomponent::SetOpen_Voice(bool open) {
  openVoice_ = open;
  SaveGameDataHelper::SaveUserVoiceSetting(open);
}

void UserBagcomponent::SetUserCanShare(bool canShare) {
  userCanShare_ = canShare;
  SaveGameDataHelper::SaveUserCanShare();
}

void UserBagcomponent::SetUserHadOpenSavingPotView(bool opened) {
  hadOpenSavingPotView_ = opened;
  SaveGameDataHelper::SaveUserHadOpenSavingPotView();
}

// ---- saving pot ----

void UserBagcomponent::SetSavingPotAllGoldNum(int32_t gold) {
  savingPotAllGold_ = gold;
  SaveGameDataHelper::SaveUerSavingPotAllGoldNun();
}

void UserBagcomponent::SetSavingPotGoldNum(int32_t gold) {
  savingPotGold_ = gold;
  SaveGameDataHelper::SaveUserSavingPotGoldNum();
}

void UserBagcomponent::SetSavingPotOverflowGoldNum(int32_t gold) {
  savingPotOverflow_ = gold;
  SaveGameDataHelper::SaveUserSavingPotOverflowGoldNum();
}

void UserBagcomponent::SetSavePotLevel(int32_t level) {
  savePotLevel_ = level;
  SaveGameDataHelper::SavaUserSavingPotLevel();
}

int32_t UserBagcomponent::SavingPotCurrentLevelGoldMaxLimit() const {
  switch (savePotLevel_) {
    case 1: return 10;
    case 2: return 30;
    case 3: return 100;
    // Reached by level 4 and above, and also by level 0, which the bag has until its saved level
    // is read.
    default: return 1000;
  }
}

namespace {
// Pot sums are added in 64 bits and held at the 32-bit top, so a damaged save
// (an overflow near the limit) cannot wrap into a negative pot.
int32_t SaturatingAdd(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}
}  // namespace

// Example at level 2 (cap 30): a pot of 25 receiving 12 makes 37, so the pot holds 30, the
// overflow grows by 7 and the all-time total by 12. Above level 3 nothing is changed or saved.
void UserBagcomponent::AddSavingPotGold(int32_t goldNum, bool isResiveAdd) {
  if (savePotLevel_ > 3) return;
  if (goldNum < 0) {  // payments are never negative: taking coins out of the pot is not a payment
    Log::LogErr(fmt::format("存钱罐不能存入负数金币: {0}", goldNum));
    return;
  }
  const int32_t cap = SavingPotCurrentLevelGoldMaxLimit();
  const int64_t total = int64_t{savingPotGold_} + goldNum;
  // The setters do not apply the cap, so a pot already above it is also brought down here, its
  // excess moving to the overflow, even when goldNum is 0.
  if (total > cap) {
    savingPotOverflow_ = SaturatingAdd(savingPotOverflow_, total - cap);
    savingPotGold_ = cap;
  } else {
    savingPotGold_ = static_cast<int32_t>(total);
  }
  // Returning overflow was counted when it was first paid in; adding it again would count the same
  // coins twice.
  if (!isResiveAdd) {
    savingPotAllGold_ = SaturatingAdd(savingPotAllGold_, goldNum);
    SaveGameDataHelper::SaveUerSavingPotAllGoldNun();
  }
  SaveGameDataHelper::SaveUserSavingPotGoldNum();
  SaveGameDataHelper::SaveUserSavingPotOverflowGoldNum();
}

void UserBagcomponent::ReceiveSavingPotGold() {
  // Copied before the fields are cleared, since AddSavingPotGold adds to both of them. An overflow
  // of 45 at level 2 gives a pot of 30 and a new overflow of 15; the level in force now sets the
  // cap.
  const int32_t overflow = savingPotOverflow_;
  savingPotGold_ = 0;
  savingPotOverflow_ = 0;
  AddSavingPotGold(overflow, true);
  // AddSavingPotGold returns without saving above level 3, so these two saves are what stores the
  // emptied pot after the last level.
  SaveGameDataHelper::SaveUserSavingPotGoldNum();
  SaveGameDataHelper::SaveUserSavingPotOverflowGoldNum();
}

void UserBagcomponent::ChangeUserSavingPotLevel(int32_t targetLevel) { SetSavePotLevel(targetLevel); }

// ---- daily sign-in ----

void UserBagcomponent::SetUserLastSignDay(int32_t day) {
  lastSignDay_ = day;
  SaveGameDataHelper::SaveUserLastSignDay(day);
}

void UserBagcomponent::SetUserLastSignTimerStamp(const std::string& stamp) {
  lastSignTimerStamp_ = stamp;
  SaveGameDataHelper::SaveUserLastSignTimerStamp(stamp);
}

void UserBagcomponent::JudgeUserCanSign(std::function<void(bool, int64_t)> complete) const {
  // The stamp is read when the time arrives: a sign-in in between counts.
  SystemTimeHelper::GetTimerStamp([complete = std::move(complete)](int64_t now) {
    UserBagcomponent* bag = Instan;
    // Without a bag the answer is yes, as for a player who has never signed.
    bool canSign = !bag || bag->CanSignAt(now);
    if (complete) complete(canSign, now);
  });
}

bool UserBagcomponent::CanSignAt(int64_t now) {
  // Tested before the stamp, so a finished week stays closed however old the last sign-in is.
  if (lastSignDay_ >= kSignDays) return false;  // the week is done
  if (lastSignTimerStamp_.empty()) return true;
  save::Problems problems;
  int64_t last = save::DecodeStamp("UserLastSignTimerStamp", lastSignTimerStamp_, 0, problems);
  for (auto& p : problems) Log::LogErr(p);
  // Once a future stamp has been replaced by now, the answer below is false until the next local
  // midnight, because that midnight lies after now.
  if (SystemTimeHelper::ClampToNow(last, now)) SetUserLastSignTimerStamp(std::to_string(last));
  // The calendar day counts, not 24 hours: a sign-in at 23:50 allows the next one at 00:00, ten
  // minutes later.
  return now >= SystemTimeHelper::GetDay_ZeroTimerSpan(last);
}

// CanSignAt needs both values: the day ends the week at seven, the stamp blocks the rest of the
// current day.
void UserBagcomponent::UserSign(int32_t day, const std::string& timerStamp) {
  SetUserLastSignDay(day);
  SetUserLastSignTimerStamp(timerStamp);
}

// ---- receive gold ----

void UserBagcomponent::SetLastReceiveGoldTimeStamp(int64_t seconds) {
  lastReceiveGoldTime_ = seconds;
  SaveGameDataHelper::SaveUserLastReciveGoldTimeStamp();
}

void UserBagcomponent::UserCanReceiveGold(std::function<void()> canReciveGold,
                                          std::function<void()> cannotReciveGold) const {
  SystemTimeHelper::GetTimerStamp([can = std::move(canReciveGold), cannot = std::move(cannotReciveGold)](int64_t now) {
    int64_t last = Instan ? Instan->lastReceiveGoldTime_ : 0;
    // With a stored time of 5000 and now at 4000, the wait restarts from 4000 and ends at 4120;
    // left alone, it would last until 5120. Without a bag, last is 0 and there is nothing to
    // correct.
    if (Instan && SystemTimeHelper::ClampToNow(last, now)) Instan->SetLastReceiveGoldTimeStamp(last);
    if (CanReceiveGoldAt(now, last)) {
      if (can) can();
    } else if (cannot) {
      cannot();
    }
  });
}

// ---- turntable ----

void UserBagcomponent::SetUserLastTurntableTimer(int64_t seconds) {
  lastTurntableTimer_ = seconds;
  SaveGameDataHelper::SaveUserLastTurntableTimer();
}

// ---- free dishes ----

FreeFoodItemInfo* UserBagcomponent::FreeFoodInfo(int32_t foodId) {
  // Looks up without creating a record for an unknown id. The pointer leads into the map itself,
  // so changes through it reach the bag, and it stays valid while other records are added.
  auto it = freeFoodInfo_.find(foodId);
  return it == freeFoodInfo_.end() ? nullptr : &it->second;
}

void UserBagcomponent::SaveFreeFoodItem(int32_t foodId) { SaveGameDataHelper::SaveFreeFoodItemData(FreeFoodInfo(foodId)); }

// ---- kebab sticks ----

void UserBagcomponent::AddUserPegwoodData(const std::vector<std::vector<const Sprite*>>& sticks) {
  // Empties the lists but keeps their keys, so readers still find all five sticks. When three are
  // given, indexes 3 and 4 stay empty instead of showing the previous kebab.
  for (auto& [index, sprites] : pegwood_) sprites.clear();
  for (size_t i = 0; i < sticks.size() && i < static_cast<size_t>(kPegwoodSticks); ++i) {
    auto& list = pegwood_[static_cast<int>(i)];
    // Copies the pointers only; the sprites must outlive their stay in these lists.
    list.insert(list.end(), sticks[i].begin(), sticks[i].end());
  }
}

}  // namespace lp
