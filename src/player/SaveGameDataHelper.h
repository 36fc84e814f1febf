#pragma once
// Writes the player's saved values into the settings store, one operation per
// key (see SaveDataType.h for the keys, SaveEncoding.h for the text forms).
// Operations without an argument read the value from the bag at the moment of
// the call. Each one flushes the store at once (Prefs::Save), except the five
// write-back keys (bag, voice, language, turntable time, free-dish records),
// which the engine commits at the end of the frame.
// Without an open store (no engine, no data folder) every operation does nothing.
#include <cstdint>
#include <string>

namespace lp {

class Prefs;
struct FreeFoodItemInfo;

class SaveGameDataHelper {
 public:
  // The store the game saves into (the engine's); nullptr when there is none.
  static Prefs* Store();

  static void SaveUserUnlockFoodId();
  static void SaveUserFoodDataBag();  // write-back
  static void SaveUserCurrency();
  static void SaveUserCookFoodCount();
  // Rebuilds the pop-view rotation first, so a rated game stops offering the rating popup.
  static void SaveUserHasAppraise();
  static void SaveUserLastSignDay(int32_t signDay);
  static void SaveUserLastSignTimerStamp(const std::string& stamp);
  static void SaveUserVoiceSetting(bool isOpen);  // write-back
  static void SaveGameLaguageType(bool isChinese);  // write-back; 0 Chinese, 1 English
  // The same by language type (LanguageType: 0 Chinese, 1 English).
  static void SaveGameLaguageType(int languageType) { SaveGameLaguageType(languageType == 0); }
  static void SaveGameGuideId(int32_t guideId);
  static void SaveUserHadOpenSavingPotView();
  static void SaveUerSavingPotAllGoldNun();
  static void SaveUserSavingPotGoldNum();
  static void SaveUserSavingPotOverflowGoldNum();
  static void SavaUserSavingPotLevel();
  static void SaveUserLastLogin_WeeHoursTimestamp(int64_t timer);
  static void SaveUserLastReciveGoldTimeStamp();
  static void SaveUserCanShare();
  static void SaveUserLastTurntableTimer();  // write-back; seconds cut to 32 bits
  // Under the dish id in decimal; nullptr logs and writes nothing. Write-back.
  static void SaveFreeFoodItemData(const FreeFoodItemInfo* info);
  static void SaveFreeFoodItemData(const FreeFoodItemInfo& info) { SaveFreeFoodItemData(&info); }

  // The language as saved (0 Chinese, 1 English; 0 when absent).
  static int GetGameLaguageType();
};

}  // namespace lp
