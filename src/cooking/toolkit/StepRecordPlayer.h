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
//     stage.Offer(item->gameObject());
//     return StepRecordPlayer::Closer([item] { item->OnClose(); });
//   });
// FoodType 1 is registered here; the others by the toolkit file of their item
// (RegisterFoodTypeItems in ToolkitComponents.h calls them all at start-up).
// An item player that cannot build its item logs it and calls `done` at once,
// so that the station goes on without that record rather than stall.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/OrderedMap.h"
#include "data/StepData.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "shell/ItemPool.h"

namespace lp {

class DropPlateFoodItem;

enum class FoodType : int32_t { Plate = 1, Relish = 2, Three = 3, Four = 4, Egg = 5, Six = 6, Seven = 7 };

// The relish tray a station serves its FoodType 2 records on.
enum class RelishTray { Five, Three };

// Where and how a station's records enter its mini-game.
struct StepPlayStage {
  GameObject* parent = nullptr;   // pooled items are placed under it ("Green_Bg", "Blue_Bg")
  std::string targetTag;          // the tag of the drop target ("Pot", "Bowl", "Blender", ...)
  Vec3 start, target, stay;       // local positions under parent: entry, target, pouring place
  Vec3 fingerTarget;              // world point the drag hints point at
  DropPlateFoodItem* plateFood = nullptr;  // FoodType 1: the station's plate food
  Vec3 plateTarget;               // FoodType 1: local position the plate slides in to
  bool hidePlateFood = false;     // FoodType 1: the food leaves the plate when dropped (the plate goes out empty)
  RelishTray relishTray = RelishTray::Five;  // FoodType 2
  Vec3 relishTarget;              // FoodType 2: local position the tray stops at
  GameObject* relishStart = nullptr;  // FoodType 2: gives the tray its start and drawing order
  GameObject* relishStay = nullptr;   // FoodType 2: the pouring place
  GameObject* eggParent = nullptr;    // FoodType 5: where the egg appears
  float brushSeconds = 0;         // FoodType 6: brushing time
  // The station's reactions (each may be empty).
  std::function<void(const StepData&)> onPourStart, onPourEnd;
  std::function<void(const StepData&, Vec3)> onLanded;  // food reached the target at a world point
  std::function<void(GameObject*)> onBrush;             // FoodType 6: the brush passed over an object

  // Set by Play for each item: an item player names the object it offers the
  // player (what Offered finds).
  std::function<void(GameObject*)> offer;
  void Offer(GameObject* item) const {
    if (offer && item) offer(item);
  }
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
  // An item player's ending for a pooled item it has set up: the item is
  // offered to the player, and the Closer puts it back with its OnClose
  // unless it is back in the pool already.
  template <typename T>
  static Closer OfferPooled(const StepPlayStage& stage, T* item) {
    stage.Offer(item->gameObject());
    return [item] {
      if (ItemPool::IsLent(item->gameObject())) item->OnClose();
    };
  }

  StepPlayStage stage;

  // Plays `records` by the FoodType of the first one: a relish run (2) as one
  // tray, any other type one record. False (logged) when nothing plays that
  // type or the list is empty; `done` does not run then.
  bool Play(const std::vector<StepData>& records, Done done) { return Play(records, stage, std::move(done)); }
  bool Play(const StepData& record, Done done) { return Play(std::vector<StepData>{record}, std::move(done)); }
  // The same on another stage (a copy of `stage` with guarded reactions, say).
  bool Play(const std::vector<StepData>& records, const StepPlayStage& on, Done done);
  // Puts away every item played since the last call (the station's close).
  void CloseAll();

  // The newest item still out (shown, not yet reported `done`) that has a T:
  // what the player is offered now; nullptr when none.
  template <typename T>
  T* Offered() const {
    for (auto it = out_.rbegin(); it != out_.rend(); ++it) {
      if ((*it)->done) continue;
      auto item = (*it)->item.lock();
      if (!item || !item->activeInHierarchy()) continue;
      if (T* c = item->GetComponent<T>()) return c;
    }
    return nullptr;
  }

  // The records grouped by Opportunity, groups in order of first appearance,
  // table order inside a group.
  static OrderedMap<int32_t, std::vector<StepData>> GroupByOpportunity(const std::vector<StepData>& records);
  // A group split into its relish records (FoodType 2) and all the others, in order.
  struct Split {
    std::vector<StepData> relish, food;
  };
  static Split SplitRelish(const std::vector<StepData>& records);

 private:
  struct Out {
    std::weak_ptr<GameObject> item;
    bool done = false;
  };
  std::vector<Closer> closers_;
  std::vector<std::shared_ptr<Out>> out_;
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
