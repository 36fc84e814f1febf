// The counter takes back the hooks it puts on the bag and the guide when it goes.
#include <gtest/gtest.h>

#include "restaurant/CounterFixture.h"
#include "tutorial/GuideSystem.h"

namespace lp::test {
namespace {

class CounterHooksTest : public CounterFixture {};

TEST_F(CounterHooksTest, TheCounterTakesBackItsHooksWhenItGoes) {
  ASSERT_NE(OpenCounter(), nullptr);
  ASSERT_TRUE(static_cast<bool>(Bag()->OnUserGoldChangeEvent));
  ASSERT_TRUE(static_cast<bool>(GuideSystem::PauseCustomers));
  GameObject::Destroy(Counter()->gameObject());
  Frames(1);
  EXPECT_FALSE(static_cast<bool>(Bag()->OnUserGoldChangeEvent));
  EXPECT_FALSE(static_cast<bool>(GuideSystem::PauseCustomers));
  Bag()->AddGold(5);  // nothing calls into the view that has gone
  Frames(2);
}

}  // namespace
}  // namespace lp::test
