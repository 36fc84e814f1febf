#pragma once
// The animated hand that shows what to do: a drag hint (the hand slides from an
// item to its target, over and over) or a tap hint (the hand taps in place).
//
// The finger lives on the pooled object "UI/Animation_Item/Guide_Finger" with a
// skeletal animation playing "idle" (drag) or "click" (tap). A hint waits
// `deletyTimer` seconds, invisible, before it shows; hiding it (or deactivating
// the finger) drops a pending start. Owners take a finger from the pool on
// first use, keep it while their view is open and call OnClose when it closes.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace lp {

class GameObject;
class SkeletonAnimation;

class FingerComponent : public Component {
 public:
  SkeletonAnimation* skeletonGraphic = nullptr;
  SequencePtr drop_Tips;            // the running drag loop, if any
  Vec3 pos_Init;                    // world point where the hint starts
  Vec3 pos_target;                  // world point where a drag hint ends
  Color color_Hidle{1, 1, 1, 0};    // invisible while waiting
  Color color_Show{1, 1, 1, 1};
  float deletyTimer = 0;            // seconds before the hint shows

  static constexpr float kDefaultDelay = 0.5f;     // a delay of 0 means this
  static constexpr float kDragSeconds = 1.2f;      // one slide of the drag loop

  // A drag hint from initPos to targetPos (world points) after `timer` seconds.
  void ShowDropTips(GameObject* parent, Vec3 initPos, Vec3 targetPos, float timer);
  // A tap hint at initPos after `timer` seconds.
  void ShowClickTips(GameObject* parent, Vec3 initPos, float timer);
  // Hides the hint at once and cancels a pending start.
  void HidleTips();
  // Hides the hint and gives the finger back to the pool.
  void OnClose();

  // True while a hint waits for its delay to pass.
  bool IsWaiting() const { return pending_; }
  // True once the hand is visible (shown and past its delay).
  bool IsVisible() const;

  // Takes a finger from the pool (adding the component when the prefab lacks it).
  static FingerComponent* TakeFromPool();
  // The drag hint of an item that keeps its finger in `finger`: taken from the
  // pool the first time, then shown from `from` to `to` after `delay` seconds.
  static void ShowDropHint(FingerComponent*& finger, GameObject* parent, Vec3 from, Vec3 to, float delay);
  // Hides the hint (the finger stays with the item).
  static void HideHint(FingerComponent* finger);
  // The item is put away: its finger goes back to the pool.
  static void Release(FingerComponent*& finger);

  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override { pending_ = false; }

 private:
  enum class Mode { Drop, Click };
  void Prepare(GameObject* parent, Vec3 initPos, float timer);
  void StartDelayed(Mode mode);
  void BeginHint();
  void SetHandColor(Color c);
  void KillDragLoop();

  bool pending_ = false;
  float waited_ = 0;
  Color handColor_{1, 1, 1, 1};
  Mode mode_ = Mode::Drop;
};

}  // namespace lp
