/*
 * Writes the player's values to the settings store, one key per operation. Most operations take
 * the current value from the attached bag, so the bag must be changed before the save is called;
 * the others store what the caller passes. Values are put into the form that ReadGameDataHelper
 * decodes at the next start, then go through PutInt or PutString, which either save at once or
 * leave the write to the end-of-frame commit. Without a store the write is dropped silently.
 */
#include "player/SaveGameDataHelper.h"

#include <fmt/format.h>

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "player/FreeFoodItemInfo.h"
#include "player/SaveDataType.h"
#include "player/SaveEncoding.h"
#include "player/UserBagcomponent.h"
#include "shell/GameState.h"
#include "shell/Log.h"

namespace lp {

namespace {

// How a key reaches the file: flushed now, or with the end-of-frame commit.
enum class Flush { Now, WriteBack };

// The value is 64-bit so callers need no cast, but ReadInt accepts only what lies in the key's
// IntKeys range.
void PutInt(const char* key, int64_t value, Flush flush = Flush::Now) {
  Prefs* p = SaveGameDataHelper::Store();
  if (!p) return;
  p->SetInt(key, value);
  if (flush == Flush::Now) p->Save();
}

void PutString(const std::string& key, const std::string& value, Flush flush = Flush::Now) {
  Prefs* p = SaveGameDataHelper::Store();
  if (!p) return;
  p->SetString(key, value);
  if (flush == Flush::Now) p->Save();
}

// The bag whose values the argument-less operations save; nothing without one.
const UserBagcomponent* Bag() { return UserBagcomponent::Instan; }

}  // namespace

// Looked up on every call rather than kept, so the pointer follows the current engine. It is null
// without an engine or before its prefs are attached, and callers must test for that.
Prefs* SaveGameDataHelper::Store() {
  Engine* e = Engine::Current();
  return e && e->prefs().attached() ? &e->prefs() : nullptr;
}

// Rewrites the whole list, not just the newest dish.
void SaveGameDataHelper::SaveUserUnlockFoodId() {
  if (auto* bag = Bag()) PutString(SaveDataType::UserUnLockFoodId, save::EncodeUnlockFoodIds(bag->UserUnlockFoodIds()));
}

void SaveGameDataHelper::SaveUserFoodDataBag() {
  if (auto* bag = Bag())
    PutString(SaveDataType::UserFoodDataBag, save::EncodeFoodDataBag(bag->UserFoodIdBag()), Flush::WriteBack);
}

void SaveGameDataHelper::SaveUserCurrency() {
  if (auto* bag = Bag()) PutInt(SaveDataType::UserCurrency, bag->Gold());
}

void SaveGameDataHelper::SaveUserCookFoodCount() {
  if (auto* bag = Bag()) PutInt(SaveDataType::CookFoodCount, bag->CookFoodCount());
}

// The pop view setting is updated first, and that happens even when there is no store to write to.
void SaveGameDataHelper::SaveUserHasAppraise() {
  GameState::SetPopViewRotate(UserBagcomponent::UserHasAppraise());
  PutInt(SaveDataType::HasAppraise, UserBagcomponent::UserHasAppraise() ? 1 : 0);
}

void SaveGameDataHelper::SaveUserLastSignDay(int32_t signDay) { PutInt(SaveDataType::UserLastSignDay, signDay); }

// The text is stored as given. DecodeSignStamp later accepts it only if it is empty or a
// non-negative decimal number.
void SaveGameDataHelper::SaveUserLastSignTimerStamp(const std::string& stamp) {
  PutString(SaveDataType::UserLastSignTimerStamp, stamp);
}

void SaveGameDataHelper::SaveUserVoiceSetting(bool isOpen) {
  PutInt(SaveDataType::Open_Voice, isOpen ? 1 : 0, Flush::WriteBack);
}

// Chinese is 0 and the other language is 1, the only two values the key's range allows.
void SaveGameDataHelper::SaveGameLaguageType(bool isChinese) {
  Log::LogInfo(fmt::format("当前的语言版本是中文:   {0}", isChinese ? "True" : "False"));
  PutInt(SaveDataType::GameLaguageType, isChinese ? 0 : 1, Flush::WriteBack);
}

void SaveGameDataHelper::SaveGameGuideId(int32_t guideId) {
  Log::LogInfo(fmt::format("玩家新手引导存档： 存档的引导步骤：  {}", guideId));
  PutInt(SaveDataType::Guide, guideId);
}

void SaveGameDataHelper::SaveUserHadOpenSavingPotView() {
  if (auto* bag = Bag()) PutInt(SaveDataType::UserHadOpenSavingPotView, bag->UserHadOpenSavingPotView() ? 1 : 0);
}

void SaveGameDataHelper::SaveUerSavingPotAllGoldNun() {
  if (auto* bag = Bag()) PutInt(SaveDataType::SavingPotAllGoldNum, bag->SavingPotAllGoldNum());
}

void SaveGameDataHelper::SaveUserSavingPotGoldNum() {
  if (auto* bag = Bag()) PutInt(SaveDataType::SavingPotGoldNum, bag->SavingPotGoldNum());
}

void SaveGameDataHelper::SaveUserSavingPotOverflowGoldNum() {
  if (auto* bag = Bag()) PutInt(SaveDataType::SavingPotOverflowGoldNum, bag->SavingPotOverflowGoldNum());
}

void SaveGameDataHelper::SavaUserSavingPotLevel() {
  if (auto* bag = Bag()) PutInt(SaveDataType::SavePotLevel, bag->SavePotLevel());
}

// Stored as decimal text, like the other time stamps, so it is read back with a text decoder and
// has no row in IntKeys.
void SaveGameDataHelper::SaveUserLastLogin_WeeHoursTimestamp(int64_t timer) {
  PutString(SaveDataType::UserLastLogin_WeeHoursTimestamp, std::to_string(timer));
}

void SaveGameDataHelper::SaveUserLastReciveGoldTimeStamp() {
  if (auto* bag = Bag()) PutString(SaveDataType::LastReceiveGoldTimeStamp, std::to_string(bag->LastReceiveGoldTimeStamp()));
}

void SaveGameDataHelper::SaveUserCanShare() {
  if (auto* bag = Bag()) PutInt(SaveDataType::UserCanShare, bag->UserCanShare() ? 1 : 0);
}

void SaveGameDataHelper::SaveUserLastTurntableTimer() {
  // The cut to 32 bits can turn a late time negative: 2147483648 becomes -2147483648. The key's
  // range spans all of int32, so such a value still reads back unchanged.
  if (auto* bag = Bag())
    PutInt(SaveDataType::UserLastTurntableTimer, static_cast<int32_t>(bag->UserLastTurntableTimer()), Flush::WriteBack);
}

void SaveGameDataHelper::SaveFreeFoodItemData(const FreeFoodItemInfo* info) {
  // Checked before the record is used, because even its key comes from it.
  if (!info) {
    Log::LogErr("保存数据免费菜品数据 传入数据为空..........");
    return;
  }
  std::string text = save::EncodeFreeFoodItem(*info);
  Log::LogInfo("保存免费菜品数据  " + text);
  // The key is the bare dish id, so dish 9 is stored under "9", where ReadUserFreeFoodItemData
  // looks for it.
  PutString(std::to_string(info->FoodId), text, Flush::WriteBack);
}

// Asks the store directly instead of GameConst, so it can answer before ReadLuaguageType has run.
// An absent key or store gives 0, Chinese.
int SaveGameDataHelper::GetGameLaguageType() {
  Prefs* p = Store();
  return p ? static_cast<int>(p->GetInt(SaveDataType::GameLaguageType, 0)) : 0;
}

}  // namespace lp
