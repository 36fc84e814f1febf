#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CounterFixture.h"
#include "engine/render/SpriteQuad.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "restaurant/PersonPool.h"
#include "shell/GameConst.h"

namespace lp {
namespace {

class CustomersTest : public test::CounterFixture {};

TEST_F(CustomersTest, CustomersComeSevenSecondsAfterTheLastSatDownAndTheFirstTwoOrderTheTutorialDishes) {
  OpenCounter();
  PersonClient* first = SeatedCustomer(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->CurrentFoodData->Id, 1);
  EXPECT_EQ(first->currentIndex, 0);
  EXPECT_TRUE(first->isMan);  // Customer1: one of the two male models
  EXPECT_EQ(first->Animation()->AnimationName(), "stand_zuozi");
  Shot("counter_one.png");
  // The spawner's clock restarts when the bubble opens: nobody new for 7 s.
  auto& onScreen = Spawner()->currentShowPersonlist;
  Seconds(6.9f);
  EXPECT_EQ(onScreen.size(), 1u);
  Seconds(0.2f);
  ASSERT_EQ(onScreen.size(), 2u);
  PersonClient* second = onScreen[1];
  EXPECT_TRUE(second->enter);
  EXPECT_EQ(second->CurrentFoodData->Id, 2);
  EXPECT_EQ(second->currentIndex, 1);
  EXPECT_FALSE(second->HitAreaOn());  // walking: plates cannot be dropped on it
  EXPECT_EQ(second->Animation()->AnimationName(), "walk");
  EXPECT_FALSE(second->Animation()->flipX());
}

// Three customers sent at once, for the screenshot of a full counter.
TEST_F(CustomersTest, AFullCounterSeatsThreeCustomersOnTheirOwnSeats) {
  Bag()->AddFoodInBag(1);
  Bag()->AddFoodInBag(3);
  OpenCounter();
  Frames(1);
  Spawner()->OnCreatePersonClient();
  Spawner()->OnCreatePersonClient();
  for (size_t n = 0; n < 3; ++n) ASSERT_NE(SeatedCustomer(n), nullptr) << n;
  Seconds(6);  // colours on the bars
  Shot("counter_three.png");
  auto& list = Spawner()->currentShowPersonlist;
  for (int seat = 0; seat < 3; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_EQ(list[seat]->currentIndex, seat);
    // The walk ends on arriving within 0.35 world units of the seat's end point.
    Vec2 end = Spawner()->endPoTransfroms[seat]->position().xy();
    EXPECT_LE(Vec2::Distance(list[seat]->gameObject()->position().xy(), end), 0.36f);
  }
}

TEST_F(CustomersTest, WaitingBarTurnsYellowThenRedAndTheCustomerLeavesUnhappyAfterTwentySeconds) {
  OpenCounter();
  PersonClient* c = SeatedCustomer(0);
  ASSERT_NE(c, nullptr);
  struct Sample { float at; Color colour; bool unhappy; const char* animation; };
  const Sample samples[] = {
      {4.5f, PersonClient::color_Green, false, "stand_zuozi"},
      {7.0f, PersonClient::color_Yellow, false, "stand_zuozi"},
      {10.5f, PersonClient::color_Red, true, "stand_bukaixin"},
      {19.5f, PersonClient::color_Red, true, "stand_bukaixin"},
  };
  for (const Sample& s : samples) {
    RunUntil([&] { return c->WaitTime >= s.at; }, 25);
    SCOPED_TRACE(s.at);
    EXPECT_EQ(c->WaitBar()->color, s.colour);
    EXPECT_NEAR(c->WaitBar()->fillAmount, c->WaitTime / 20, 0.01f);
    EXPECT_EQ(c->persionUnhappy, s.unhappy);
    EXPECT_EQ(c->Animation()->AnimationName(), s.animation);
    EXPECT_TRUE(c->HitAreaOn());
  }
  ASSERT_TRUE(RunUntil([&] { return !c->wait; }, 1));
  EXPECT_EQ(c->Animation()->AnimationName(), "bukaixin_xiayizi");
  EXPECT_FALSE(c->HitAreaOn());
  ASSERT_TRUE(RunUntil([&] { return c->level; }, 1));
  EXPECT_EQ(c->Animation()->AnimationName(), "walk_bukaixin");
  EXPECT_TRUE(c->Animation()->flipX());
  // Back at the start it goes back to the pool: hidden, no order.
  ASSERT_TRUE(RunUntil([&] { return !c->gameObject()->activeSelf(); }, 30));
  EXPECT_EQ(c->CurrentFoodData, nullptr);
}

TEST_F(CustomersTest, AWrongDishIsRefusedAndStaysOnItsPlateWhileTheWaitGoesOn) {
  Bag()->AddFoodInBag(2);
  OpenCounter();
  PersonClient* c = SeatedCustomer(0);  // orders dish 1
  ASSERT_NE(c, nullptr);
  float before = c->WaitTime;
  DragPlateTo(0, c);
  Frames(2);
  EXPECT_EQ(c->Animation()->AnimationName(), "jujue");
  EXPECT_TRUE(c->wait);
  EXPECT_FALSE(c->isEatting);
  EXPECT_GT(c->WaitTime, before);
  EXPECT_EQ(Bag()->UserFoodIdBag().at(0), 2);
  EXPECT_FALSE(Counter()->Plate(0)->IsNull());
  ASSERT_TRUE(RunUntil([&] { return c->Animation()->AnimationName() == "stand_zuozi"; }, 1.5f));
}

TEST_F(CustomersTest, TheOrderedDishIsEatenWithItsSoundLoopThenPaidAndTheCustomerLeavesHappy) {
  Bag()->AddFoodInBag(1);
  OpenCounter();
  PersonClient* c = SeatedCustomer(0);
  ASSERT_NE(c, nullptr);
  DragPlateTo(0, c);
  Frames(2);
  EXPECT_TRUE(c->isEatting);
  EXPECT_FALSE(c->HitAreaOn());
  EXPECT_EQ(c->Animation()->AnimationName(), "eat");
  EXPECT_EQ(Bag()->UserFoodIdBag().at(0), 0);
  EXPECT_TRUE(Counter()->Plate(0)->IsNull());
  ASSERT_TRUE(RunUntil([&] { return c->isEatingFinsh; }, 3.5f));
  EXPECT_EQ(c->Animation()->AnimationName(), "kaixin_xiayizi");
  ASSERT_TRUE(RunUntil([&] { return c->level; }, 1));
  EXPECT_EQ(c->Animation()->AnimationName(), "walk");
}

TEST_F(CustomersTest, TheFirstOrderLightsTheTutorialBubbleAndHoldsTheCustomers) {
  OpenCounter();
  Game::ShowGuide = true;  // as the host's "Y" would
  PersonClient* c = SeatedCustomer(0);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(GameConst::GuideStart);
  EXPECT_EQ(GameConst::CurrentGuideStepId, 1);
  EXPECT_TRUE(UIComponent::Instan->IsShown(UIType::Guide));
  EXPECT_TRUE(c->pause);                               // held while the hint is up...
  EXPECT_EQ(c->Animation()->timeScale(), 1);           // ...without freezing the rig
}

TEST_F(CustomersTest, LeavingTheCounterFreezesTheCustomersAndComingBackResumesThem) {
  OpenCounter();
  PersonClient* c = SeatedCustomer(0);
  ASSERT_NE(c, nullptr);
  UIComponent::Instan->Close(UIType::MainView, false);
  Seconds(2);
  float frozen = c->WaitTime;
  Seconds(1);
  EXPECT_EQ(c->WaitTime, frozen);
  EXPECT_TRUE(c->pause);
  EXPECT_EQ(c->Animation()->timeScale(), 0);
  OpenCounter();
  Seconds(1);
  EXPECT_FALSE(c->pause);
  EXPECT_GT(c->WaitTime, frozen);
  EXPECT_EQ(c->Animation()->timeScale(), 1);
}

}  // namespace
}  // namespace lp

