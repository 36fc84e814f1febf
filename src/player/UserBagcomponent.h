#pragma once
// The player's bag: gold, unlocked dishes, the three plates, the cook count,
// the saving pot, the sign-in / receive-gold / turntable times, the free-dish
// records, the voice and rating flags and the kebab sticks handed from the
// skewering step to the grill. A manager on the scene root (Instan).
//
// The bag owns every player value: each operation and setter that changes a
// persisted value saves it at once through SaveGameDataHelper, so callers never
// have to (a caller that saves as well does no harm). The readers of
// ReadGameDataHelper fill the bag at start without saving.
//
//   auto* bag = UserBagcomponent::Instan;
//   bag->AddGold(35);                       // capped at 99999, saved
//   if (bag->BagFootFull() >= 0) bag->AddFoodInBag(7);
//   bag->SetOpen_Voice(false);              // saved
//   UserBagcomponent::Open_Voice();         // false
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "player/FreeFoodItemInfo.h"

namespace lp {

struct Sprite;
class ReadGameDataHelper;

class UserBagcomponent : public Component {
 public:
  static UserBagcomponent* Instan;
  static constexpr int32_t kMaxGold = 99999;
  static constexpr int32_t kReceiveGoldCooldownSeconds = 120;
  static constexpr int32_t kPegwoodSticks = 5;

  void Awake() override;
  void OnDestroy() override;

  // ---- read by other managers without a bag at hand (defaults when none) ----
  static int CookCount();         // CookFoodCount; 0 without a bag
  static bool UserHasAppraise();  // false without a bag
  static bool Open_Voice();       // the sound switch; on without a bag

  // ---- gold (0 .. 99999) ----
  int32_t Gold() const { return gold_; }
  void SetGold(int32_t gold);  // clamped, saved
  std::string GoldString() const { return std::to_string(gold_); }
  // Gold := min(Gold + goldNum, 99999); the event reports goldNum as asked.
  void AddGold(int32_t goldNum);
  // Gold := max(Gold - goldNum, 0); callers check that the gold suffices.
  void ConsumeGold(int32_t goldNum);
  // (isAdd, requested amount), after each AddGold / ConsumeGold.
  std::function<void(bool, int32_t)> OnUserGoldChangeEvent;

  // ---- unlocked dishes ----
  const std::vector<int32_t>& UserUnlockFoodIds() const { return unlockFoodIds_; }
  // Raises GameError ("非法菜品Id") outside 1..20; an id already unlocked is logged and ignored.
  void AddUserUnLockFoodId(int32_t foodDataId);
  bool UserIsUnLockFoodId(int32_t id) const;
  const std::vector<int32_t>& FreeFoodIds() const { return freeFoodIds_; }    // 5, 10, 9, 16
  const std::vector<int32_t>& BonusFoodIds() const { return bonusFoodIds_; }  // 5, 10

  // ---- the three plates: slot 0..2 -> dish id, 0 = empty ----
  const std::map<int32_t, int32_t>& UserFoodIdBag() const { return foodBag_; }
  int BagFootFull() const;     // the first empty slot; -1 when the bag is full
  int BagFootIsEmpty() const;  // the first occupied slot; -1 when the bag is empty
  std::vector<int32_t> GetUserFoodBagIds() const;  // occupied slots' dishes, slot order
  int32_t RandomGetUserFoodIds() const;            // one of them, uniformly; ask only when not empty
  // Puts a finished dish on the first empty plate and counts it; a full bag logs
  // "食物已满" and changes nothing. Raises GameError outside 1..20.
  void AddFoodInBag(int32_t foodId);
  // Empties slot `key` when it holds `foodId` (a sold dish).
  void ConsumBagFood(int32_t foodId, int key);
  // Dish id -> how many of it went into the bag since the game started (not saved).
  const std::map<int32_t, int32_t>& CookedThisRun() const { return cookedThisRun_; }

  // ---- cook count and flags ----
  int32_t CookFoodCount() const { return cookFoodCount_; }
  void SetCookFoodCount(int32_t count);
  void SetUserHasAppraise(bool rated);  // also rebuilds the pop-view rotation
  void SetOpen_Voice(bool open);
  bool UserCanShare() const { return userCanShare_; }
  void SetUserCanShare(bool canShare);
  bool UserHadOpenSavingPotView() const { return hadOpenSavingPotView_; }
  void SetUserHadOpenSavingPotView(bool opened);

