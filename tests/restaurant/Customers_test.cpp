#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "CounterFixture.h"
#include "engine/render/SpriteQuad.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "restaurant/PersonPool.h"
#include "shell/GameConst.h"

namespace lp {
namespace {

class CustomersTest : public test::CounterFixture {
 protected:
  // Plays `seconds` of frames and keeps the most customers seen at one seat at
  // once (sitting down, waiting, eating or getting up: not walking).
  void PlayWatchingSeats(float seconds) {
    for (int f = 0, n = static_cast<int>(seconds * 60); f < n; ++f) {
      Frames(1);
      int atSeat[PersonClientControl::kSeatCount] = {};
      for (PersonClient* c : Spawner()->currentShowPersonlist)
        if (c->CurrentFoodData && !c->enter && !c->level) ++atSeat[c->currentIndex];
      for (int n : atSeat) mostOnOneSeat = std::max(mostOnOneSeat, n);
    }
  }
  int mostOnOneSeat = 0;

  // A game of a player past the tutorial for each case of a table: the first
  // case plays on the fixture's game, the others on a new one.
  template <class Case, size_t N>
  void ForEachCaseAfresh(const Case (&cases)[N], const std::function<void(const Case&)>& play) {
    for (size_t i = 0; i < N; ++i) {
      SCOPED_TRACE(cases[i].what);
      if (i > 0) {
        TearDown();
        SetUp();
      }
      mostOnOneSeat = 0;
      GameConst::CurrentGuideStepId = 4;  // the tutorial's dishes are behind this player
      play(cases[i]);
    }
  }
};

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

// Each seated and each served customer asks the guide for its step; a player
// past the tutorial gets no guide line for any of them.
TEST_F(CustomersTest, CustomersPastTheTutorialWriteNoGuideLines) {
  Game::ShowGuide = true;  // as the host's "Y" would
  GameConst::CurrentGuideStepId = 4;
  Bag()->AddFoodInBag(3);
  Bag()->AddFoodInBag(3);
  test::LogCapture log;
  OpenCounter();
  for (size_t n = 0; n < 2; ++n) {
    PersonClient* c = SeatedCustomer(n);
    ASSERT_NE(c, nullptr) << "customer " << n;
    ASSERT_EQ(c->CurrentFoodData->Id, 3);
    DragPlateTo(static_cast<int>(n), c);
    ASSERT_TRUE(RunUntil([&] { return c->isEatingFinsh; }, 4)) << "customer " << n;
  }
  EXPECT_FALSE(GameConst::GuideIsShow);
  EXPECT_FALSE(log.Contains("当前引导步骤Id"));
}

// Orders of a player past the tutorial, from what the bag holds: a dish on the
// plates, else the next dish to unlock once it is affordable, else an unlocked dish.
TEST_F(CustomersTest, OrdersFollowThePlatesTheUnlockedDishesAndTheGold) {
  struct Case {
    const char* what;
    std::vector<int> plates;    // the plates' dishes in slot order; 0: that plate was sold
    std::vector<int> unlocked;  // unlocked besides those of a new player
    int gold;
    std::set<int> orders;       // what every customer may order
  };
  const Case cases[] = {
      {"three plates of fries", {3, 3, 3}, {}, 0, {3}},
      {"one plate on the middle slot", {0, 4}, {}, 0, {4}},
      {"empty plates, the next dish just affordable", {}, {}, 30, {2}},
      // Dishes 5 and 10 are every Google-line player's from the first start.
      {"empty plates, the next dish too dear", {}, {2, 3}, 149, {1, 2, 3, 5, 10}},
  };
  ForEachCaseAfresh<Case>(cases, [&](const Case& c) {
    for (int id : c.unlocked) Bag()->AddUserUnLockFoodId(id);
    Bag()->SetGold(c.gold);
    for (int dish : c.plates) Bag()->AddFoodInBag(dish ? dish : 1);
    for (size_t slot = 0; slot < c.plates.size(); ++slot)
      if (!c.plates[slot]) Bag()->ConsumBagFood(1, static_cast<int>(slot));
    OpenCounter();
    auto& onScreen = Spawner()->currentShowPersonlist;
    for (size_t n = 0; n < 2; ++n) {
      ASSERT_TRUE(RunUntil([&] { return onScreen.size() > n; }, 20)) << "customer " << n;
      ASSERT_NE(onScreen[n]->CurrentFoodData, nullptr);
      int ordered = onScreen[n]->CurrentFoodData->Id;
      EXPECT_EQ(c.orders.count(ordered), 1u) << "customer " << n << " ordered " << ordered;
    }
  });
}

// Whatever view is opened over the counter, the customers and the spawner wait
// for the player: nobody walks in unseen, and no seat ever holds two customers,
// while the view is open or after the player is back.
TEST_F(CustomersTest, NoSeatEverHoldsTwoCustomersWhicheverViewIsOpen) {
  struct Case {
    const char* what;
    std::function<void(PersonClient* seated)> open;
    std::function<void()> close;
  };
  auto tapBubble = [this](PersonClient* c) { Tap(DesignCentre(c->Bubble())); };
  auto closeMenu = [this] { ASSERT_TRUE(TapPath("UIMenu_Panel/Bg/Border/Btn_Close")); };
  const Case cases[] = {
      {"the menu from a customer's bubble", tapBubble, closeMenu},
      {"the menu from a customer's bubble, left by the back key", tapBubble,
       [this] {
         Key("Escape");
         Seconds(0.6f);  // the leave question opens
         ASSERT_TRUE(TapPath("UITips_Popup_Panel/Had_Ads/Btn_Confirm_Left") ||
                     TapPath("UITips_Popup_Panel/Bg/Btn_Confirm_Left"));
       }},
      {"the menu from its button", [this](PersonClient*) { ASSERT_TRUE(TapPath("UIMain_Panel/Left/Menu_Btn")); },
       closeMenu},
      {"the shop", [this](PersonClient*) { ASSERT_TRUE(TapPath("UIMain_Panel/Right/Shopping_Btn")); },
       [this] { ASSERT_TRUE(TapPath("UIShopping_Panel/Btn_Close")); }},
      {"the chopping board, left by its back button",
       [&](PersonClient* c) {
         tapBubble(c);
         Seconds(1);  // the book opens on the first leaf, where the fruit platter is
         ASSERT_TRUE(TapPath("UIMenu_Panel/Bg/Center/Page1/FoodItem1"));
       },
       [this] {
         ASSERT_TRUE(UIComponent::Instan->IsShown(UIType::ChopVegetablesView))
             << ::testing::PrintToString(UIComponent::Instan->ShownViews());
         ASSERT_TRUE(TapPath("ChopVegetables_Panel/Blue_Bg/Btn_Back"));
         Seconds(1);
         ASSERT_TRUE(TapPath("UITips_Popup_Panel/Bg/Btn_Confirm_Left"));
       }},
  };
  ForEachCaseAfresh<Case>(cases, [&](const Case& c) {
    Bag()->AddFoodInBag(1);  // every customer orders the fruit platter on the plate
    OpenCounter();
    PersonClient* first = SeatedCustomer(0);
    ASSERT_NE(first, nullptr);
    // The spawner's clock is near its next customer when the view opens.
    PlayWatchingSeats(5.5f);
    c.open(first);
    Seconds(1);
    EXPECT_FALSE(Counter()->InShow());
    const int created = Spawner()->createPersonIndex;
    const float waited = first->WaitTime;
    const float videoCheck = Counter()->freshTimer;
    PlayWatchingSeats(40);
    EXPECT_EQ(Spawner()->createPersonIndex, created) << "customers came while the view was open";
    EXPECT_EQ(first->WaitTime, waited);
    EXPECT_LE(Counter()->freshTimer, videoCheck) << "the video button's check stands still too (closing resets it)";
    c.close();
    // Back behind the loading overlay the customers wait for the counter to be
    // entered, and so does the spawner.
    ASSERT_TRUE(RunUntil([&] { return !first->pause; }, 4));
    EXPECT_EQ(Spawner()->createPersonIndex, created) << "a customer came before the counter was entered";
    PlayWatchingSeats(60);
    EXPECT_GT(Spawner()->createPersonIndex, created + 2) << "the customers came again";
    EXPECT_EQ(mostOnOneSeat, 1);
  });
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
