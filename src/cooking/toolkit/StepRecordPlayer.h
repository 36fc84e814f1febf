#pragma once
// Plays a station's step records by their FoodType, the way every mini-game
// adds its ingredients:
//
//   1  the plate's food (DropPlateFoodItem): the plate slides in, the food is
//      dragged onto the target, the plate leaves;
//   2  a relish tray: all the records of a run are poured one dish after another;
//   3..7  the food type items (bowl, tray, egg, brush, hot-oil bowl).
//
// A station fills in its stage once per opening (where items come from and go
// to, the target tag, its own reactions) and calls Play; the item reports back
// through one completion, `done`, which runs exactly once. The station closes
// everything still out with CloseAll in its OnClose.
//
// Each FoodType's item is plugged in by registration, so a new item never edits
// a switch here:
//   StepRecordPlayer::Register(FoodType::Three, [](const std::vector<StepData>& records,
//                                                   const StepPlayStage& stage, StepRecordPlayer::Done done) {
//     auto* item = ItemPool::GetNewItem("UI/Item/FoodType_Three")->GetComponent<FoodType_Three>();
//     ... bind the stage's reactions and `done`, item->SetData(records[0], ...) ...
//     return StepRecordPlayer::Closer([item] { item->OnClose(); });
//   });
// FoodType 1 is registered here; the others by the toolkit file of their item.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/OrderedMap.h"
#include "data/StepData.h"
#include "engine/core/Math.h"

namespace lp {

class DropPlateFoodItem;
class GameObject;

enum class FoodType : int32_t { Plate = 1, Relish = 2, Three = 3, Four = 4, Egg = 5, Six = 6, Seven = 7 };

// Where and how a station's records enter its mini-game.
struct StepPlayStage {
  GameObject* parent = nullptr;   // pooled items are placed under it ("Green_Bg", "Blue_Bg")
  std::string targetTag;          // the tag of the drop target ("Pot", "Bowl", "Blender", ...)
  Vec3 start, target, stay;       // local positions under parent: entry, target, pouring place
  Vec3 fingerTarget;              // world point the drag hints point at
  DropPlateFoodItem* plateFood = nullptr;  // FoodType 1: the station's plate food
  Vec3 plateTarget;               // FoodType 1: local position the plate slides in to
  bool hidePlateFood = false;     // FoodType 1: the food leaves the plate when dropped (the plate goes out empty)
  float brushSeconds = 0;         // FoodType 6: brushing time
  // The station's reactions (each may be empty).
  std::function<void(const StepData&)> onPourStart, onPourEnd;
  std::function<void(const StepData&, Vec3)> onLanded;  // food reached the target at a world point
};

class StepRecordPlayer {
 public:
  using Done = std::function<void()>;
  using Closer = std::function<void()>;
  // Plays `records` on `stage`, calls `done` when the item is through, and
  // returns what puts the item away (may be empty).
  using ItemPlayer = std::function<Closer(const std::vector<StepData>& records, const StepPlayStage& stage, Done done)>;

  // Plugs in the item of a FoodType and returns the one it replaces (empty
  // when none); an empty player takes the type out again.
  static ItemPlayer Register(FoodType type, ItemPlayer player);
  static bool IsRegistered(int32_t foodType);

  StepPlayStage stage;

  // Plays `records` by the FoodType of the first one: a relish run (2) as one
  // tray, any other type one record. False (logged) when nothing plays that
  // type or the list is empty; `done` does not run then.
  bool Play(const std::vector<StepData>& records, Done done);
  bool Play(const StepData& record, Done done) { return Play(std::vector<StepData>{record}, std::move(done)); }
  // Puts away every item played since the last call (the station's close).
  void CloseAll();

  // The records grouped by Opportunity, groups in order of first appearance,
  // table order inside a group.
  static OrderedMap<int32_t, std::vector<StepData>> GroupByOpportunity(const std::vector<StepData>& records);
  // A group split into its relish records (FoodType 2) and all the others, in order.
  struct Split {
    std::vector<StepData> relish, food;
  };
  static Split SplitRelish(const std::vector<StepData>& records);

 private:
  std::vector<Closer> closers_;
};

// A station's timed bar: 0 to 100; once a full second of frame time has
// gathered, the bar gains `step` (5 unless the station says otherwise: the
// oven's is 10) and the count starts again from 0. Only what the frames feed
// it counts: a paused mini-game simply stops feeding it.
struct TimedProgress {
  static constexpr int kStep = 5;
  static constexpr int kFull = 100;
  float timer = 0;
  int value = 0;
  int step = kStep;
  // Adds frame time; returns 1 when the bar gained a step this frame, else 0.
  int Advance(float dt);
  bool Full() const { return value >= kFull; }
  void Reset() { timer = 0, value = 0; }
};

}  // namespace lp
