/*
 * Turns saved values into text and back, checking every part on the way in. The list decoders cut
 * the text with Split, parse the pieces with ParseInt32 and keep the usable ones, while a free
 * dish's record is accepted whole or restarted. Integer keys skip the text step and are checked by
 * DecodeInt against their row in IntKeys. No state is kept between calls apart from that constant
 * table, and problem lines are appended to the caller's list, so a caller that reuses a list must
 * clear it.
 */
#include "player/SaveEncoding.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace lp::save {

namespace {

// The result is a view into the same characters, so it lasts only as long as the caller's text.
std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Problem lines quote at most this much of a damaged value.
std::string Quote(std::string_view text) {
  constexpr size_t kMax = 40;
  if (text.size() <= kMax) return std::string(text);
  return std::string(text.substr(0, kMax)) + "...";
}

// Takes the sign off, checks that only digits remain, then puts a minus back before converting. "
// +7 " gives 7, while "--5", "1.5" and "" give nothing.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Digits only from here: from_chars would take a second sign.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::string digits;
  // The minus is converted together with the digits, so the type's lowest value still fits:
  // 2147483648 alone would overflow int32_t. A plus is left out because from_chars does not accept
  // one.
  if (negative) digits += '-';
  digits += text;
  T value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // An overflow sets ec, so "3000000000" gives nothing as an int32_t but parses as an int64_t.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

bool IsDishId(int64_t id) { return id >= kMinDishId && id <= kMaxDishId; }

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }
std::optional<int32_t> ParseInt32(std::string_view text) { return ParseInteger<int32_t>(text); }

// Empty parts are kept and there is always at least one: "" gives one empty part, and "1,,3" gives
// three. The decoders rely on this to notice missing fields. The parts point into `text`, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

bool FitsStoredLength(std::string_view key, std::string_view text, Problems& problems) {
  if (text.size() <= kMaxStoredTextLength) return true;
  problems.push_back(fmt::format("存档 {} 的内容过长（{} 个字符），视为损坏，使用默认值: \"{}\"", key, text.size(), Quote(text)));
  return false;
}

Problems CollapseRepeats(const Problems& problems) {
  std::vector<std::pair<std::string, size_t>> counted;
  std::map<std::string_view, size_t> at;
  for (const std::string& line : problems) {
    // The map holds an index into `counted`, not a pointer, because the vector may move its
    // elements as it grows. Its keys view the lines of `problems`, which stay unchanged here.
    // Lines A, B, A come out as "A (2 times)", B.
    auto [it, fresh] = at.emplace(line, counted.size());
    if (fresh) counted.emplace_back(line, 0);
    ++counted[it->second].second;
  }
  Problems lines;
  for (auto& [line, n] : counted) lines.push_back(n > 1 ? fmt::format("{} ({} times)", line, n) : line);
  return lines;
}

// ---- unlocked dishes ----

std::string EncodeUnlockFoodIds(const std::vector<int32_t>& ids) {
  std::string text;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(ids[i]);
  }
  return text;
}

// Keeps the first of each id in stored order. "3,x,25,3" gives [3] and three problem lines: one
// unreadable part, one id above 20 and one repeat.
std::vector<int32_t> DecodeUnlockFoodIds(std::string_view text, Problems& problems) {
  std::vector<int32_t> ids;
  for (std::string_view part : Split(text, ',')) {
    std::optional<int32_t> id = ParseInt32(part);
    if (!id) {
      problems.push_back(fmt::format("已解锁菜品存档中有无法读取的部分，已跳过: \"{}\"", Quote(part)));
    } else if (!IsDishId(*id)) {
      problems.push_back(fmt::format("已解锁菜品存档中有非法菜品Id，已跳过: {}", *id));
    } else if (std::find(ids.begin(), ids.end(), *id) != ids.end()) {
      problems.push_back(fmt::format("已解锁菜品存档中有重复的菜品Id，已跳过: {}", *id));
    } else {
      ids.push_back(*id);
    }
  }
  // Also reached for an empty text, whose single empty part was refused above, so the list is
  // never empty on return.
  if (ids.empty()) {
    problems.push_back(fmt::format("已解锁菜品存档无法读取: \"{}\"，使用默认值 1", Quote(text)));
    ids.push_back(1);
  }
  return ids;
}