namespace lp {
namespace {

// Design-pixel box (top-left origin) of a drawn piece of a customer.
struct Box {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  void Add(Vec2 p) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  Vec2 Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool Contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

Box DesignBox(const GameObject* o) {
  Vec2 c[4];
  o->WorldCorners(c);
  Box b;
  for (Vec2 p : c) b.Add(Renderer::WorldToDesign(p));
  return b;
}

// The rig's pieces as drawn this frame, by sprite name.
std::vector<std::pair<std::string, Box>> DrawnPieces(const PersonClient* c) {
  std::vector<SpriteQuad> quads;
  c->Animation()->CollectQuads(quads);
  std::vector<std::pair<std::string, Box>> out;
  for (const SpriteQuad& q : quads) {
    Box b;
    for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}})
      b.Add(Renderer::WorldToDesign(q.transform.Apply({corner.x * q.size.x, corner.y * q.size.y})));
    out.emplace_back(*q.sprite, b);
  }
  return out;
}

const Box* Piece(const std::vector<std::pair<std::string, Box>>& pieces, const std::string& suffix) {
  for (auto& [name, box] : pieces)
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      return &box;
  return nullptr;
}

enum class Part { Head, Chest, Body };
struct ServeCase {
  Part part;
  int firstCharacter;  // pool entry of the customer at the left seat
};

