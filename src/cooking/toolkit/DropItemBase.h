#pragma once
// The drag contract every draggable item of the mini-games shares.
//
// A drag moves `rect` (the item's own object unless a derived kind replaces it)
// so that its pivot sits under the finger; no grab offset is kept. The drop
// target is never found by distance: at drag end the kinds ask the event system
// which element lies under the pointer and compare its tag with the one they
// were given. The dragged image turns its own hit flag off while it moves, so
// what is found is what lies beneath it.
//
// Derived kinds override InitItemInfo and the three drag operations and call
// the base versions first. InitItemInfo runs once, the first time the item is
// used (prefab objects get their parent only after their components are made).
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class GameObject;
struct PointerEvent;

class DropItemBase : public Component {
 public:
  GameObject* rect = nullptr;  // what the drag moves and scales
  Vec3 pos;                    // last pointer position as a world point
  Vec3 DropEndPos;             // world point where the last drag ended

  // True while the item's own object is active.
  bool InShow() const;

  void Awake() override;
  void Start() override { EnsureInit(); }
  unsigned PointerHandlers() const override { return kHandlesBeginDrag | kHandlesDrag | kHandlesEndDrag; }
  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;

  // The drag scale and its duration.
  static constexpr float kDragScale = 1.1f;
  static constexpr float kDragScaleSeconds = 0.15f;

 protected:
  virtual void InitItemInfo() {}
  // Runs InitItemInfo the first time; every public operation calls it.
  void EnsureInit();
  // The pointer as a world point on the plane of `rect`; false when it cannot be converted.
  bool PointerToWorld(const PointerEvent& eventData, Vec3& world) const;
  // The topmost hit-accepting element under the pointer of the event, or nullptr.
  static GameObject* ElementUnderPointer(const PointerEvent& eventData);
  // That element when it carries `tag`, else nullptr: the drop (or the frame) is over the target.
  static GameObject* TargetUnderPointer(const PointerEvent& eventData, const std::string& tag);
  // A drop that missed: `what` slides back to its local `home` in `seconds`,
  // grows back to its rest scale and `atHome` runs, unless the item has
  // started a new round (NewRound) meanwhile.
  void ReturnHome(GameObject* what, Vec3 home, float seconds, std::function<void()> atHome);
  // A new use or a close: callbacks of the tweens of earlier rounds do nothing.
  void NewRound() { ++round_; }
  int round_ = 0;

 private:
  bool inited_ = false;
};

}  // namespace lp
