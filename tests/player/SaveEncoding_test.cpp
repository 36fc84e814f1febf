// The saved values' text forms: what the game writes, what it reads back, and
// what a damaged value reads as (the damaged part skipped, or the default).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "player/SaveEncoding.h"
#include "player/TimeAnswer.h"

namespace lp {
namespace {

using save::Problems;

// Checks the text codecs of the saved values and the time answer's parser on literal strings, with
// no game launched. Encoders are compared with the exact text. Decoders return a usable value
// whatever the text holds and report what they dropped through a Problems list, so the tables
// check both the value and the number of problems. Each row gets a new list, which keeps one row's
// problems out of the next row's count. Integer keys take another path: FindIntKey gives the key's
// rule and DecodeInt applies it to the stored number.
TEST(SaveEncoding, UnlockedDishesWriteInOrderWithoutATrailingComma) {
  EXPECT_EQ(save::EncodeUnlockFoodIds({1, 3, 7}), "1,3,7");
  EXPECT_EQ(save::EncodeUnlockFoodIds({5}), "5");
  EXPECT_EQ(save::EncodeUnlockFoodIds({}), "");
}

TEST(SaveEncoding, UnlockedDishesReadBackAndDamagedPartsAreSkipped) {
  struct Case {
    const char* text;
    std::vector<int32_t> ids;
    // A dropped part adds one problem, and falling back to the default list adds one more:
    // "garbage" is one bad part plus an empty result, so 2.
    size_t problems;
  };
  const Case cases[] = {
      {"1,3,7", {1, 3, 7}, 0},
      {"1,5,10", {1, 5, 10}, 0},
      {"20,1", {20, 1}, 0},            // unlock order, not sorted
      {"1,x,7", {1, 7}, 1},            // a part that is not a number
      {"1,3,7,", {1, 3, 7}, 1},        // a trailing comma leaves an empty part
      {"1,25,0,-3", {1}, 3},           // ids outside 1..20
      {"1,1,2", {1, 2}, 1},            // a repeat
      {"1,99999999999", {1}, 1},       // beyond 32 bits
      {"1,3.5", {1}, 1},
      {" 2 , 4", {2, 4}, 0},           // spaces around numbers are harmless
      {"", {1}, 2},                    // nothing usable: the default list
      {"garbage", {1}, 2},
  };
  for (const Case& c : cases) {
    Problems problems;
    // The text is quoted in the failure message so that an empty string or outer spaces can be
    // seen.
    EXPECT_EQ(save::DecodeUnlockFoodIds(c.text, problems), c.ids) << '"' << c.text << '"';
    EXPECT_EQ(problems.size(), c.problems) << '"' << c.text << '"';
  }
}

TEST(SaveEncoding, BagWritesEverySlotInSlotOrder) {
  // An empty plate is written as dish 0, so the text keeps three entries even when nothing is on
  // the plates.
  EXPECT_EQ(save::EncodeFoodDataBag({{0, 3}, {1, 0}, {2, 7}}), "0&3,1&0,2&7");
  EXPECT_EQ(save::EncodeFoodDataBag({{0, 0}, {1, 0}, {2, 0}}), "0&0,1&0,2&0");
}

// The decoded map holds slots 0, 1 and 2 for each of these texts. A slot the text leaves out
// becomes 0 without a problem of its own: "0&x,1&2" counts only the bad first entry, not the
// absent slot 2.
TEST(SaveEncoding, BagReadsBackAndDamagedEntriesLoseOnlyTheirPlate) {
  using Bag = std::map<int32_t, int32_t>;
  struct Case {
    const char* text;
    Bag bag;
    // Unlike the unlocked list, falling back to empty plates costs no extra problem: "&,&&,,"
    // splits at the commas into four bad entries and counts exactly 4.
    size_t problems;
  };
  const Case cases[] = {
      {"0&3,1&0,2&7", {{0, 3}, {1, 0}, {2, 7}}, 0},
      {"0&0,1&0,2&0", {{0, 0}, {1, 0}, {2, 0}}, 0},
      {"2&7,0&3,1&0", {{0, 3}, {1, 0}, {2, 7}}, 0},
      {"0&3,1&5,2", {{0, 3}, {1, 5}, {2, 0}}, 1},    // third entry lacks its "&" part
      {"0&3,3&9", {{0, 3}, {1, 0}, {2, 0}}, 1},      // slot 3 does not exist
      {"0&x,1&2", {{0, 0}, {1, 2}, {2, 0}}, 1},
      {"0&3&4,1&2", {{0, 0}, {1, 2}, {2, 0}}, 1},    // three parts
      {"0&25,1&2,2&-1", {{0, 0}, {1, 2}, {2, 0}}, 2},  // dish ids outside 0..20
      {"1&4,1&6", {{0, 0}, {1, 4}, {2, 0}}, 1},      // a repeated slot keeps the first
      {"", {{0, 0}, {1, 0}, {2, 0}}, 1},
      {"&,&&,,", {{0, 0}, {1, 0}, {2, 0}}, 4},
  };
  for (const Case& c : cases) {
    Problems problems;
    EXPECT_EQ(save::DecodeFoodDataBag(c.text, problems), c.bag) << '"' << c.text << '"';
    EXPECT_EQ(problems.size(), c.problems) << '"' << c.text << '"';
  }
  Problems problems;
  save::DecodeFoodDataBag("0&3,1&5,2", problems);
  // Stops here if the list is empty, because the next line indexes its first element.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("读取玩家做好的菜品的数据异常"), std::string::npos) << problems[0];
}

TEST(SaveEncoding, FreeDishRecordsWriteTheirFiveFields) {
  // The struct holds the time before the flag, while the text puts the flag first: {9, 2, 6, 0,
  // false} becomes 9,2,6, then False, then 0. Swapping the two would break the reading of existing
  // saves.
  EXPECT_EQ(save::EncodeFreeFoodItem({9, 2, 6, 0, false}), "9,2,6,False,0");
  EXPECT_EQ(save::EncodeFreeFoodItem({16, 12, 12, 1700000123, true}), "16,12,12,True,1700000123");
  // A time beyond 32 bits is written whole.
  EXPECT_EQ(save::EncodeFreeFoodItem({5, 1, 4, 5000000000LL, false}), "5,1,4,False,5000000000");
}

TEST(SaveEncoding, FreeDishRecordsReadBackOrStartAfresh) {
  // What a rejected record turns into: the dish id and the limit passed by the caller, with count,
  // time and flag cleared. One bad field discards the whole record, so the good fields around it
  // are not kept.
  const FreeFoodItemInfo fresh{9, 0, 6, 0, false};
  struct Case {
    const char* text;
    FreeFoodItemInfo info;
    size_t problems;
  };
  const Case cases[] = {
      {"9,2,6,False,0", {9, 2, 6, 0, false}, 0},
      {"9,6,6,True,1700000000", {9, 6, 6, 1700000000, true}, 0},
      {"9,2,6,true,0", {9, 2, 6, 0, false}, 0},   // only "True" exactly reads as claimed
      {"9,2,6,yes,0", {9, 2, 6, 0, false}, 0},
      {"9,2,6,False,5000000000", {9, 2, 6, 5000000000LL, false}, 0},
      {"", fresh, 0},                             // never saved
      {"9,2,6,False", fresh, 1},                  // fewer than five fields
      {"9,2,6,False,0,7", fresh, 1},              // more
      {"9,two,6,False,0", fresh, 1},
      {"9,2,6,False,soon", fresh, 1},
      {"5,2,6,False,0", fresh, 1},                // another dish's record under this key
      {"9,-1,6,False,0", fresh, 1},
      {"9,2,0,False,0", fresh, 1},                // no dish needs zero videos
      {"9,2,6,False,-4", fresh, 1},
      {",,,,", fresh, 1},
  };
  for (const Case& c : cases) {
    Problems problems;
    // 9 and 6 are the dish id and video limit the caller expects; the id in the text must match
    // the first.
    EXPECT_EQ(save::DecodeFreeFoodItem(c.text, 9, 6, problems), c.info) << '"' << c.text << '"';
    EXPECT_EQ(problems.size(), c.problems) << '"' << c.text << '"';
  }
  for (const FreeFoodItemInfo& info : {FreeFoodItemInfo{5, 3, 4, 1700000000, false}, FreeFoodItemInfo{16, 12, 12, 9, true}}) {
    Problems problems;
    // The limit passed here is 1, unlike the stored 4 and 12, so equality proves that a valid
    // record keeps the limit from its text.
    EXPECT_EQ(save::DecodeFreeFoodItem(save::EncodeFreeFoodItem(info), info.FoodId, 1, problems), info);
    EXPECT_TRUE(problems.empty());
  }
}

TEST(SaveEncoding, TimeStampsReadAsSecondsOrTheirDefault) {
  struct Case {
    const char* text;
    int64_t value;
    // The default passed below is 7, a value that no valid row decodes to, so a fallback cannot be
    // mistaken for a successful read.
    bool problem;
  };
  const Case cases[] = {
      {"1700000000", 1700000000, false}, {"0", 0, false},          {" 42 ", 42, false},
      {"5000000000", 5000000000LL, false}, {"", 7, true},          {"12ab", 7, true},
      {"-5", 7, true},                   {"1.5", 7, true},         {"99999999999999999999", 7, true},
      {"+-3", 7, true},
  };
  for (const Case& c : cases) {
    Problems problems;
    EXPECT_EQ(save::DecodeStamp("LastReceiveGoldTimeStamp", c.text, 7, problems), c.value) << '"' << c.text << '"';
    EXPECT_EQ(problems.size(), c.problem ? 1u : 0u) << '"' << c.text << '"';
  }
  Problems problems;
  // The sign stamp stays text, and empty is a valid value here, whereas DecodeStamp counts empty
  // text as a problem.
  EXPECT_EQ(save::DecodeSignStamp("", problems), "");
  EXPECT_EQ(save::DecodeSignStamp("1700000000", problems), "1700000000");
  // Shows that the two good reads reported nothing, so the single problem counted at the end
  // belongs to "yesterday".
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(save::DecodeSignStamp("yesterday", problems), "");  // reads as never signed
  EXPECT_EQ(problems.size(), 1u);
}

TEST(SaveEncoding, IntegerKeysHaveTheirDefaultsAndRanges) {
  const std::map<std::string, int32_t> defaults = {
      {"UserCurrency", 0},        {"CookFoodCount", 0},      {"HasAppraise", 0},
      {"UserLastSignDay", 0},     {"Open_Voice", 1},         {"GameLaguageType", 0},
      {"Guide", 0},               {"UserHadOpenSavingPotView", 0}, {"SavingPotAllGoldNum", 0},
      {"SavingPotGoldNum", 0},    {"SavingPotOverflowGoldNum", 0}, {"SavePotLevel", 1},
      {"UserCanShare", 1},        {"UserLastTurntableTimer", 0},
  };
  // The equal size together with the lookups below makes the two key sets identical: a key added
  // to the rules without a default listed here fails the test.
  ASSERT_EQ(save::IntKeys().size(), defaults.size());
  for (auto& [key, value] : defaults) {
    const save::IntKey* rule = save::FindIntKey(key);
    ASSERT_NE(rule, nullptr) << key;
    EXPECT_EQ(rule->fallback, value) << key;
  }
  struct Case {
    const char* key;
    // Wider than the decoded value, so that rows can hold numbers past 32 bits. The low 32 bits of
    // 1 << 40 and of 1 << 33 are zero, so a silent cut would also give 0; only the problem count
    // tells a refusal from a cut.
    int64_t stored;
    int32_t value;
    bool problem;
  };
  const Case cases[] = {
      {"UserCurrency", 120, 120, false},
      {"UserCurrency", 150000, 99999, true},   // gold is clamped, not lost
      {"UserCurrency", -5, 0, true},
      {"CookFoodCount", -3, 0, true},
      {"SavePotLevel", 0, 1, true},
      {"SavePotLevel", 4, 4, false},           // the pot is done
      {"GameLaguageType", 7, 0, true},
      {"HasAppraise", -1, -1, false},          // any non-zero means rated
      {"UserLastTurntableTimer", -5, -5, false},  // a time cut to 32 bits may be negative
      {"UserLastTurntableTimer", 1LL << 40, 0, true},
      {"SavingPotGoldNum", 1LL << 33, 0, true},
  };
  for (const Case& c : cases) {
    Problems problems;
    // The lookup is dereferenced unchecked: a key used in this table must also be in the defaults
    // map above, whose loop has asserted that its rule exists.
    EXPECT_EQ(save::DecodeInt(*save::FindIntKey(c.key), c.stored, problems), c.value) << c.key << " " << c.stored;
    EXPECT_EQ(problems.size(), c.problem ? 1u : 0u) << c.key << " " << c.stored;
  }
}

TEST(TimeAnswer, MillisecondsAfterTheEqualsSignOrNone) {
  struct Case {
    const char* body;
    // Milliseconds as sent, not yet seconds. -1 stands for no usable answer, and zero and negative
    // times count as unusable too, so a caller needs only one test for failure.
    int64_t ms;
  };
  const Case cases[] = {
      {"t=1700000000123", 1700000000123},
      {"a=1700000000999\n", 1700000000999},
      {"server time = 42 ", 42},
      {"t=5=6", 5},              // split at "=": the second part
      {"1700000000123", -1},     // no "="
      {"", -1},
      {"t=", -1},
      {"t=soon", -1},
      {"t=12abc", -1},
      {"t=-5", -1},
      {"t=0", -1},
      {"t=99999999999999999999999", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTimeAnswer(c.body), c.ms) << '"' << c.body << '"';
}

}  // namespace
}  // namespace lp