// ---- the three plates ----

std::string EncodeFoodDataBag(const std::map<int32_t, int32_t>& bag) {
  // The map iterates by ascending slot, so equal bags always give equal text.
  std::string text;
  for (auto& [slot, dish] : bag) {
    if (!text.empty()) text += ',';
    text += fmt::format("{0}&{1}", slot, dish);
  }
  return text;
}

// Traced for "0&3,1&25,1&4,5&2": plate 0 gets dish 3, plate 1 is emptied because 25 is no dish,
// "1&4" is then a repeat, slot 5 does not exist, and plate 2 is filled in as empty.
std::map<int32_t, int32_t> DecodeFoodDataBag(std::string_view text, Problems& problems) {
  std::map<int32_t, int32_t> bag;
  for (std::string_view entry : Split(text, ',')) {
    std::vector<std::string_view> pair = Split(entry, '&');
    std::optional<int32_t> slot = pair.size() == 2 ? ParseInt32(pair[0]) : std::nullopt;
    std::optional<int32_t> dish = pair.size() == 2 ? ParseInt32(pair[1]) : std::nullopt;
    if (!slot || !dish) {
      problems.push_back(fmt::format("读取玩家做好的菜品的数据异常........... \"{}\"", Quote(entry)));
    } else if (*slot < 0 || *slot >= kBagSlots) {
      problems.push_back(fmt::format("玩家做好的菜品存档中的盘子序号不存在，已跳过: \"{}\"", Quote(entry)));
    } else if (bag.count(*slot)) {
      problems.push_back(fmt::format("玩家做好的菜品存档中盘子重复，已跳过: \"{}\"", Quote(entry)));
    } else if (*dish != 0 && !IsDishId(*dish)) {
      problems.push_back(fmt::format("玩家做好的菜品存档中有非法菜品Id，该盘子置空: \"{}\"", Quote(entry)));
      // Storing the 0 claims the slot, so a later entry for the same plate counts as a repeat.
      bag[*slot] = 0;
    } else {
      bag[*slot] = *dish;
    }
  }
  // emplace leaves plates that were already read untouched and adds only the absent ones.
  for (int32_t slot = 0; slot < kBagSlots; ++slot) bag.emplace(slot, 0);
  return bag;
}

// ---- free dishes ----

std::string EncodeFreeFoodItem(const FreeFoodItemInfo& info) {
  // The field order and the word "True" must match the indexes and the comparison in
  // DecodeFreeFoodItem.
  return fmt::format("{0},{1},{2},{3},{4}", info.FoodId, info.Count, info.LimitCount,
                     info.HadRecive ? "True" : "False", info.LastReciveTimer);
}

FreeFoodItemInfo FreshFreeFoodItem(int32_t foodId, int32_t limitCount) {
  FreeFoodItemInfo info;
  info.FoodId = foodId;
  info.LimitCount = limitCount;
  return info;
}

// In a valid record the stored LimitCount wins over the argument: "9,2,6,False,0" stays at 2 of 6
// even when `limitCount` is 8. The argument is used only for a fresh record.
FreeFoodItemInfo DecodeFreeFoodItem(std::string_view text, int32_t foodId, int32_t limitCount,
                                    Problems& problems) {
  FreeFoodItemInfo fresh = FreshFreeFoodItem(foodId, limitCount);
  if (text.empty()) return fresh;
  // Each failed check returns the whole fresh record, so good and damaged fields are never mixed.
  auto damaged = [&](std::string_view why) {
    problems.push_back(fmt::format("免费菜品 {} 的存档损坏（{}）: \"{}\"，重新开始计数", foodId, why, Quote(text)));
    return fresh;
  };
  std::vector<std::string_view> fields = Split(text, ',');
  if (fields.size() != 5) return damaged("字段数不是5");
  std::optional<int32_t> id = ParseInt32(fields[0]);
  std::optional<int32_t> count = ParseInt32(fields[1]);
  std::optional<int32_t> limit = ParseInt32(fields[2]);
  std::optional<int64_t> timer = ParseInt64(fields[4]);
  if (!id || !count || !limit || !timer) return damaged("数字无法读取");
  if (*id != foodId) return damaged("菜品Id与存档键不符");
  if (*count < 0 || *limit < 1 || *timer < 0) return damaged("数值超出范围");
  FreeFoodItemInfo info;
  info.FoodId = *id;
  info.Count = *count;
  info.LimitCount = *limit;
  // Any other word reads as not claimed, without a problem line.
  info.HadRecive = fields[3] == "True";
  info.LastReciveTimer = *timer;
  return info;
}

