#pragma once
// The keys of the player's saved values in the settings store. Each key's text
// equals its constant's name; a free dish's record is kept under the dish id in
// decimal ("5", "10", "9", "16").
namespace lp {

struct SaveDataType {
  static constexpr const char* UserUnLockFoodId = "UserUnLockFoodId";
  static constexpr const char* UserFoodDataBag = "UserFoodDataBag";
  static constexpr const char* UserCurrency = "UserCurrency";
  static constexpr const char* CookFoodCount = "CookFoodCount";
  static constexpr const char* HasAppraise = "HasAppraise";
  static constexpr const char* UserLastSignDay = "UserLastSignDay";
  static constexpr const char* UserLastSignTimerStamp = "UserLastSignTimerStamp";
  static constexpr const char* Open_Voice = "Open_Voice";
  static constexpr const char* GameLaguageType = "GameLaguageType";
  static constexpr const char* Guide = "Guide";
  static constexpr const char* UserHadOpenSavingPotView = "UserHadOpenSavingPotView";
  static constexpr const char* SavingPotAllGoldNum = "SavingPotAllGoldNum";
  static constexpr const char* SavingPotGoldNum = "SavingPotGoldNum";
  static constexpr const char* SavingPotOverflowGoldNum = "SavingPotOverflowGoldNum";
  static constexpr const char* SavePotLevel = "SavePotLevel";
  static constexpr const char* UserLastLogin_WeeHoursTimestamp = "UserLastLogin_WeeHoursTimestamp";
  static constexpr const char* LastReceiveGoldTimeStamp = "LastReceiveGoldTimeStamp";
  static constexpr const char* UserCanShare = "UserCanShare";
  static constexpr const char* UserLastTurntableTimer = "UserLastTurntableTimer";
};

}  // namespace lp
