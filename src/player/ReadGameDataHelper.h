#pragma once
// The five readers that fill the bag (and GameConst) from the settings store,
// run once at start in this order:
//   1 ReadUserUnlockFoodId     "UserUnLockFoodId"; on the Google line the bonus dishes are added
//   2 ReadUserFoodDataBag      "UserFoodDataBag"
//   3 ReadLuaguageType         "GameLaguageType" (saved as the language manager was attached)
//   4 ReadUserFreeFoodItemData the records under "5", "10", "9", "16"
//   5 ReadUserOtherInfo        gold, cook count, flags, sign-in, voice, guide step, pot, stamps
// A damaged value never stops the start: its damaged part is skipped, or the
// key reads as its default, with a log line each; everything else loads.
// Without a store every key reads as its default.
#include <string>
#include <vector>

namespace lp {

class ReadGameDataHelper {
 public:
  static void ReadUserUnlockFoodId();
  static void ReadUserFoodDataBag();
  static void ReadLuaguageType();
  static void ReadUserFreeFoodItemData();
  static void ReadUserOtherInfo();
  // The readers that ran since the last Clear, by name, in the order they ran.
  static std::vector<std::string>& ReadLog();
};

}  // namespace lp
