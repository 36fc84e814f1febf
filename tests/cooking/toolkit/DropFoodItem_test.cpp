/*
 * Drags a served dish from a counter slot onto different elements and checks both the report and
 * what is left in the slot. Serve arms the slot with an index, a target tag and a callback, so it
 * has to come before the drag. A drop on a tagged element is reported, with the customer if there
 * is one, but only a customer whose order matches takes the dish. In the other cases the slot
 * slides home still holding it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "cooking/toolkit/DropFoodItem.h"
#include "cooking/toolkit/ToolkitFixture.h"
#include "restaurant/PersonClient.h"

namespace lp {
namespace {

// All dishes share one icon, so two of them differ only in Id.
FoodData Dish(int id) {
  FoodData d;
  d.Id = id;
  d.Icon = "food_1";
  return d;
}

class CounterDishTest : public test::ToolkitFixture {
 protected:
  void SetUp() override {
    ToolkitFixture::SetUp();
    slot = AddImage("Plate1", panel, {-300, -200}, {120, 120});
    // The tilt makes a lost rotation visible: with an upright slot, a return that reset the angles
    // to zero would still pass.
    slot->SetLocalEulerAngles({0, 0, 8});
    item = slot->AddComponent<DropFoodItem>();
    // A customer whose drop area is a tagged child.
    customer = game->engine().scene().CreateObject("Customer", panel);
    customer->SetLocalPosition({300, 0, 0});
    area = AddImage("CollisonAre", customer, {0, 0}, {200, 260}, "Person");
    // The customer component sits on the parent while the tag is on the child, so the drop has to
    // get from the element it hit to the customer above it.
    person = customer->AddComponent<PersonClient>();
    area->GetComponent<Image>()->raycastTarget = true;  // as while the customer waits
    stranger = AddImage("Stranger", panel, {0, 200}, {160, 160}, "Person");  // tagged, no customer
    other = AddImage("Sign", panel, {-300, 200}, {160, 160}, "Untagged");
  }

  void Serve(const FoodData& dish) {
    item->SetData(dish, 2, "Person", [this](int index, const FoodData& d, DishTaker* p) {
      reports.push_back({index, d.Id, p});
    });
  }

  struct Report {
    int index, dish;
    // Null when the tagged element belongs to no customer.
    const DishTaker* person;
  };
  GameObject *slot = nullptr, *customer = nullptr, *area = nullptr, *stranger = nullptr, *other = nullptr;
  DropFoodItem* item = nullptr;
  PersonClient* person = nullptr;
  std::vector<Report> reports;
};

TEST_F(CounterDishTest, SlotStartsEmptyAndShowsADishWhenSet) {
  EXPECT_TRUE(item->IsNull());
  Serve(Dish(3));
  EXPECT_FALSE(item->IsNull());
  EXPECT_EQ(item->currentFoodDataIndex, 2);
  item->SetNull();
  EXPECT_TRUE(item->IsNull());
  EXPECT_EQ(item->currentFoodDataIndex, -1);
  EXPECT_TRUE(item->targetTag.empty());
}

TEST_F(CounterDishTest, DishHandedToTheCustomerWhoOrderedItHides) {
  FoodData order = Dish(3);
  // The customer keeps the address of this local, so the order must stay alive until the drag is
  // over.
  person->CurrentFoodData = &order;
  Serve(Dish(3));
  Vec3 home = slot->localPosition();
  Drag(ScreenOf(slot), ScreenOf(area));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].index, 2);
  EXPECT_EQ(reports[0].dish, 3);
  EXPECT_EQ(reports[0].person, person);
  EXPECT_TRUE(item->IsNull());
  // Checked without any wait: a dish that was taken leaves its slot at home straight away, with no
  // slide back.
  EXPECT_EQ(slot->localPosition(), home);
}

// In each of these cases the dish stays in the slot; they differ in whether the drop is reported
// and with which person.
struct ReturnCase {
  const char* name;
  int ordered;       // the customer's order, 0 for none
  int where;         // 0 the customer, 1 a tagged element without customer, 2 an untagged element
  bool reported;
};

class CounterReturnTest : public CounterDishTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(CounterReturnTest, DishReturnsToItsSlotAndReportsOnlyTaggedDrops) {
  const ReturnCase& c = GetParam();
  FoodData order = Dish(c.ordered);
  // No order is a null pointer here, not a dish with id 0.
  person->CurrentFoodData = c.ordered ? &order : nullptr;
  Serve(Dish(3));
  Vec3 home = slot->localPosition();
  Vec3 turned = slot->localEulerAngles();
  GameObject* to = c.where == 0 ? area : c.where == 1 ? stranger : other;
  Drag(ScreenOf(slot), ScreenOf(to));
  EXPECT_EQ(reports.size(), c.reported ? 1u : 0u) << c.name;
  // A failed EXPECT does not stop the test, so the size is tested again before the first report is
  // read.
  if (c.reported && !reports.empty()) {
    EXPECT_EQ(reports[0].person, c.where == 0 ? person : nullptr) << c.name;
  }
  EXPECT_FALSE(item->IsNull()) << c.name;
  Seconds(0.4f);
  EXPECT_NEAR(Vec3::Distance(slot->localPosition(), home), 0, 1e-3) << c.name;
  EXPECT_NEAR(slot->localScale().x, 1.0f, 1e-3) << c.name;
  EXPECT_EQ(slot->localEulerAngles(), turned) << c.name;
  // Without hits on its picture the returned dish could not be picked up again.
  EXPECT_TRUE(item->img_Food->raycastTarget) << c.name;
}

// The last two cases order dish 3, the very dish served, and it still comes back: a matching order
// counts only when the drop lands on that customer. Tests are named by index because the case
// names contain spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(Cases, CounterReturnTest,
                         ::testing::Values(ReturnCase{"customer ordered another dish", 5, 0, true},
                                           ReturnCase{"customer without an order", 0, 0, true},
                                           ReturnCase{"tagged element without a customer", 3, 1, true},
                                           ReturnCase{"untagged element", 3, 2, false}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace lp
