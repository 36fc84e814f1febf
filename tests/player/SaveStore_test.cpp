// The readers at start: defaults of an empty store, their order, and a damaged
// store that still starts the game with everything undamaged loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/PlayerGame.h"
#include "player/ReadGameDataHelper.h"
#include "player/UserBagcomponent.h"
#include "game/Game.h"
#include "shell/GameConst.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {
namespace {

// Starts the whole game on a prepared store and checks what the readers load and what start-up
// writes back. Rows must be seeded before Launch, because the readers run during it. Afterwards
// the loaded state is read from the bag and GameConst, and the file's state through Committed,
// which gives no value for a key without a row. The two views differ on purpose: a default lives
// in memory and gets no row until something sets it.
class SaveStoreTest : public test::PlayerGame {
 protected:
  // Looks the instance up at each call, so a test that launches again reaches the current bag. It
  // dereferences without a check, so call it only after Launch.
  UserBagcomponent& bag() { return *UserBagcomponent::Instan; }
};

TEST_F(SaveStoreTest, AnEmptyStoreReadsAsAFreshPlayer) {
  Launch();
  Frames(1);
  EXPECT_EQ(bag().UserUnlockFoodIds(), (std::vector<int32_t>{1, 5, 10}));  // Google line: dish 1 and the bonus dishes
  EXPECT_EQ(bag().UserFoodIdBag(), (std::map<int32_t, int32_t>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(bag().Gold(), 0);
  EXPECT_EQ(bag().CookFoodCount(), 0);
  EXPECT_TRUE(UserBagcomponent::Open_Voice());
  EXPECT_FALSE(UserBagcomponent::UserHasAppraise());
  EXPECT_EQ(bag().SavePotLevel(), 1);
  EXPECT_TRUE(bag().UserCanShare());
  EXPECT_EQ(bag().UserLastSignTimerStamp(), "");
  EXPECT_EQ(bag().LastReceiveGoldTimeStamp(), 0);
  EXPECT_EQ(GameConst::CurrentGuideStepId, 0);
  // Dish id and the number of videos it needs. With the size check below, these four lookups prove
  // that no other dish has a free record.
  const std::pair<int32_t, int32_t> limits[] = {{5, 4}, {10, 8}, {9, 6}, {16, 12}};
  ASSERT_EQ(bag().UserFreeFoodInfoDic().size(), 4u);
  for (auto [id, limit] : limits) {
    const FreeFoodItemInfo* info = bag().FreeFoodInfo(id);
    ASSERT_NE(info, nullptr) << id;
    EXPECT_EQ(*info, (FreeFoodItemInfo{id, 0, limit, 0, false})) << id;
  }
  // Only what start-up itself decides is written.
  EXPECT_EQ(Committed("UserUnLockFoodId"), "1,5,10");
  // The language is written at start because the device decides it; 1 is the value an English
  // device gets.
  EXPECT_EQ(Committed("GameLaguageType"), "1");
  // Keys that were only read must leave no row behind, even though gold and plates have their
  // defaults in memory.
  EXPECT_FALSE(Committed("UserCurrency").has_value());
  EXPECT_FALSE(Committed("UserFoodDataBag").has_value());
}

TEST_F(SaveStoreTest, TheChineseLineHasOnlyDishOneAtFirst) {
  app::Options o;
  o.line = "chinese";
  Launch(o);
  // With no bonus dishes on this line, the default list stays as decoded.
  EXPECT_EQ(bag().UserUnlockFoodIds(), (std::vector<int32_t>{1}));
  EXPECT_EQ(Committed("UserUnLockFoodId"), std::nullopt);  // nothing was added, so nothing saved
}

TEST_F(SaveStoreTest, TheFiveReadersRunInOrderAfterTheManagers) {
  // A store from a Chinese device with two dishes unlocked, started on an
  // English device: the language manager writes before the language reader
  // reads, and the bonus dishes come after the saved list.
  SeedStore({{"GameLaguageType", 0LL}, {"UserUnLockFoodId", std::string("1,3")}});
  Launch();
  const std::vector<std::string> want{"ReadUserUnlockFoodId", "ReadUserFoodDataBag", "ReadLuaguageType",
                                      "ReadUserFreeFoodItemData", "ReadUserOtherInfo"};
  EXPECT_EQ(ReadGameDataHelper::ReadLog(), want);
  const auto& startup = Game::StartupLog();
  // Guards the copy of the first four entries below, which would run past the end of a shorter
  // log. Entries after the fourth are left open.
  ASSERT_GE(startup.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(startup.begin(), startup.begin() + 4),
            (std::vector<std::string>{"managers", "tables", "atlases", "save"}));
  // The seeded 0 was replaced before the reader ran. With the reader ahead of the managers, this
  // would still be 0.
  EXPECT_EQ(GameConst::CurrentLanguageType, 1);
  // The saved 1 and 3 keep their places and the bonus dishes 5 and 10 are appended.
  EXPECT_EQ(bag().UserUnlockFoodIds(), (std::vector<int32_t>{1, 3, 5, 10}));
  EXPECT_EQ(Committed("UserUnLockFoodId"), "1,3,5,10");
}

TEST_F(SaveStoreTest, ADamagedStoreStillStartsAndLoadsEverythingElse) {
  SeedStore({
      {"UserUnLockFoodId", std::string("1,x,7,,42")},
      {"UserFoodDataBag", std::string("0&3,1&5,2")},
      {"UserCurrency", std::string("lots")},       // text under an integer key
      {"CookFoodCount", 12LL},
      {"HasAppraise", 1LL},
      {"UserLastSignDay", 2LL},
      {"UserLastSignTimerStamp", std::string("yesterday")},
      {"Open_Voice", 0LL},
      {"Guide", 3LL},
      {"SavingPotGoldNum", 9LL},
      {"SavePotLevel", 0LL},
      {"LastReceiveGoldTimeStamp", std::string("soon")},
      {"UserCanShare", 0LL},
      {"UserLastTurntableTimer", 1700000000LL},
      {"5", std::string("5,3,4,False")},           // a field missing
      {"10", std::string("10,8,8,True,1700000000")},
      {"9", std::string("9,two,6,False,0")},
      {"16", std::string("16,4,12,False,1700000500")},
      {"UserLastLogin_WeeHoursTimestamp", std::string("tomorrow")},
  });
  // Installed before Launch, since the readers log their problems while the game starts.
  test::LogCapture log;
  Launch();
  Frames(70);
  EXPECT_TRUE(UIComponent::Instan->IsShown(UIType::HomeView));
  // From "1,x,7,,42" the parts x, the empty one and 42 are dropped, leaving 1 and 7; then 5 and 10
  // are appended.
  EXPECT_EQ(bag().UserUnlockFoodIds(), (std::vector<int32_t>{1, 7, 5, 10}));
  // Slots 0 and 1 survive from "0&3,1&5,2". The third entry has no dish, so its plate reads as
  // empty.
  EXPECT_EQ(bag().GetUserFoodBagIds(), (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(bag().BagFootFull(), 2);  // the damaged plate is usable again
  EXPECT_TRUE(log.Contains("读取玩家做好的菜品的数据异常"));
  // Text under an integer key reads as that key's default, without disturbing the cooked count in
  // the next row.
  EXPECT_EQ(bag().Gold(), 0);
  EXPECT_EQ(bag().CookFoodCount(), 12);
  EXPECT_TRUE(UserBagcomponent::UserHasAppraise());
  EXPECT_EQ(bag().UserLastSignDay(), 2);
  EXPECT_EQ(bag().UserLastSignTimerStamp(), "");
  EXPECT_FALSE(UserBagcomponent::Open_Voice());
  EXPECT_EQ(GameConst::CurrentGuideStepId, 3);
  EXPECT_EQ(bag().SavingPotGoldNum(), 9);
  // The stored 0 is below the lowest level, so it reads as 1.
  EXPECT_EQ(bag().SavePotLevel(), 1);
  EXPECT_EQ(bag().LastReceiveGoldTimeStamp(), 0);
  EXPECT_FALSE(bag().UserCanShare());
  EXPECT_EQ(bag().UserLastTurntableTimer(), 1700000000);
  // The stored count of 3 is lost with the record, because four fields are one too few. Dish 10
  // next to it is complete and keeps its count, time and flag.
  EXPECT_EQ(*bag().FreeFoodInfo(5), (FreeFoodItemInfo{5, 0, 4, 0, false}));
  EXPECT_EQ(*bag().FreeFoodInfo(10), (FreeFoodItemInfo{10, 8, 8, 1700000000, true}));
  EXPECT_EQ(*bag().FreeFoodInfo(9), (FreeFoodItemInfo{9, 0, 6, 0, false}));
  EXPECT_EQ(*bag().FreeFoodInfo(16), (FreeFoodItemInfo{16, 4, 12, 1700000500, false}));
  // Every damaged value was named in the log.
  for (const char* needle : {"\"x\"", "42", "UserLastSignTimerStamp", "LastReceiveGoldTimeStamp", "免费菜品 5",
                             "免费菜品 9", "SavePotLevel", "UserLastLogin_WeeHoursTimestamp"})
    EXPECT_TRUE(log.Contains(needle)) << needle;
  // The garbled midnight was replaced by a good one.
  auto midnight = Committed("UserLastLogin_WeeHoursTimestamp");
  ASSERT_TRUE(midnight.has_value());
  // std::stoll throws on text that does not start with a number, so this also proves that the new
  // value is numeric.
  EXPECT_GT(std::stoll(*midnight), 1700000000);
}

TEST_F(SaveStoreTest, ARatedGameStartsWithoutTheRatingPopupOnceTenDishesAreCooked) {
  // The cooked count is 10 in both launches, so the rating flag alone makes the difference.
  SeedStore({{"HasAppraise", 1LL}, {"CookFoodCount", 10LL}});
  Launch();
  Frames(1);
  EXPECT_TRUE(GameConst::PopViewRotateDic.empty());
  // The first game is closed before its store is seeded again, so that the second launch reads the
  // new rows.
  Stop();
  SeedStore({{"HasAppraise", 0LL}, {"CookFoodCount", 10LL}});
  Launch();
  Frames(1);
  // at() throws when the key is absent, so a missing popup fails the test as well as a wrong
  // number.
  EXPECT_EQ(GameConst::PopViewRotateDic.at("Tips&UITips_Appraise_Panel&Top"), 100);
}

}  // namespace
}  // namespace lp
