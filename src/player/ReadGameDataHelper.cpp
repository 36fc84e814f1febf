#include "player/ReadGameDataHelper.h"

#include <map>

#include <fmt/format.h>

#include "engine/prefs/Prefs.h"
#include "player/SaveDataType.h"
#include "player/SaveEncoding.h"
#include "player/SaveGameDataHelper.h"
#include "player/UserBagcomponent.h"
#include "shell/GameConst.h"
#include "shell/Log.h"

// Damaged values: the game only ever writes the forms of SaveEncoding.h, but a
// store can still hold something else (a crash of another writer, a hand-edited
// file, an old build). Parsing such a value used to throw at start and leave the
// player with no game at all; instead each reader logs the damaged part and
// skips it, or uses the key's default, and goes on with everything else.

namespace lp {

namespace {

// A value that could not be read is replaced by a default, and the next save
// of that key writes over it: the store keeps a copy of itself first.
void LogProblems(const std::string& key, const save::Problems& problems) {
  if (problems.empty()) return;
  for (const std::string& p : save::CollapseRepeats(problems)) Log::LogErr(p);
  if (Prefs* p = SaveGameDataHelper::Store()) p->KeepCopyBeforeOverwrite(key);
}

// The stored text, or `fallback` when absent or longer than the game ever writes.
std::string ReadText(const std::string& key, const char* fallback) {
  Prefs* p = SaveGameDataHelper::Store();
  std::string text = p ? p->GetString(key, fallback) : std::string(fallback);
  save::Problems problems;
  if (save::FitsStoredLength(key, text, problems)) return text;
  LogProblems(key, problems);
  return fallback;
}

// An integer key with its default and range (SaveEncoding's IntKeys table).
int32_t ReadInt(const char* key) {
  const save::IntKey* rule = save::FindIntKey(key);
  Prefs* p = SaveGameDataHelper::Store();
  if (!p || !p->HasKey(key)) return rule->fallback;
  save::Problems problems;
  int32_t value = save::DecodeInt(*rule, p->GetInt(key, rule->fallback), problems);
  LogProblems(key, problems);
  return value;
}

// The readers run after the bag is attached (the managers come first at start).
UserBagcomponent* Bag(const char* reader) {
  if (!UserBagcomponent::Instan) Log::LogErr(fmt::format("{}: 玩家背包还不存在", reader));
  return UserBagcomponent::Instan;
}

}  // namespace

std::vector<std::string>& ReadGameDataHelper::ReadLog() {
  static std::vector<std::string> log;
  return log;
}

void ReadGameDataHelper::ReadUserUnlockFoodId() {
  ReadLog().push_back("ReadUserUnlockFoodId");
  UserBagcomponent* found = Bag("ReadUserUnlockFoodId");
  if (!found) return;
  UserBagcomponent& bag = *found;
  save::Problems problems;
  std::vector<int32_t> ids = save::DecodeUnlockFoodIds(ReadText(SaveDataType::UserUnLockFoodId, "1"), problems);
  LogProblems(SaveDataType::UserUnLockFoodId, problems);
  for (int32_t id : ids)
    if (!bag.UserIsUnLockFoodId(id)) bag.unlockFoodIds_.push_back(id);
  if (!GameConst::Is_OnLine_Google()) return;
  // The bonus dishes belong to every player of the Google line from the first start.
  for (int32_t id : bag.BonusFoodIds())
    if (!bag.UserIsUnLockFoodId(id)) bag.AddUserUnLockFoodId(id);
}

void ReadGameDataHelper::ReadUserFoodDataBag() {
  ReadLog().push_back("ReadUserFoodDataBag");
  std::string text = ReadText(SaveDataType::UserFoodDataBag, "0&0,1&0,2&0");
  Log::LogInfo("读取玩家做好的菜品的数据: " + text);
  save::Problems problems;
  std::map<int32_t, int32_t> plates = save::DecodeFoodDataBag(text, problems);
  LogProblems(SaveDataType::UserFoodDataBag, problems);
  if (UserBagcomponent* bag = Bag("ReadUserFoodDataBag")) bag->foodBag_ = std::move(plates);
}

void ReadGameDataHelper::ReadLuaguageType() {
  ReadLog().push_back("ReadLuaguageType");
  GameConst::CurrentLanguageType = ReadInt(SaveDataType::GameLaguageType);
}

void ReadGameDataHelper::ReadUserFreeFoodItemData() {
  ReadLog().push_back("ReadUserFreeFoodItemData");
  UserBagcomponent* found = Bag("ReadUserFreeFoodItemData");
  if (!found) return;
  UserBagcomponent& bag = *found;
  bag.freeFoodInfo_.clear();
  for (int32_t id : bag.FreeFoodIds()) {
    auto limit = GameConst::FreeFoodLimitDic.find(id);
    int32_t limitCount = limit == GameConst::FreeFoodLimitDic.end() ? 0 : limit->second;
    save::Problems problems;
    const std::string key = std::to_string(id);
    FreeFoodItemInfo info = save::DecodeFreeFoodItem(ReadText(key, ""), id, limitCount, problems);
    LogProblems(key, problems);
    bag.freeFoodInfo_[info.FoodId] = info;
  }
}

void ReadGameDataHelper::ReadUserOtherInfo() {
  ReadLog().push_back("ReadUserOtherInfo");
  GameConst::CurrentGuideStepId = ReadInt(SaveDataType::Guide);
  UserBagcomponent* found = Bag("ReadUserOtherInfo");
  if (!found) return;
  UserBagcomponent& bag = *found;
  save::Problems problems;
  bag.gold_ = ReadInt(SaveDataType::UserCurrency);
  bag.cookFoodCount_ = ReadInt(SaveDataType::CookFoodCount);
  bag.hasAppraise_ = ReadInt(SaveDataType::HasAppraise) != 0;
  bag.lastSignDay_ = ReadInt(SaveDataType::UserLastSignDay);
  bag.lastSignTimerStamp_ = save::DecodeSignStamp(ReadText(SaveDataType::UserLastSignTimerStamp, ""), problems);
  LogProblems(SaveDataType::UserLastSignTimerStamp, problems);
  problems.clear();
  bag.openVoice_ = ReadInt(SaveDataType::Open_Voice) == 1;
  bag.hadOpenSavingPotView_ = ReadInt(SaveDataType::UserHadOpenSavingPotView) == 1;
  bag.savingPotAllGold_ = ReadInt(SaveDataType::SavingPotAllGoldNum);
  bag.savingPotGold_ = ReadInt(SaveDataType::SavingPotGoldNum);
  bag.savingPotOverflow_ = ReadInt(SaveDataType::SavingPotOverflowGoldNum);
  bag.savePotLevel_ = ReadInt(SaveDataType::SavePotLevel);
  bag.lastReceiveGoldTime_ = save::DecodeStamp(SaveDataType::LastReceiveGoldTimeStamp,
                                               ReadText(SaveDataType::LastReceiveGoldTimeStamp, "0"), 0, problems);
  LogProblems(SaveDataType::LastReceiveGoldTimeStamp, problems);
  bag.userCanShare_ = ReadInt(SaveDataType::UserCanShare) == 1;
  bag.lastTurntableTimer_ = ReadInt(SaveDataType::UserLastTurntableTimer);
  Log::LogInfo(fmt::format("当前的引导缓存的步骤数： {}", GameConst::CurrentGuideStepId));
}

}  // namespace lp
