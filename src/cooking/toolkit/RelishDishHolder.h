#pragma once
// What the five-dish and three-dish relish holders share: finding their dishes
// "Relish_Pos1".."Relish_PosN", loading records into them, one dish in use at a
// time, sliding in and out, the finger hint and going back to the pool.
//
// The owner takes the holder from the pool, binds its callbacks and calls
// SetData with the relish records of one group; the holder enters by itself,
// and when its last dish is used it slides out, goes back to the pool and
// reports its finish.
#include <functional>
#include <string>
#include <vector>

#include "data/StepData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class DropRelishDishItem;
class FingerComponent;

class RelishDishHolder : public Component {
 public:
  using Action = std::function<void()>;
  using StepAction = std::function<void(const StepData&)>;

  Vec3 pos_Target;
  GameObject* trans_Tweenstay = nullptr;  // the pouring place
  std::string tag_Target;
  Vec3 pos_FingerTarget;
  FingerComponent* fingerComponent = nullptr;
  StepAction Event_EffectFinsh;

  static constexpr float kFingerDelay = 3.0f;

  // The records of one group; where to stop; the world point the hint points
  // at; the target tag; the pouring place; the object that gives the start
  // position and drawing order; the parent to sit under.
  void SetData(const std::vector<StepData>& stepdatas, Vec3 targetpos, Vec3 fingertargetPos,
               const std::string& targettag, GameObject* tweenstaytrans, GameObject* initTransfrom,
               GameObject* parent);
  // The owner closes before the holder has finished.
  void OnClose();
  // Plugs the trays into StepRecordPlayer for FoodType 2 (once at start-up).
  static void RegisterPlayer();

  const std::vector<DropRelishDishItem*>& dishes() const { return dishes_; }
  const std::vector<StepData>& records() const { return records_; }

  void Awake() override;

 protected:
  RelishDishHolder(int dishCount, float moveSeconds, bool dragsDuringEntry)
      : moveSeconds_(moveSeconds), dishCount_(dishCount), dragsDuringEntry_(dragsDuringEntry) {}

  // Dish i shows record first + i, or is hidden when there is none.
  void LoadDishes(size_t first);
  // Every shown dish that is not in a drag accepts drags (or none does).
  void AllowDrags(bool allow);
  void ShowFinger();
  void HideFinger();
  // Slides to pos_Target (shown dishes accept drags at once with
  // dragsDuringEntry, else on arrival), then shows the finger hint.
  void Enter(float seconds, bool dragsDuringEntry);
  // Slides back to the start, then runs `done`.
  void Leave(float seconds, Action done);
  // The last dish is used: out, back to the pool, then the finish is reported.
  void LeaveAndFinish();
  void BackToPool();
  int round() const { return round_; }

  // A dish has flown off the screen after use.
  virtual void OnItemLevel() = 0;

  std::vector<DropRelishDishItem*> dishes_;
  std::vector<StepData> records_;
  Vec3 posInit_;
  int used_ = 0;           // dishes used so far in this group
  StepAction effectStart_;  // as the owner bound it (the dishes never raise it)
  Action finished_;
  const float moveSeconds_;

 private:
  void OnDishDragBegan(DropRelishDishItem* dragged);
  int dishCount_;
  const bool dragsDuringEntry_;
  int round_ = 0;  // a close or a new SetData makes the callbacks of older tweens stale
};

}  // namespace lp
