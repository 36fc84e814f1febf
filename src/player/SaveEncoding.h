#pragma once
// The text forms of the saved values, and their decoders. Pure functions: no
// store, no log. A decoder never fails: what it cannot read it reports as one
// line in `problems` and replaces by the key's default (or skips the damaged
// part of a list), so a damaged value never stops the game from starting.
//
//   "UserUnLockFoodId"  dish ids in unlock order joined by ","    "1,3,7"
//   "UserFoodDataBag"   "slot&dish" per plate joined by ","       "0&3,1&0,2&7"
//   "5", "10", "9", "16" FoodId,Count,LimitCount,HadRecive,LastReciveTimer
//                                                                 "9,2,6,False,0"
//   time stamps         Unix seconds in decimal                   "1700000000"
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/FreeFoodItemInfo.h"

namespace lp::save {

using Problems = std::vector<std::string>;

// Dish ids run from 1 to 20; a plate holds one of them or 0 (empty).
constexpr int32_t kMinDishId = 1;
constexpr int32_t kMaxDishId = 20;
constexpr int32_t kBagSlots = 3;
bool IsDishId(int64_t id);

// A decimal integer, optionally signed, with surrounding spaces allowed;
// nothing for any other text or a value outside the type.
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);

// The longest text the game ever writes is the list of twenty unlocked dishes
// (50 characters); anything far longer did not come from the game.
constexpr size_t kMaxStoredTextLength = 256;
// False, with one line in `problems`, for a text longer than the game writes:
// the whole value is damaged and its reader answers the default.
bool FitsStoredLength(std::string_view key, std::string_view text, Problems& problems);
// The lines of `problems` in first-seen order, each once; a line seen n > 1
// times carries " (n times)".
Problems CollapseRepeats(const Problems& problems);

// Unlocked dishes. Parts that are not numbers, ids outside 1..20 and repeats
// are skipped; when nothing usable is left the default list [1] is answered.
std::string EncodeUnlockFoodIds(const std::vector<int32_t>& ids);
std::vector<int32_t> DecodeUnlockFoodIds(std::string_view text, Problems& problems);

// The three plates, slot -> dish id (0 = empty). Entries that are not exactly
// "slot&dish" with two numbers, slots other than 0..2, repeated slots and dish
// ids outside 0..20 are skipped; the answer always holds slots 0, 1 and 2 (a
// skipped plate reads as empty, so it can still be used).
std::string EncodeFoodDataBag(const std::map<int32_t, int32_t>& bag);
std::map<int32_t, int32_t> DecodeFoodDataBag(std::string_view text, Problems& problems);

// One free dish's record under the key `foodId`. Empty text gives the fresh
// record (Count 0, LimitCount `limitCount`, not claimed, time 0); so does a
// damaged record (not five fields, a field that is not a number, a negative
// count or time, a LimitCount below 1, or a FoodId other than the key's).
// HadRecive is true only for the exact text "True".
std::string EncodeFreeFoodItem(const FreeFoodItemInfo& info);
FreeFoodItemInfo FreshFreeFoodItem(int32_t foodId, int32_t limitCount);
FreeFoodItemInfo DecodeFreeFoodItem(std::string_view text, int32_t foodId, int32_t limitCount,
                                    Problems& problems);

// A time stamp kept as decimal text ("LastReceiveGoldTimeStamp",
// "UserLastLogin_WeeHoursTimestamp"): a negative or unreadable value answers
// `fallback`.
int64_t DecodeStamp(std::string_view key, std::string_view text, int64_t fallback, Problems& problems);
// "UserLastSignTimerStamp": "" (never signed) or decimal seconds; an
// unreadable text reads as "" (signing allowed).
std::string DecodeSignStamp(std::string_view text, Problems& problems);

// The integer-valued keys: default when absent and the range the game ever
// writes. A stored value outside the range is damage: gold is clamped into
// 0..99999, every other key falls back to its default.
struct IntKey {
  const char* key;
  int32_t fallback;
  int64_t min, max;
};
const std::vector<IntKey>& IntKeys();
const IntKey* FindIntKey(std::string_view key);
int32_t DecodeInt(const IntKey& rule, int64_t stored, Problems& problems);

}  // namespace lp::save
