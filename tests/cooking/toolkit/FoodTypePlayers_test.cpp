// Every food type item played by StepRecordPlayer through real drags and taps:
// the stage's reactions, one completion, the item offered until then, and a
// close while the item is out puts it away without completing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cooking/toolkit/Animation_Egg.h"
#include "cooking/toolkit/DropBabecueBrush.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "cooking/toolkit/DropRelishDishItem.h"
#include "cooking/toolkit/Five_RelishDishItem.h"
#include "cooking/toolkit/FoodType_Four.h"
#include "cooking/toolkit/FoodType_Seven.h"
#include "cooking/toolkit/FoodType_Six.h"
#include "cooking/toolkit/FoodType_Three.h"
#include "cooking/toolkit/StepRecordPlayer.h"
#include "cooking/toolkit/Three_RelishDishItem.h"
#include "cooking/toolkit/ToolkitItemFixture.h"
#include "engine/scene/GameObject.h"

namespace lp {
namespace {

using test::Record;
using Log = std::vector<std::string>;

// One row of the table that both tests below walk through. `offered` is asked twice in a round: it
// must give the item after the entrance and null after the completion or the close. `expected` is
// compared with the whole log, so an extra, missing or reordered reaction fails the row.
struct Case {
  const char* what;
  std::vector<StepData> records;
  RelishTray tray;
  std::function<GameObject*(StepRecordPlayer&)> offered;  // the item out for the player
  std::function<void(GameObject*)> act;
  float settle;  // seconds from the act to the completion
  Log expected;
};

// Hides the item type behind one function signature, so rows for different items fit the same
// field. Null means the player is offering nothing of type T at that moment.
template <typename T>
std::function<GameObject*(StepRecordPlayer&)> OfferedAs() {
  return [](StepRecordPlayer& p) -> GameObject* {
    T* item = p.Offered<T>();
    return item ? item->gameObject() : nullptr;
  };
}

// The stage is filled once per test and shared by every row; the loops below only switch
// relishTray before each Play.
class FoodTypePlayerTest : public test::ToolkitItemFixture {
 protected:
  void SetUp() override {
    ToolkitItemFixture::SetUp();
    start = AddImage("RelishDishInitPos", panel, {-400, -560}, {10, 10}, "Untagged", false);
    stay = AddImage("RelishStay", panel, {180, 140}, {10, 10}, "Untagged", false);
    eggPlace = AddImage("EggPlace", panel, {250, 120}, {10, 10}, "Untagged", false);
    StepPlayStage& s = player.stage;
    s.parent = panel;
    s.targetTag = "Pot";
    s.start = {-500, -560, 0};
    s.target = {-330, -200, 0};
    s.stay = {160, 150, 0};
    s.fingerTarget = target->position();
    s.relishTarget = {-330, -220, 0};
    s.relishStart = start;
    s.relishStay = stay;
    s.eggParent = eggPlace;
    s.brushSeconds = 1.0f;
    s.onPourStart = [this](const StepData& r) { log.push_back("pourStart " + std::to_string(r.StepFoodId)); };
    s.onPourEnd = [this](const StepData& r) { log.push_back("pourEnd " + std::to_string(r.StepFoodId)); };
    s.onLanded = [this](const StepData& r, Vec3) { log.push_back("landed " + std::to_string(r.StepFoodId)); };
    // The brush reports repeatedly during a drag, so repeats in a row are folded into one entry
    // and reports for objects other than the target are dropped. The 80 wiggle frames of the brush
    // row therefore leave a single "brush".
    s.onBrush = [this](GameObject* o) {
      if (o == target && (log.empty() || log.back() != "brush")) log.push_back("brush");
    };
  }

  void DragOnto(GameObject* o) { Drag(ScreenOf(o), ScreenOf(target)); }