// ---- time stamps ----

int64_t DecodeStamp(std::string_view key, std::string_view text, int64_t fallback, Problems& problems) {
  std::optional<int64_t> stamp = ParseInt64(text);
  if (stamp && *stamp >= 0) return *stamp;
  problems.push_back(fmt::format("存档 {} 的时间无法读取: \"{}\"，使用默认值 {}", key, Quote(text), fallback));
  return fallback;
}

// Empty text is a normal state and reports nothing. A readable stamp is written out anew, so "
// +1700000000" becomes "1700000000".
std::string DecodeSignStamp(std::string_view text, Problems& problems) {
  if (text.empty()) return {};
  std::optional<int64_t> stamp = ParseInt64(text);
  if (stamp && *stamp >= 0) return std::to_string(*stamp);
  problems.push_back(fmt::format("存档 UserLastSignTimerStamp 的时间无法读取: \"{}\"，视为未签到", Quote(text)));
  return {};
}

// ---- integer keys ----

const std::vector<IntKey>& IntKeys() {
  constexpr int64_t kInt32Min = INT32_MIN, kInt32Max = INT32_MAX;
  // Each row is key, default, lowest, highest. The table is built once and never changed, so
  // pointers from FindIntKey stay valid.
  static const std::vector<IntKey> keys = {
      {"UserCurrency", 0, 0, 99999},
      {"CookFoodCount", 0, 0, kInt32Max},
      {"HasAppraise", 0, kInt32Min, kInt32Max},  // any non-zero is "rated"
      {"UserLastSignDay", 0, 0, kInt32Max},
      {"Open_Voice", 1, kInt32Min, kInt32Max},  // only 1 is "on"
      {"GameLaguageType", 0, 0, 1},
      {"Guide", 0, 0, kInt32Max},
      {"UserHadOpenSavingPotView", 0, kInt32Min, kInt32Max},
      {"SavingPotAllGoldNum", 0, 0, kInt32Max},
      {"SavingPotGoldNum", 0, 0, kInt32Max},
      {"SavingPotOverflowGoldNum", 0, 0, kInt32Max},
      {"SavePotLevel", 1, 1, kInt32Max},  // 4 and above: the pot is gone
      {"UserCanShare", 1, kInt32Min, kInt32Max},
      {"UserLastTurntableTimer", 0, kInt32Min, kInt32Max},  // seconds cut to 32 bits
  };
  return keys;
}

// A key read through ReadInt needs a row in IntKeys, since that reader takes its default and range
// from here.
const IntKey* FindIntKey(std::string_view key) {
  for (const IntKey& k : IntKeys())
    if (key == k.key) return &k;
  return nullptr;
}

int32_t DecodeInt(const IntKey& rule, int64_t stored, Problems& problems) {
  // The range is checked in 64 bits before the cast, so a huge stored value cannot wrap into a
  // valid one.
  if (stored >= rule.min && stored <= rule.max) return static_cast<int32_t>(stored);
  // Gold 120000 becomes 99999 and -5 becomes 0, while a language of 7 goes back to its default 0.
  bool clamp = std::string_view(rule.key) == "UserCurrency";
  int32_t value = clamp ? static_cast<int32_t>(std::clamp(stored, rule.min, rule.max)) : rule.fallback;
  problems.push_back(fmt::format("存档 {} 的数值 {} 超出范围，使用 {}", rule.key, stored, value));
  return value;
}

}  // namespace lp::save