class ServingTest : public test::CounterFixture, public ::testing::WithParamInterface<ServeCase> {
 protected:
  float CounterTop() { return DesignBox(Counter()->gameObject()->Find("Bg_Checkstand")).top; }

  // Where a player aims at the customer: the middle of the face, of the chest,
  // or the lowest part of the body the counter leaves in sight.
  Vec2 Aim(const PersonClient* c, Part part) {
    auto pieces = DrawnPieces(c);
    const Box* head = Piece(pieces, "_head");
    const Box* torso = Piece(pieces, "_torso");
    const Box* pelvis = Piece(pieces, "_pelvis");
    EXPECT_TRUE(head && torso && pelvis);
    if (!head || !torso || !pelvis) return {};
    switch (part) {
      case Part::Head: return head->Centre();
      case Part::Chest: return torso->Centre();
      case Part::Body: return {pelvis->Centre().x, std::min(pelvis->Centre().y, CounterTop() - 6)};
    }
    return {};
  }
};

TEST_P(ServingTest, APlateDroppedAnywhereOnASeatedCustomerIsTaken) {
  const ServeCase param = GetParam();
  GameConst::CurrentGuideStepId = 5;  // past the tutorial: everyone orders a dish on the plates
  for (int i = 0; i < 3; ++i) Bag()->AddFoodInBag(1);
  PersonPool::index = param.firstCharacter;
  OpenCounter();
  Frames(1);
  Spawner()->OnCreatePersonClient();
  Spawner()->OnCreatePersonClient();
  for (size_t n = 0; n < 3; ++n) ASSERT_NE(SeatedCustomer(n), nullptr) << n;
  const float counterTop = CounterTop();
  for (int seat = 0; seat < 3; ++seat) {
    PersonClient* c = Spawner()->currentShowPersonlist[seat];
    SCOPED_TRACE(::testing::Message() << "seat " << seat << " " << c->gameObject()->name());
    ASSERT_EQ(c->CurrentFoodData->Id, 1);
    // The whole figure in sight takes the plate: every drawn piece, down to the counter.
    const Box area = DesignBox(c->CollisionArea());
    for (auto& [name, box] : DrawnPieces(c)) {
      float bottom = std::min(box.bottom, counterTop);
      if (box.top >= counterTop) continue;  // behind the counter
      EXPECT_TRUE(area.Contains({box.left, box.top}) && area.Contains({box.right, bottom}))
          << name << " drawn at x " << box.left << ".." << box.right << " y " << box.top << ".." << bottom
          << " outside the drop area x " << area.left << ".." << area.right << " y " << area.top << ".."
          << area.bottom;
    }
    Drag(DesignCentre(Counter()->Plate(seat)->gameObject()), Aim(c, param.part));
    Frames(2);
    EXPECT_TRUE(c->isEatting);
    EXPECT_EQ(Bag()->UserFoodIdBag().at(seat), 0);
    // The emptied plate is back at its own size for the next dish.
    Seconds(0.3f);
    EXPECT_EQ(Counter()->Plate(seat)->gameObject()->localScale(), (Vec3{1, 1, 1}));
  }
}

std::string CaseName(const ::testing::TestParamInfo<ServeCase>& info) {
  static const char* const kParts[] = {"Head", "Chest", "Body"};
  return std::string(kParts[static_cast<int>(info.param.part)]) + "FromCharacter" +
         std::to_string(info.param.firstCharacter + 1);
}

// Seats 0, 1, 2 get characters 1-3, then 4, 5, 1: every character at some seat, hit at each part.
INSTANTIATE_TEST_SUITE_P(EveryPartAndCharacter, ServingTest,
                         ::testing::Values(ServeCase{Part::Head, 0}, ServeCase{Part::Chest, 0},
                                           ServeCase{Part::Body, 0}, ServeCase{Part::Head, 3},
                                           ServeCase{Part::Chest, 3}, ServeCase{Part::Body, 3}),
                         CaseName);

}  // namespace
}  // namespace lp
