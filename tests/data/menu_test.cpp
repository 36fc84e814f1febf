// The shipped menu honours what the game's code expects of particular dishes
// and food items: the dish an id names uses that mini-game, and the food item
// an id names appears in it with the role the code gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/IdList.h"
#include "data/ReadExcelHelper.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

// Reads the shipped tables without starting the game. They are loaded once and shared by the whole
// suite, so a test must not change them.
class ShippedMenu : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The suite owns this object: it is created before the first test and deleted after the last,
    // and tables_ is null outside that time.
    tables_ = new ReadExcelHelper;
    tables_->LoadingExcelData(test::AssetsDir());
  }
  static void TearDownTestSuite() {
    delete tables_;
    tables_ = nullptr;
  }
  // The dish must exist, as its record is used without a null check. Callers pass ids from
  // AllFoodId or fixed ids of the shipped menu.
  static std::vector<int32_t> Kinds(int32_t dish) { return ParseIdList(tables_->GetFoodDataById(dish)->Step); }
  static bool HasKind(int32_t dish, int32_t kind) {
    auto k = Kinds(dish);
    return std::find(k.begin(), k.end(), kind) != k.end();
  }
  // The dish's steps of one kind, in cooking order.
  static std::vector<StepData> Steps(int32_t dish, int32_t kind) {
    // The steps are copied out, and ids without a record are left out.
    std::vector<StepData> out;
    for (int32_t id : ParseIdList(tables_->GetFoodDataById(dish)->StepId)) {
      const StepData* s = tables_->GetStepDataById(id);
      if (s && s->StepOrder == kind) out.push_back(*s);
    }
    return out;
  }
  // Pairs Step and StepEnd by position and gives null if the dish lacks the kind or has no end id
  // at that place.
  static const StepEndData* End(int32_t dish, int32_t kind) {
    auto kinds = Kinds(dish);
    auto ends = ParseIdList(tables_->GetFoodDataById(dish)->StepEnd);
    for (size_t i = 0; i < kinds.size() && i < ends.size(); ++i)
      if (kinds[i] == kind) return tables_->GetStepEndDataById(ends[i]);
    return nullptr;
  }
  // A piece can be shown as the food is added or after the step, and both count.
  static bool ShowsPiece(const StepData& s, int32_t food) { return s.CreatePic == food || s.AfterPic == food; }
  static ReadExcelHelper* tables_;
};
ReadExcelHelper* ShippedMenu::tables_ = nullptr;

TEST_F(ShippedMenu, EveryKindIsCookedByAtLeastTwoDishes) {
  // Indexing the map creates a 0 for a kind that no dish uses, so a missing kind fails the check
  // below instead of being passed over.
  std::map<int32_t, int> uses;
  for (int32_t d : tables_->AllFoodId())
    for (int32_t k : Kinds(d)) uses[k]++;
  for (int32_t k = 1; k <= 14; ++k) EXPECT_GE(uses[k], 2) << "kind " << k;
}

TEST_F(ShippedMenu, EveryWayOfAddingFoodIsUsed) {
  std::set<int32_t> types;
  for (const StepData& s : tables_->StepDatas().values()) types.insert(s.FoodType);
  // Comparing whole sets works both ways: a type that is no longer used fails, and so does a new
  // one outside 1 to 7.
  EXPECT_EQ(types, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(ShippedMenu, TutorialDishes) {
  EXPECT_EQ(Kinds(1), std::vector<int32_t>{1});
  auto two = Kinds(2);
  // Stops the test here if the list has another length, since two[0] is read next.
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0], 1);
  EXPECT_EQ(tables_->GetFoodDataById(1)->Price, 0);
}

TEST_F(ShippedMenu, PricesRiseAndSalesPayBackAnUnlock) {
  // Starting from 0 makes dish 2 cost something; after that each price must be strictly higher
  // than the one before. Dish 1 is free and left out.
  int32_t last = 0;
  for (int32_t d = 2; d <= 20; ++d) {
    const FoodData* f = tables_->GetFoodDataById(d);
    EXPECT_GT(f->Price, last) << "dish " << d;
    last = f->Price;
    // The number of sales that earn back the price: 600 at 120 a sale gives 5. The division is
    // done in double because whole numbers would cut 8.9 to 8 and let it pass.
    double sales = double(f->Price) / f->SellPrice;
    EXPECT_GE(sales, 2.0) << "dish " << d;
    EXPECT_LE(sales, 8.0) << "dish " << d;
  }
  // After the loop, last holds the price of dish 20, the dearest one.
  EXPECT_GE(last, 2000);
  EXPECT_LE(last, 9999);
}

TEST_F(ShippedMenu, PacketStuffingDishesWithTheirOwnIcons) {
  for (int32_t d : {4, 6, 13, 15}) EXPECT_TRUE(HasKind(d, 8)) << "dish " << d;
}

