// Playing step records by FoodType, the timed bar and the fire-switch hint,
// through real drags and frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/FireSwitchHint.h"
#include "cooking/toolkit/StepRecordPlayer.h"
#include "cooking/toolkit/ToolkitFixture.h"
#include "engine/ui/Image.h"
#include "support/TestSupport.h"

namespace lp {
namespace {

// Every record shares one food id, so the tests tell records apart by Id. FoodType selects the
// item that plays the record, and Opportunity the group it falls into.
StepData Record(int id, int foodType, int opportunity = 0) {
  StepData s;
  s.Id = id;
  s.StepFoodId = 10017;
  s.FoodType = foodType;
  s.Opportunity = opportunity;
  s.StepName = "record " + std::to_string(id);
  return s;
}

// Keeps the order of the records, so comparing the result checks order as well as content.
std::vector<int> Ids(const std::vector<StepData>& records) {
  std::vector<int> out;
  for (auto& r : records) out.push_back(r.Id);
  return out;
}

class StepRecordPlayerTest : public test::ToolkitFixture {
 protected:
  void SetUp() override {
    ToolkitFixture::SetUp();
    plate = game->engine().scene().CreateObject("Plate", panel);
    // The food is a child of the plate and travels with it from x = -600 to the stage's
    // plateTarget at x = -300.
    plate->SetSizeDelta({200, 120});
    plate->SetLocalPosition({-600, -100, 0});
    GameObject* food = AddImage("Food", plate, {0, 10}, {80, 80});
    plateFood = food->AddComponent<DropPlateFoodItem>();
    pot = AddImage("Pot", panel, {300, 0}, {200, 200}, "Pot");
    // Takes hits like the pot but has a different tag, which makes it a real miss for a record
    // aimed at "Pot".
    bowl = AddImage("Bowl", panel, {300, 250}, {150, 150}, "Bowl");
    player.stage.parent = panel;
    player.stage.targetTag = "Pot";
    player.stage.plateFood = plateFood;
    player.stage.plateTarget = {-300, -100, 0};
    player.stage.fingerTarget = pot->position();
    player.stage.onLanded = [this](const StepData& s, Vec3) { landed.push_back(s.Id); };
  }

