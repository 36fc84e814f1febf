/*
 * Checks that the content tables hold only what the wok and the mixing bowl can play, which are
 * step kinds 2 and 3. The fixture starts the game so that tables and sprites are loaded, and its
 * helpers turn a dish's id lists into records. The tests pick the dishes that use a kind, then go
 * through their records and end products. They only read the tables, so a failure here points to
 * the data or to a changed rule of the mini-game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/IdList.h"
#include "data/ReadExcelHelper.h"
#include "shell/SpriteAssestComponent.h"
#include "support/GameFixture.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

// These values are compared with StepOrder in a step record and with the entries of a dish's Step
// list.
constexpr int kStirFry = 2;
constexpr int kManualStirring = 3;

// The shipped step records of the wok and the mixing bowl, read through the
// game's own tables and sprite atlases.
class StoveRecordsTest : public test::GameFixture {
 protected:
  const ReadExcelHelper& tables() const { return *ReadExcelHelper::Instacne; }

  // The dish's records of one kind, in table order.
  std::vector<StepData> RecordsOf(const FoodData& dish, int kind) const {
    std::vector<StepData> out;
    // An id without a record is skipped here without a failure; the content check is what reports
    // unknown steps.
    for (int32_t id : ParseIdList(dish.StepId))
      if (const StepData* s = tables().GetStepDataById(id); s && s->StepOrder == kind) out.push_back(*s);
    return out;
  }
  // Step and StepEnd are parallel lists, matched by position: with Step "14,1,9", kind 1 takes the
  // second id of StepEnd. The result is null when the dish lacks the kind, StepEnd is too short or
  // the id has no record.
  const StepEndData* EndOf(const FoodData& dish, int kind) const {
    std::vector<int32_t> kinds = ParseIdList(dish.Step), ends = ParseIdList(dish.StepEnd);
    for (size_t i = 0; i < kinds.size() && i < ends.size(); ++i)
      if (kinds[i] == kind) return tables().GetStepEndDataById(ends[i]);
    return nullptr;
  }
  // 0 stands for no food item, so there is nothing to draw and it passes.
  bool Drawn(int foodItemId) const {
    return foodItemId == 0 || SpriteAssestComponent::Instan->GetChopFoodItemSprite(foodItemId) != nullptr;
  }
  bool HasEffect(const std::string& name) const {
    return std::filesystem::exists(test::AssetsDir() + "/Effect/" + name + ".json");
  }
  // Returns pointers to the tables' own rows, which hold only while the game keeps those tables
  // loaded.
  std::vector<const FoodData*> DishesWith(int kind) const {
    std::vector<const FoodData*> out;
    for (const FoodData& dish : tables().FoodDatas().values())
      if (!RecordsOf(dish, kind).empty()) out.push_back(&dish);
    return out;
  }
};

TEST_F(StoveRecordsTest, TheWokAndTheBowlCookTheDishesTheMenuNames) {
  std::set<int> wok, bowl;
  for (auto* d : DishesWith(kStirFry)) wok.insert(d->Id);
  for (auto* d : DishesWith(kManualStirring)) bowl.insert(d->Id);
  // Both sets are exact, so a dish added to or dropped from a kind must be changed here too.
  // Dishes 8 and 9 use the wok and the bowl.
  EXPECT_EQ(wok, (std::set<int>{5, 8, 9, 18}));
  EXPECT_EQ(bowl, (std::set<int>{2, 8, 9, 17, 18, 19}));
}

TEST_F(StoveRecordsTest, EveryRecordHasAHandledTypeAndEveryFoodItNamesIsDrawn) {
  // The wok takes type 7 on top of the five types it shares with the bowl; type 6 belongs to
  // neither.
  const std::map<int, std::set<int>> handled = {{kStirFry, {1, 2, 3, 4, 5, 7}}, {kManualStirring, {1, 2, 3, 4, 5}}};
  for (int kind : {kStirFry, kManualStirring}) {
    for (const FoodData* dish : DishesWith(kind)) {
      const StepEndData* end = EndOf(*dish, kind);
      ASSERT_NE(end, nullptr) << "dish " << dish->Id << " kind " << kind;
      EXPECT_TRUE(Drawn(end->EndId)) << end->EndId;
      for (const StepData& s : RecordsOf(*dish, kind)) {
        EXPECT_TRUE(handled.at(kind).count(s.FoodType)) << "step " << s.Id << " FoodType " << s.FoodType;
        for (int id : {s.StepFoodId, s.CreatePic, s.AfterPic, s.BiaoPi})
          EXPECT_TRUE(Drawn(id)) << "step " << s.Id << " food " << id;
        EXPECT_GE(s.Num, 0) << "step " << s.Id;
        // Type 2 is a relish that is poured, so it needs a named effect with its file in the
        // assets rather than a piece picture.
        if (s.FoodType == 2) {
          const FoodItemData* food = tables().GetFoodItemDataById(s.StepFoodId);
          ASSERT_NE(food, nullptr);
          EXPECT_TRUE(!food->effect.empty() && HasEffect(food->effect)) << "step " << s.Id << " " << food->effect;
          EXPECT_EQ(s.AfterPic, 0) << "a poured relish adds no pieces";
        }
        if (kind == kManualStirring) {
          EXPECT_EQ(s.Opportunity, 0) << "the bowl has no bar keys";
        }
      }
    }
  }
}

TEST_F(StoveRecordsTest, WokGroupsEnterAtReachableKeysAndFitTheFiveDishTray) {
  for (const FoodData* dish : DishesWith(kStirFry)) {
    // Counts relishes by Opportunity, the bar key at which a group of food enters the wok.
    std::map<int, int> relishPerGroup;
    for (const StepData& s : RecordsOf(*dish, kStirFry)) {
      // Together these allow the keys 0, 5, 10 and so on up to 95. A value such as 12 lies between
      // two keys and its food would never enter.
      EXPECT_EQ(s.Opportunity % 5, 0) << "step " << s.Id;
      EXPECT_GE(s.Opportunity, 0);
      EXPECT_LT(s.Opportunity, 100) << "step " << s.Id;
      if (s.FoodType == 2) ++relishPerGroup[s.Opportunity];
      // Adds the key with a count of 0 only if it is not there yet, so groups without relish are
      // listed too and the test for key 0 sees them.
      relishPerGroup.try_emplace(s.Opportunity, 0);
    }
    EXPECT_TRUE(relishPerGroup.count(0)) << "dish " << dish->Id << ": something enters when the fire is lit";
    for (auto [key, relishes] : relishPerGroup) EXPECT_LE(relishes, 5) << "dish " << dish->Id << " at " << key;
    // A group with relish plays only its relish dishes: the food must be in its own group.
    for (const StepData& s : RecordsOf(*dish, kStirFry))
      if (s.FoodType != 2) {
        // This needs a second pass over the records, because a relish may come after the food of
        // its group in table order.
        EXPECT_EQ(relishPerGroup[s.Opportunity], 0) << "step " << s.Id << " would be skipped";
      }
  }
}

TEST_F(StoveRecordsTest, TheWokTurnsTheNamedPiecesIntoTheFinishedDish) {
  const std::map<int, int> pieceOfDish = {{5, 10234}, {9, 10196}, {18, 10226}};
  for (auto [dishId, piece] : pieceOfDish) {
    const FoodData* dish = tables().GetFoodDataById(dishId);
    ASSERT_NE(dish, nullptr);
    // The piece may enter with the step or appear after it, so either picture field of one record
    // is enough.
    bool named = false;
    for (const StepData& s : RecordsOf(*dish, kStirFry)) named |= s.CreatePic == piece || s.AfterPic == piece;
    EXPECT_TRUE(named) << "dish " << dishId;
    ASSERT_NE(EndOf(*dish, kStirFry), nullptr);
  }
}

}  // namespace
}  // namespace lp