// Stir-fry and pot dishes whose pieces take the end sprite at the finish.
TEST_F(ShippedMenu, PiecesThatTakeTheEndSprite) {
  struct Case {
    // Each entry names a dish, the kind in which it is finished, and the piece that takes the end
    // sprite there.
    int32_t dish, kind, food;
  } cases[] = {{5, 2, 10234}, {9, 2, 10196}, {18, 2, 10226}, {11, 10, 10208}, {16, 10, 10156}};
  for (const auto& c : cases) {
    auto steps = Steps(c.dish, c.kind);
    bool found = std::any_of(steps.begin(), steps.end(), [&](const StepData& s) {
      // Type 2 is a poured relish and leaves no piece to swap, so it does not count even if its
      // record names the food.
      return s.FoodType != 2 && ShowsPiece(s, c.food);
    });
    EXPECT_TRUE(found) << "dish " << c.dish << " kind " << c.kind << " food " << c.food;
    ASSERT_NE(End(c.dish, c.kind), nullptr);
    EXPECT_NE(End(c.dish, c.kind)->EndId, 0);
  }
}

TEST_F(ShippedMenu, SpecialFoodItemsAppearWhereTheCodeLooksForThem) {
  // True as soon as one step of that kind, in whichever dish, satisfies pred. The checks below
  // thus tie an id to a mini-game and a role, not to a particular dish.
  auto anyStep = [&](int32_t kind, auto pred) {
    for (int32_t d : tables_->AllFoodId())
      for (const StepData& s : Steps(d, kind))
        if (pred(d, s)) return true;
    return false;
  };
  EXPECT_TRUE(anyStep(3, [](int32_t, const StepData& s) { return s.StepFoodId == 10010 && s.FoodType == 5; }));
  EXPECT_TRUE(anyStep(3, [](int32_t, const StepData& s) { return s.StepFoodId == 20001 && s.FoodType == 2; }));
  EXPECT_TRUE(anyStep(3, [](int32_t, const StepData& s) { return s.StepFoodId == 20014 && s.FoodType == 2; }));
  EXPECT_TRUE(anyStep(14, [](int32_t, const StepData& s) { return s.StepFoodId == 10013; }));
  EXPECT_TRUE(anyStep(4, [](int32_t, const StepData& s) { return s.StepFoodId == 10019; }));
  EXPECT_TRUE(anyStep(10, [](int32_t, const StepData& s) { return s.StepFoodId == 10178 && s.FoodType == 1; }));
  EXPECT_TRUE(anyStep(10, [](int32_t, const StepData& s) { return s.StepFoodId == 20027; }));
  EXPECT_TRUE(anyStep(2, [](int32_t, const StepData& s) { return s.StepFoodId == 20007 && s.FoodType == 2; }));
  EXPECT_TRUE(anyStep(12, [](int32_t, const StepData& s) { return s.StepFoodId == 10202 || s.AfterPic == 10202; }));
  EXPECT_TRUE(anyStep(11, [](int32_t, const StepData& s) { return s.BiaoPi == 10201; }));
  // With the line before, this makes sure the menu has both the special BiaoPi and some other
  // value in kind 11.
  EXPECT_TRUE(anyStep(11, [](int32_t, const StepData& s) { return s.BiaoPi != 10201; }));
  EXPECT_TRUE(anyStep(3, [](int32_t, const StepData& s) { return s.StepFoodId == 10243 && s.FoodType == 1; }));
  // Whole-number division picks the ids from 30000 to 39999.
  EXPECT_TRUE(anyStep(2, [](int32_t, const StepData& s) { return s.FoodType == 2 && s.StepFoodId / 10000 == 3; }));
  // Dish 4: the toast egg is folded on the tray and placed one per drop in the oven.
  EXPECT_EQ(End(4, 8)->EndId, 10219);
  // Taking the front needs at least one step of that kind in dish 4, here and in the two checks
  // that follow.
  EXPECT_EQ(Steps(4, 7).front().StepFoodId, 10219);
  EXPECT_GE(Steps(4, 7).front().Num, 2);
  EXPECT_LE(Steps(4, 8).front().Num, 2);  // a tray of two shrinks the toast egg
  // The candy dumpling lies rotated on a tray of more than two.
  bool candy = false;
  for (int32_t d : tables_->AllFoodId())
    if (HasKind(d, 8) && End(d, 8)->EndId == 10144) candy = Steps(d, 8).front().Num > 2;
  EXPECT_TRUE(candy);
  // The mango purée pours as one liquid out of a blender.
  bool mango = false;
  for (int32_t d : tables_->AllFoodId())
    if (HasKind(d, 6) && End(d, 6)->EndId == 10211) mango = true;
  EXPECT_TRUE(mango);
}

TEST_F(ShippedMenu, GrillDishesSkewerFirst) {
  for (int32_t d : tables_->AllFoodId()) {
    auto k = Kinds(d);
    auto grill = std::find(k.begin(), k.end(), 5);
    if (grill == k.end()) continue;
    // The search ends at the grill's own place, so a 4 that comes later does not count: 1,4,5
    // passes, while 5,4 fails because nothing stands before the 5.
    EXPECT_NE(std::find(k.begin(), grill, 4), grill) << "dish " << d;
  }
}

TEST_F(ShippedMenu, EveryViewTextAndMessageHasBothLanguages) {
  for (const LanguageData& l : tables_->LanguageDatas().values()) {
    EXPECT_FALSE(l.CN.empty()) << l.Key();
    EXPECT_FALSE(l.EN.empty()) << l.Key();
  }
  // These codes only have to have a row here; the loop above checks the texts of the view table,
  // not of these messages.
  for (int32_t code : {10000, 10022, 10026, 10029, 10048, 10053, 10054, 10072, 10082})
    EXPECT_NE(tables_->GetMultilingualDataById(code), nullptr) << code;
}

}  // namespace
}  // namespace lp