  GameObject *plate = nullptr, *pot = nullptr, *bowl = nullptr;
  DropPlateFoodItem* plateFood = nullptr;
  StepRecordPlayer player;
  std::vector<int> landed;
};

TEST_F(StepRecordPlayerTest, APlateRecordIsDraggedIntoTheTargetAndReportsOnce) {
  int done = 0;
  ASSERT_TRUE(player.Play(Record(1, 1), [&] { ++done; }));
  // The food's screen position is read for the drag, so the plate has to be at rest first.
  Seconds(DropPlateFoodItem::kPlateSeconds + 0.1f);
  EXPECT_EQ(plate->localPosition().x, -300) << "the plate slid in";
  // A miss first (on something else that takes hits): the food returns and nothing is reported.
  Drag(ScreenOf(plateFood->gameObject()), ScreenOf(bowl));
  Seconds(0.5f);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(landed.empty());
  Drag(ScreenOf(plateFood->gameObject()), ScreenOf(pot));
  // Landing is reported with the release itself, without waiting a frame more, while the
  // completion follows only after the plate has slid away.
  EXPECT_EQ(landed, std::vector<int>{1});
  Seconds(DropPlateFoodItem::kPlateSeconds + 0.1f);  // the plate leaves, then the item reports
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(plate->activeSelf());
  Seconds(2);
  EXPECT_EQ(done, 1);
}

TEST_F(StepRecordPlayerTest, EachFoodTypeGoesToItsRegisteredItem) {
  struct Seen {
    std::vector<int> ids;
    StepRecordPlayer::Done done;
  };
  Seen three, relish;
  int closed = 0;
  // The shipped items step aside for the test's and come back after it.
  struct Restore {
    // The registry belongs to the class and not to a player, so a replaced entry would leak into
    // the tests that follow. The destructor puts the old one back even when an assertion leaves
    // the test early.
    FoodType type;
    StepRecordPlayer::ItemPlayer previous;
    ~Restore() { StepRecordPlayer::Register(type, std::move(previous)); }
  };
  // The guards start empty and receive the old players from Register's return value. They are
  // declared after the variables the lambdas refer to, so the lambdas are unregistered before
  // those variables die.
  Restore restoreThree{FoodType::Three, nullptr}, restoreRelish{FoodType::Relish, nullptr};
  restoreThree.previous = StepRecordPlayer::Register(FoodType::Three, [&](const std::vector<StepData>& r, const StepPlayStage& stage,
                                                  StepRecordPlayer::Done done) -> StepRecordPlayer::Closer {
    EXPECT_EQ(stage.targetTag, "Pot");
    three = {Ids(r), done};
    return [&] { ++closed; };
  });
  restoreRelish.previous = StepRecordPlayer::Register(FoodType::Relish, [&](const std::vector<StepData>& r, const StepPlayStage&,
                                                   StepRecordPlayer::Done done) -> StepRecordPlayer::Closer {
    relish = {Ids(r), done};
    // An item may return no closer, and CloseAll has to cope with that.
    return nullptr;
  });
  int doneThree = 0, doneRelish = 0;
  EXPECT_TRUE(player.Play(Record(7, 3), [&] { ++doneThree; }));
  // Relish records go to their item together in one call and share one completion.
  EXPECT_TRUE(player.Play({Record(8, 2), Record(9, 2)}, [&] { ++doneRelish; }));
  EXPECT_EQ(three.ids, std::vector<int>{7});
  EXPECT_EQ(relish.ids, (std::vector<int>{8, 9}));
  three.done();
  three.done();  // an item reporting twice still completes once
  relish.done();
  EXPECT_EQ(doneThree, 1);
  EXPECT_EQ(doneRelish, 1);
  player.CloseAll();
  player.CloseAll();
  // Counts the closer over the completion and both CloseAll calls: it may run only once in all.
  EXPECT_EQ(closed, 1);
}

TEST_F(StepRecordPlayerTest, ARecordNoItemPlaysIsRefused) {
  test::LogCapture log;
  int done = 0;
  // A refused Play returns false and never calls the completion, so a caller has to look at the
  // result and not wait. An empty list is refused in the same way.
  EXPECT_FALSE(player.Play(Record(5, 42), [&] { ++done; }));
  EXPECT_FALSE(player.Play(std::vector<StepData>{}, [&] { ++done; }));
  EXPECT_TRUE(log.Contains("FoodType 42"));
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(StepRecordPlayer::IsRegistered(42));
  EXPECT_TRUE(StepRecordPlayer::IsRegistered(1));
}

TEST(StepRecordGroups, GroupsKeepTheirFirstAppearanceAndTableOrder) {
  std::vector<StepData> records = {Record(1, 1, 0), Record(2, 2, 20), Record(3, 2, 0), Record(4, 3, 20),
                                   Record(5, 1, 45)};
  // The opportunities read 0, 20, 0, 20, 45 down the table. Each key is placed where it first
  // appears, and records 1 and 3 share group 0 although record 2 stands between them.
  auto groups = StepRecordPlayer::GroupByOpportunity(records);
  EXPECT_EQ(groups.keys(), (std::vector<int32_t>{0, 20, 45}));
  EXPECT_EQ(Ids(*groups.Find(0)), (std::vector<int>{1, 3}));
  EXPECT_EQ(Ids(*groups.Find(20)), (std::vector<int>{2, 4}));
  // Splits by FoodType alone: records 2 and 3 have type 2 and go to relish whatever their
  // opportunity, and the others keep their order in food.
  auto split = StepRecordPlayer::SplitRelish(records);
  EXPECT_EQ(Ids(split.relish), (std::vector<int>{2, 3}));
  EXPECT_EQ(Ids(split.food), (std::vector<int>{1, 4, 5}));
}

TEST(TimedProgressBar, GainsFiveOncePerFullSecondUpToAHundred) {
  struct Case {
    const char* what;
    float frame;
    int frames;
    int value;
  };
  // Six frames of 0.5 s make 3 seconds and 3 gains, so 15. Three frames of 2.5 s also give 15 and
  // not 35, because one Advance adds 5 at most once. 3700 frames are over 61 seconds, which would
  // give 305 without the limit of 100. The 61 and 601 frames go one past the full second, so
  // rounding in the summed 1/60 steps cannot decide the result.
  const Case cases[] = {
      {"59 frames: not a second yet", 1 / 60.0f, 59, 0},
      {"61 frames", 1 / 60.0f, 61, 5},
      {"ten seconds at 60 fps", 1 / 60.0f, 601, 50},
      {"half-second frames", 0.5f, 6, 15},
      {"long frames gain one step each", 2.5f, 3, 15},
      {"a minute stops at 100", 1 / 60.0f, 3700, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TimedProgress bar;
    for (int i = 0; i < c.frames; ++i) bar.Advance(c.frame);
    EXPECT_EQ(bar.value, c.value);
    EXPECT_EQ(bar.Full(), c.value == 100);
  }
}

TEST_F(StepRecordPlayerTest, TheFireSwitchPulsesAndTheFingerTapsAfterThreeSeconds) {
  GameObject* button = AddImage("Switch", panel, {500, -200}, {120, 120});
  Image* icon = AddImage("Icon", button, {0, 0}, {80, 80})->GetComponent<Image>();
  FireSwitchHint hint;
  hint.Start(panel, button, icon);
  ASSERT_NE(hint.finger(), nullptr);
  // Early enough that the pulse is under way while the finger is still waiting for its delay.
  Seconds(0.4f);
  EXPECT_TRUE(hint.Pulsing());
  EXPECT_LT(icon->color.g, 0.9f) << "on its way from white to red";
  EXPECT_FALSE(hint.finger()->IsVisible());
  // Together with the 0.4 s before, this is safely past the delay counted from Start.
  Seconds(FireSwitchHint::kFingerDelay);
  EXPECT_TRUE(hint.finger()->IsVisible());
  // Stop hides the finger but keeps it, and sets the icon back to white at once instead of letting
  // the pulse run out. Only Close below gives the finger up.
  hint.Stop();
  EXPECT_FALSE(hint.Pulsing());
  EXPECT_FALSE(hint.finger()->IsVisible());
  EXPECT_EQ(icon->color.g, 1);
  Seconds(1);
  EXPECT_EQ(icon->color.g, 1) << "nothing paints it after the stop";
  hint.Close();
  EXPECT_EQ(hint.finger(), nullptr);
}

}  // namespace
}  // namespace lp