  // ---- saving pot (levels 1..3; 4 = done, no longer shown) ----
  int32_t SavingPotAllGoldNum() const { return savingPotAllGold_; }
  int32_t SavingPotGoldNum() const { return savingPotGold_; }
  int32_t SavingPotOverflowGoldNum() const { return savingPotOverflow_; }
  int32_t SavePotLevel() const { return savePotLevel_; }
  void SetSavingPotAllGoldNum(int32_t gold);
  void SetSavingPotGoldNum(int32_t gold);
  void SetSavingPotOverflowGoldNum(int32_t gold);
  void SetSavePotLevel(int32_t level);
  bool ShowSavingPot() const { return savePotLevel_ < 4; }
  int32_t SavingPotCurrentLevelGoldMaxLimit() const;  // 10, 30, 100; 1000 at any other level
  // Fills the pot up to the level's cap, the rest overflows. isResiveAdd: the
  // gold is the pot's own overflow coming back, not counted in the total.
  void AddSavingPotGold(int32_t goldNum, bool isResiveAdd);
  // The overflow becomes the pot's new content (capped). The caller pays out
  // the pot and changes the level first.
  void ReceiveSavingPotGold();
  void ChangeUserSavingPotLevel(int32_t targetLevel);

  // ---- daily sign-in ----
  int32_t UserLastSignDay() const { return lastSignDay_; }
  const std::string& UserLastSignTimerStamp() const { return lastSignTimerStamp_; }  // decimal seconds or ""
  void SetUserLastSignDay(int32_t day);
  void SetUserLastSignTimerStamp(const std::string& stamp);
  static constexpr int32_t kSignDays = 7;
  // complete(canSign, now): false once all seven days are claimed; else true
  // when never signed, or now >= the local midnight after the last sign-in.
  // Answers when the time source does.
  void JudgeUserCanSign(std::function<void(bool, int64_t)> complete) const;
  // The rule itself at `now`; a last sign-in stamp later than now counts as now (and is stored so).
  bool CanSignAt(int64_t now);
  void UserSign(int32_t day, const std::string& timerStamp);

  // ---- receive gold (120 s between two rewards) ----
  int64_t LastReceiveGoldTimeStamp() const { return lastReceiveGoldTime_; }
  void SetLastReceiveGoldTimeStamp(int64_t seconds);
  void UserCanReceiveGold(std::function<void()> canReciveGold, std::function<void()> cannotReciveGold) const;
  // The rule itself: allowed from 120 s after the last reward on.
  static bool CanReceiveGoldAt(int64_t now, int64_t lastReceive) {
    return now >= lastReceive + kReceiveGoldCooldownSeconds;
  }

  // ---- turntable ----
  int64_t UserLastTurntableTimer() const { return lastTurntableTimer_; }
  void SetUserLastTurntableTimer(int64_t seconds);

  // ---- free dishes: dish id -> record ----
  std::map<int32_t, FreeFoodItemInfo>& UserFreeFoodInfoDic() { return freeFoodInfo_; }
  const std::map<int32_t, FreeFoodItemInfo>& UserFreeFoodInfoDic() const { return freeFoodInfo_; }
  // The record of a free dish, nullptr for another id. Change it, then
  // SaveFreeFoodItemData(*record) (or SaveFreeFoodItem below).
  FreeFoodItemInfo* FreeFoodInfo(int32_t foodId);
  void SaveFreeFoodItem(int32_t foodId);

  // ---- kebab sticks: stick index 0..4 -> the sprites threaded on it ----
  const std::map<int, std::vector<const Sprite*>>& PegwoodItmeDataDic() const { return pegwood_; }
  // Clears the five lists, then stick i takes sticks[i] (extra sticks beyond five are dropped).
  void AddUserPegwoodData(const std::vector<std::vector<const Sprite*>>& sticks);

 private:
  friend class ReadGameDataHelper;
  int32_t gold_ = 0;
  std::vector<int32_t> unlockFoodIds_;
  std::map<int32_t, int32_t> foodBag_;
  int32_t cookFoodCount_ = 0;
  std::map<int32_t, int32_t> cookedThisRun_;
  bool hasAppraise_ = false;
  int32_t lastSignDay_ = 0;
  std::string lastSignTimerStamp_;
  bool openVoice_ = false;  // on once read from an empty store
  bool hadOpenSavingPotView_ = false;
  int32_t savingPotAllGold_ = 0;
  int32_t savingPotGold_ = 0;
  int32_t savingPotOverflow_ = 0;
  int32_t savePotLevel_ = 0;  // 1 once read
  int64_t lastReceiveGoldTime_ = 0;
  bool userCanShare_ = true;
  int64_t lastTurntableTimer_ = 0;
  std::vector<int32_t> freeFoodIds_{5, 10, 9, 16};
  std::vector<int32_t> bonusFoodIds_{5, 10};
  std::map<int32_t, FreeFoodItemInfo> freeFoodInfo_;
  std::map<int, std::vector<const Sprite*>> pegwood_;
};

}  // namespace lp
