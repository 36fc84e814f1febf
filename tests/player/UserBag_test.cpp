// The bag's operations and caps, and that each one reaches the store file at
// once (or, for the write-back keys, by the end of the frame).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Sprites.h"
#include "player/PlayerGame.h"
#include "player/SaveGameDataHelper.h"
#include "player/SystemTimeHelper.h"
#include "player/UserBagcomponent.h"
#include "shell/GameConst.h"
#include "shell/GameError.h"

namespace lp {
namespace {

// Drives the bag of a running game and checks each change twice, in memory and in the store file.
// SetUp launches on an empty store, so a test starts as a fresh player with dishes 1, 5 and 10 and
// no gold. Most setters must have committed by the time they return, so their rows are read with
// no frame in between; plates, free dish records, voice and the turntable time are written back
// later and need a frame first. The last test closes the game and launches it again on the same
// folder, which ties the saving side to the readers.
class UserBagTest : public test::PlayerGame {
 protected:
  void SetUp() override {
    PlayerGame::SetUp();
    Launch();
    Frames(2);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use bag()
    // without a check.
    ASSERT_NE(UserBagcomponent::Instan, nullptr);
  }
  UserBagcomponent& bag() { return *UserBagcomponent::Instan; }
};

TEST_F(UserBagTest, GoldIsCappedAndTheEventReportsTheAmountAsked) {
  std::vector<std::pair<bool, int32_t>> events;
  // Records the amount asked for, not the amount applied: adding 10 to 99994 changes the gold by 5
  // but reports 10, and taking 50 from 30 reports 50.
  bag().OnUserGoldChangeEvent = [&](bool add, int32_t amount) { events.emplace_back(add, amount); };
  bag().SetGold(99994);
  bag().AddGold(10);
  EXPECT_EQ(bag().Gold(), 99999);
  EXPECT_EQ(Committed("UserCurrency"), "99999");  // saved at once, before any frame
  bag().SetGold(30);
  bag().ConsumeGold(50);
  EXPECT_EQ(bag().Gold(), 0);
  EXPECT_EQ(bag().GoldString(), "0");
  EXPECT_EQ(Committed("UserCurrency"), "0");
  // Uncapped, the two additions would total 4000000000, beyond the 32-bit limit of 2147483647.
  bag().AddGold(2000000000);
  bag().AddGold(2000000000);  // no wrap-around past the cap
  EXPECT_EQ(bag().Gold(), 99999);
  std::vector<std::pair<bool, int32_t>> want{{true, 10}, {false, 50}, {true, 2000000000}, {true, 2000000000}};
  // Four events for two kinds of call: the SetGold calls above changed the gold without raising
  // any.
  EXPECT_EQ(events, want);
  bag().SetGold(-4);
  EXPECT_EQ(bag().Gold(), 0);
}

TEST_F(UserBagTest, PlatesFillInSlotOrderAndAFullBagRefusesTheFourthDish) {
  bag().AddFoodInBag(3);
  bag().AddFoodInBag(5);
  bag().AddFoodInBag(7);
  // Takes the dish id first and then the slot, and frees the middle plate.
  bag().ConsumBagFood(5, 1);
  // Despite its name this gives the first free slot, or -1 when the bag is full. BagFootIsEmpty is
  // its counterpart: the first slot holding a dish, or -1 when there is none.
  EXPECT_EQ(bag().BagFootFull(), 1);
  EXPECT_EQ(bag().BagFootIsEmpty(), 0);
  EXPECT_EQ(bag().GetUserFoodBagIds(), (std::vector<int32_t>{3, 7}));
  // The count is of dishes cooked, so serving one does not lower it.
  EXPECT_EQ(bag().CookFoodCount(), 3);
  EXPECT_EQ(UserBagcomponent::CookCount(), 3);
  EXPECT_EQ(Committed("CookFoodCount"), "3");
  // The plates are written back at the end of the frame, unlike the cooked count, which is already
  // in the file.
  Frames(1);
  EXPECT_EQ(Committed("UserFoodDataBag"), "0&3,1&0,2&7");

  // Dish and slot must agree; on a mismatch the plate is left as it is.
  bag().ConsumBagFood(9, 0);  // slot 0 holds dish 3, not 9
  EXPECT_EQ(bag().GetUserFoodBagIds(), (std::vector<int32_t>{3, 7}));
  bag().AddFoodInBag(3);  // a dish cooked twice is on two plates
  EXPECT_EQ(bag().GetUserFoodBagIds(), (std::vector<int32_t>{3, 3, 7}));
  EXPECT_EQ(bag().BagFootFull(), -1);
  test::LogCapture log;
  bag().AddFoodInBag(4);
  EXPECT_TRUE(log.Contains("食物已满"));
  // Three dishes and the second 3 make four; the refused fifth is not counted.
  EXPECT_EQ(bag().CookFoodCount(), 4);
  EXPECT_EQ(bag().GetUserFoodBagIds(), (std::vector<int32_t>{3, 3, 7}));
  // The pick is random, so only the absence of 0, the mark of an empty plate, can be checked. The
  // loop value is just a label.
  for (int dish : {3, 3, 7}) EXPECT_NE(bag().RandomGetUserFoodIds(), 0) << dish;
  // Passes each slot the dish it holds, since any other id would be ignored.
  for (int slot = 0; slot < 3; ++slot) bag().ConsumBagFood(bag().UserFoodIdBag().at(slot), slot);
  EXPECT_EQ(bag().BagFootIsEmpty(), -1);
  EXPECT_EQ(bag().BagFootFull(), 0);
}

TEST_F(UserBagTest, DishIdsOutsideTheTableAreProgrammingErrors) {
  // Just below and just above the valid range of 1 to 20, and a negative id.
  for (int id : {0, 21, -1}) {
    try {
      bag().AddUserUnLockFoodId(id);
      ADD_FAILURE() << "unlocking " << id << " was accepted";
    } catch (const GameError& e) {
      EXPECT_STREQ(e.what(), "非法菜品Id");
    }
    EXPECT_THROW(bag().AddFoodInBag(id), GameError) << id;
  }
  // The refused dishes must be stopped before the counter is raised.
  EXPECT_EQ(bag().CookFoodCount(), 0);
}

TEST_F(UserBagTest, UnlockingAppendsOnceAndSavesTheList) {
  EXPECT_EQ(bag().UserUnlockFoodIds(), (std::vector<int32_t>{1, 5, 10}));
  bag().AddUserUnLockFoodId(3);
  EXPECT_EQ(Committed("UserUnLockFoodId"), "1,5,10,3");
  test::LogCapture log;
  // A repeated unlock is logged and ignored, whereas an id outside the table throws.
  bag().AddUserUnLockFoodId(5);
  EXPECT_TRUE(log.Contains("玩家已经解锁了该菜品： id: 5"));
  EXPECT_EQ(bag().UserUnlockFoodIds(), (std::vector<int32_t>{1, 5, 10, 3}));
  EXPECT_TRUE(bag().UserIsUnLockFoodId(3));
  EXPECT_FALSE(bag().UserIsUnLockFoodId(4));
}

TEST_F(UserBagTest, SavingPotFillsToTheLevelCapAndOverflows) {
  struct Case {
    int32_t level, pot, overflow, add;
    // True when the gold comes from the pot's own overflow: it fills the pot but leaves the
    // running total alone, since it was counted when first added.
    bool isResiveAdd;
    int32_t wantPot, wantOverflow, wantTotal;
  };
  // At level 1 the cap is 10: 8 + 5 is 13, so the pot takes 10 and 3 overflow. At level 2 the cap
  // is 30: 25 + 10 leaves 5 over, which join the 4 already there to make 9.
  const Case cases[] = {
      {1, 8, 0, 5, false, 10, 3, 5},
      {1, 2, 0, 5, false, 7, 0, 5},
      {2, 25, 4, 10, false, 30, 9, 10},
      {3, 0, 0, 100, false, 100, 0, 100},
      {3, 0, 0, 5, true, 5, 0, 0},  // the pot's own overflow coming back is not counted
      {4, 3, 1, 50, false, 3, 1, 0},  // the pot is done: nothing changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " add " + std::to_string(c.add));
    // The same bag serves all rows, so level, pot, overflow and total are set anew each time. The
    // total starts at 0 and then shows this one addition alone.
    bag().ChangeUserSavingPotLevel(c.level);
    bag().SetSavingPotGoldNum(c.pot);
    bag().SetSavingPotOverflowGoldNum(c.overflow);
    bag().SetSavingPotAllGoldNum(0);
    bag().AddSavingPotGold(c.add, c.isResiveAdd);
    EXPECT_EQ(bag().SavingPotGoldNum(), c.wantPot);
    EXPECT_EQ(bag().SavingPotOverflowGoldNum(), c.wantOverflow);
    EXPECT_EQ(bag().SavingPotAllGoldNum(), c.wantTotal);
    EXPECT_EQ(Committed("SavingPotGoldNum"), std::to_string(c.wantPot));
    EXPECT_EQ(Committed("SavingPotOverflowGoldNum"), std::to_string(c.wantOverflow));
    EXPECT_EQ(Committed("SavingPotAllGoldNum"), std::to_string(c.wantTotal));
    EXPECT_EQ(Committed("SavePotLevel"), std::to_string(c.level));
  }
  // Levels outside 1 to 3 share the cap of 1000. Level 0 still shows the pot, because only the
  // upper bound hides it.
  const std::pair<int32_t, int32_t> caps[] = {{1, 10}, {2, 30}, {3, 100}, {4, 1000}, {0, 1000}};
  for (auto [level, cap] : caps) {
    bag().ChangeUserSavingPotLevel(level);
    EXPECT_EQ(bag().SavingPotCurrentLevelGoldMaxLimit(), cap) << level;
    EXPECT_EQ(bag().ShowSavingPot(), level < 4) << level;
  }
}

TEST_F(UserBagTest, ReceivingThePotMovesTheOverflowIn) {
  bag().ChangeUserSavingPotLevel(2);
  bag().SetSavingPotGoldNum(30);
  bag().SetSavingPotOverflowGoldNum(45);
  bag().SetSavingPotAllGoldNum(75);
  // The 30 in the pot are taken out and the overflow of 45 refills it up to the cap of 30, leaving
  // 15. The total stays at 75 because this gold was counted before.
  bag().ReceiveSavingPotGold();
  EXPECT_EQ(bag().SavingPotGoldNum(), 30);
  EXPECT_EQ(bag().SavingPotOverflowGoldNum(), 15);
  EXPECT_EQ(bag().SavingPotAllGoldNum(), 75);
  EXPECT_EQ(Committed("SavingPotGoldNum"), "30");
  EXPECT_EQ(Committed("SavingPotOverflowGoldNum"), "15");
}

TEST_F(UserBagTest, ReceiveGoldWaitsTwoMinutes) {
  // The wait is inclusive: 119 seconds are too few and 120 are enough.
  EXPECT_FALSE(UserBagcomponent::CanReceiveGoldAt(1000 + 119, 1000));
  EXPECT_TRUE(UserBagcomponent::CanReceiveGoldAt(1000 + 120, 1000));
  const int64_t now = SystemTimeHelper::DeviceNow();
  // Both ages lie well away from the limit of 120 seconds, so a slow run does not change the
  // answer.
  for (auto [ago, allowed] : {std::pair{30, false}, std::pair{500, true}}) {
    bag().SetLastReceiveGoldTimeStamp(now - ago);
    EXPECT_EQ(Committed("LastReceiveGoldTimeStamp"), std::to_string(now - ago));
    // Both counters are checked, so calling both callbacks, or one of them twice, fails.
    int can = 0, cannot = 0;
    bag().UserCanReceiveGold([&] { ++can; }, [&] { ++cannot; });
    Frames(1);
    EXPECT_EQ(can, allowed ? 1 : 0) << ago;
    EXPECT_EQ(cannot, allowed ? 0 : 1) << ago;
  }
}

TEST_F(UserBagTest, SigningIsAllowedOncePerLocalDay) {
  std::vector<bool> answers;
  // Asks once and appends the answer, so the final comparison covers both the three results and
  // the fact that each question was answered once.
  auto judge = [&] {
    bag().JudgeUserCanSign([&](bool canSign, int64_t now) {
      answers.push_back(canSign);
      EXPECT_GT(now, 0);
    });
    Frames(1);
  };
  judge();  // never signed
  const int64_t now = SystemTimeHelper::DeviceNow();
  bag().UserSign(3, std::to_string(now));
  EXPECT_EQ(Committed("UserLastSignDay"), "3");
  EXPECT_EQ(Committed("UserLastSignTimerStamp"), std::to_string(now));
  judge();  // signed just now
  // 48 hours back is an earlier local day at whatever hour the test runs.
  bag().UserSign(3, std::to_string(now - 2 * 86400));
  judge();  // two days ago
  EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
}

TEST_F(UserBagTest, EverySetterSavesItsKey) {
  struct Case {
    const char* key;
    std::function<void()> set;
    const char* committed;
    // True for keys that reach the file at the end of the frame instead of inside the setter.
    bool writeBack;
  };
  const Case cases[] = {
      {"UserCanShare", [&] { bag().SetUserCanShare(false); }, "0", false},
      {"UserHadOpenSavingPotView", [&] { bag().SetUserHadOpenSavingPotView(true); }, "1", false},
      {"CookFoodCount", [&] { bag().SetCookFoodCount(12); }, "12", false},
      {"SavePotLevel", [&] { bag().SetSavePotLevel(3); }, "3", false},
      {"LastReceiveGoldTimeStamp", [&] { bag().SetLastReceiveGoldTimeStamp(1700000000); }, "1700000000", false},
      {"UserLastSignDay", [&] { bag().SetUserLastSignDay(5); }, "5", false},
      {"HasAppraise", [&] { bag().SetUserHasAppraise(true); }, "1", false},
      {"Guide", [&] { SaveGameDataHelper::SaveGameGuideId(3); }, "3", false},
      {"Open_Voice", [&] { bag().SetOpen_Voice(false); }, "0", true},
      // Seconds beyond 32 bits are cut to 32 bits: 5000000000 - 2^32.
      {"UserLastTurntableTimer", [&] { bag().SetUserLastTurntableTimer(5000000000LL); }, "705032704", true},
  };
  for (const Case& c : cases) {
    c.set();
    if (c.writeBack) {
      // The key must still hold something else before the frame; a setter that saved at once would
      // fail here.
      EXPECT_NE(Committed(c.key), c.committed) << c.key << " is a write-back key";
      Frames(1);
    }
    EXPECT_EQ(Committed(c.key), c.committed) << c.key;
    // The gold time is stored as text and the other keys in this table as integers. The key is
    // compared as a std::string because comparing two char pointers would compare addresses.
    EXPECT_EQ(CommittedType(c.key), c.key == std::string("LastReceiveGoldTimeStamp") ? "text" : "integer") << c.key;
  }
  EXPECT_FALSE(UserBagcomponent::Open_Voice());
  EXPECT_TRUE(UserBagcomponent::UserHasAppraise());
}

TEST_F(UserBagTest, RatingTheGameTakesTheRatingPopupOutOfTheRotation) {
  // Makes sure that the popup is in the rotation first, so its absence afterwards is due to the
  // rating.
  ASSERT_EQ(GameConst::PopViewRotateDic.count("Tips&UITips_Appraise_Panel&Top"), 1u);
  bag().SetUserHasAppraise(true);
  EXPECT_EQ(GameConst::PopViewRotateDic.count("Tips&UITips_Appraise_Panel&Top"), 0u);
  EXPECT_EQ(Committed("HasAppraise"), "1");
}

TEST_F(UserBagTest, FreeDishRecordsSaveUnderTheirDishId) {
  FreeFoodItemInfo* info = bag().FreeFoodInfo(9);
  ASSERT_NE(info, nullptr);
  // Only the free dishes have a record; for any other id, like 3, the result is null and must be
  // checked.
  EXPECT_EQ(bag().FreeFoodInfo(3), nullptr);
  // The pointer leads to the bag's own record, so this changes the bag but saves nothing until
  // SaveFreeFoodItem is called.
  info->Count = 2;
  test::LogCapture log;
  bag().SaveFreeFoodItem(9);
  EXPECT_TRUE(log.Contains("保存免费菜品数据  9,2,6,False,0"));
  Frames(1);
  EXPECT_EQ(Committed("9"), "9,2,6,False,0");
  // A null record is logged and skipped. The check after the next frame shows that no row appeared
  // under 0 in its place.
  SaveGameDataHelper::SaveFreeFoodItemData(nullptr);
  EXPECT_TRUE(log.Contains("保存数据免费菜品数据 传入数据为空.........."));
  Frames(1);
  EXPECT_FALSE(Committed("0").has_value());
}

TEST_F(UserBagTest, KebabSticksReplaceWhatTheGrillHadBefore) {
  Sprite a, b, c;
  bag().AddUserPegwoodData({{&a, &b}, {&c}});
  // Five entries exist although two were given, so the entries past the input can be read with
  // at() and are empty.
  ASSERT_EQ(bag().PegwoodItmeDataDic().size(), 5u);
  EXPECT_EQ(bag().PegwoodItmeDataDic().at(0), (std::vector<const Sprite*>{&a, &b}));
  EXPECT_EQ(bag().PegwoodItmeDataDic().at(1), (std::vector<const Sprite*>{&c}));
  EXPECT_TRUE(bag().PegwoodItmeDataDic().at(4).empty());
  // A shorter second set must also clear entry 1, or the old sprite would stay behind the new
  // data.
  bag().AddUserPegwoodData({{&c}});
  EXPECT_EQ(bag().PegwoodItmeDataDic().at(0), (std::vector<const Sprite*>{&c}));
  EXPECT_TRUE(bag().PegwoodItmeDataDic().at(1).empty());
}

TEST_F(UserBagTest, ALaterLaunchReadsBackEverythingSaved) {
  bag().SetGold(1234);
  bag().AddUserUnLockFoodId(7);
  bag().AddFoodInBag(7);
  bag().SetOpen_Voice(false);
  bag().SetUserCanShare(false);
  bag().ChangeUserSavingPotLevel(2);
  // The level set just before gives a cap of 30, so 40 become 30 in the pot and 10 of overflow. In
  // the other order the lower cap of level 1 would apply.
  bag().AddSavingPotGold(40, false);
  bag().UserSign(4, "1700000000");
  bag().SetLastReceiveGoldTimeStamp(1700000100);
  bag().SetUserLastTurntableTimer(1700000200);
  bag().FreeFoodInfo(16)->Count = 5;
  bag().SaveFreeFoodItem(16);
  SaveGameDataHelper::SaveGameGuideId(2);
  // No frame has run since the setters, so the write-back keys are still pending here and closing
  // the game must write them.
  Stop();
  Launch();
  // Fetched after the second launch, because the bag of the first game went with it.
  UserBagcomponent& again = *UserBagcomponent::Instan;
  EXPECT_EQ(again.Gold(), 1234);
  // Dishes 5 and 10 are already in the saved list, so start-up does not add them a second time.
  EXPECT_EQ(again.UserUnlockFoodIds(), (std::vector<int32_t>{1, 5, 10, 7}));
  EXPECT_EQ(again.GetUserFoodBagIds(), (std::vector<int32_t>{7}));
  // The one dish put on a plate above also raised the cooked count.
  EXPECT_EQ(again.CookFoodCount(), 1);
  EXPECT_FALSE(UserBagcomponent::Open_Voice());
  EXPECT_FALSE(again.UserCanShare());
  EXPECT_EQ(again.SavePotLevel(), 2);
  EXPECT_EQ(again.SavingPotGoldNum(), 30);
  EXPECT_EQ(again.SavingPotOverflowGoldNum(), 10);
  EXPECT_EQ(again.SavingPotAllGoldNum(), 40);
  EXPECT_EQ(again.UserLastSignDay(), 4);
  EXPECT_EQ(again.UserLastSignTimerStamp(), "1700000000");
  EXPECT_EQ(again.LastReceiveGoldTimeStamp(), 1700000100);
  EXPECT_EQ(again.UserLastTurntableTimer(), 1700000200);
  EXPECT_EQ(again.FreeFoodInfo(16)->Count, 5);
  EXPECT_EQ(GameConst::CurrentGuideStepId, 2);
}

}  // namespace
}  // namespace lp