  std::vector<Case> Cases() {
    // Looks the tray up through RelishDishHolder, so the same action serves the five-dish and the
    // three-dish row. It uses the first dish only, which is enough because each of those rows
    // plays one record.
    auto useDish = [this](GameObject* tray) {
      auto* holder = tray->GetComponent<RelishDishHolder>();
      DragOnto(holder->dishes().front()->gameObject());
    };
    // The lambdas capture nothing but `this`, so the rows stay usable after this function has
    // returned.
    return {
        {"relish, five-dish tray", {Record(20002, 2)}, RelishTray::Five, OfferedAs<Five_RelishDishItem>(), useDish,
         7.5f, {"pourEnd 20002"}},
        {"relish, three-dish tray", {Record(20002, 2)}, RelishTray::Three, OfferedAs<Three_RelishDishItem>(), useDish,
         7.5f, {"pourEnd 20002"}},
        {"tipped bowl", {Record(10233, 3)}, RelishTray::Five, OfferedAs<FoodType_Three>(),
         [this](GameObject* bowl) { DragOnto(bowl); }, 3.0f,
         {"pourStart 10233", "pourEnd 10233"}},
        {"tray portion", {Record(10233, 4, 0, 10234)}, RelishTray::Five, OfferedAs<FoodType_Four>(),
         [this](GameObject* tray) {
           // What is offered is the tray, but what has to be dragged is the portion lying on it.
           DragOnto(tray->GetComponent<FoodType_Four>()->dropFoodNeedCreateItem->gameObject());
         },
         0.5f, {"landed 10233"}},
        {"egg", {Record(10010, 5)}, RelishTray::Five, OfferedAs<Animation_Egg>(),
         [this](GameObject* egg) {
           // The egg needs two taps with a pause between them. Its screen position is read again
           // for the second tap, so the tap still hits if the egg has moved.
           Tap(ScreenOf(egg));
           Seconds(0.9f);
           Tap(ScreenOf(egg));
         },
         2.5f, {"landed 10010"}},
        {"brush", {Record(20003, 6)}, RelishTray::Five, OfferedAs<FoodType_Six>(),
         [this](GameObject* pot) {
           GameObject* brush = pot->GetComponent<FoodType_Six>()->dropBabecueBrush->gameObject();
           // At 60 frames a second, 80 frames are about 1.3 s over the target, more than the 1.0 s
           // set in brushSeconds, so the brushing is complete before the release.
           PressMoveWiggle(ScreenOf(brush), ScreenOf(target), 80);
           Release(ScreenOf(target));
         },
         0.1f, {"brush"}},
        {"hot-oil bowl", {Record(20027, 7)}, RelishTray::Five, OfferedAs<FoodType_Seven>(),
         [this](GameObject* bowl) { DragOnto(bowl); }, 6.0f, {"pourEnd 20027"}},
    };
  }

  StepRecordPlayer player;
  GameObject *start = nullptr, *stay = nullptr, *eggPlace = nullptr;
  Log log;
};

TEST_F(FoodTypePlayerTest, EachFoodTypeIsPlayedByItsItemAndCompletesOnce) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    log.clear();
    player.stage.relishTray = c.tray;
    // The callback keeps a reference to this round's counter, so a call arriving after the round
    // would write to a dead variable. Closing everything at the end of the round also gives the
    // next row an empty stage.
    int done = 0;
    ASSERT_TRUE(player.Play(c.records, [&] { ++done; }));
    Seconds(1.2f);
    GameObject* item = c.offered(player);
    ASSERT_NE(item, nullptr) << "the item is out and offered";
    EXPECT_TRUE(item->activeInHierarchy());
    EXPECT_EQ(done, 0);
    c.act(item);
    Seconds(c.settle);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(c.offered(player), nullptr) << "nothing is offered once the item is through";
    // Waits on after the completion to catch a second report that would come late.
    Seconds(2);
    EXPECT_EQ(done, 1);
    player.CloseAll();
  }
}

TEST_F(FoodTypePlayerTest, AClosedStationPutsAwayWhatIsOutWithoutCompleting) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    player.stage.relishTray = c.tray;
    int done = 0;
    ASSERT_TRUE(player.Play(c.records, [&] { ++done; }));
    Seconds(1.2f);
    GameObject* item = c.offered(player);
    ASSERT_NE(item, nullptr);
    // Taken before the close, because closing may destroy the object and leave `item` dangling.
    // The check below asks expired() first, and only a living object is passed on to the pool.
    std::weak_ptr<GameObject> alive = item->weak();
    player.CloseAll();
    EXPECT_EQ(c.offered(player), nullptr);
    Frames(1);  // a closed egg is destroyed at the frame's end
    EXPECT_TRUE(alive.expired() || ItemPool::IsFree(item)) << "back in the pool or gone";
    // Longer than the entrance, so a completion left running by the closed item would show up
    // here.
    Seconds(3);
    EXPECT_EQ(done, 0);
  }
}

}  // namespace
}  // namespace lp
