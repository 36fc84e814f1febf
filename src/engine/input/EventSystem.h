#pragma once
// Turns one pointer (the finger; the mouse on the desktop) and key presses into
// UI events: down, up, click, begin-drag, drag, end-drag, enter and exit, each
// delivered to the topmost hit-accepting element under the pointer or its
// nearest ancestor that handles that event. Single touch: a second finger is
// ignored. Escape, Backspace and B count as the device's back key.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/UIDraw.h"

namespace lp {

class GameObject;
class Scene;

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  static EventSystem* Current();

  // The canvas whose elements receive pointer events.
  void SetCanvas(GameObject* canvas) { canvas_ = canvas; }
  GameObject* canvas() const { return canvas_; }
  // Movement (design pixels) after which a press becomes a drag.
  float dragThreshold = 10;

  // Input, queued and dispatched in order at the start of the next frame.
  void PointerDown(Vec2 design);
  void PointerMove(Vec2 design);
  void PointerUp(Vec2 design);
  void KeyDown(const std::string& key);  // SDL key names: "Escape", "Backspace", "B", ...

  // Called once a frame by the scene (first step of the frame).
  void Dispatch();
  bool KeyWentDown(const std::string& key) const { return keysThisFrame_.count(key) > 0; }
  bool BackKeyDown() const;
  bool pointerDown() const { return down_; }
  Vec2 pointerPosition() const { return position_; }

  // What lies under a design-space point right now (topmost hit-accepting element).
  GameObject* ObjectUnder(Vec2 design);
  // Observers of raw input (the finger trail, gestures), called after dispatch of each event.
  using RawListener = std::function<void(int kind /*0 down 1 move 2 up*/, Vec2 design)>;
  int AddRawListener(RawListener fn);
  void RemoveRawListener(int id);
  // One observer of every queued event, keys included, as the frame takes it
  // up (what a recording of the run's input writes down).
  using InputTap = std::function<void(int kind /*0 down 1 move 2 up 3 key*/, Vec2 design, const std::string& key)>;
  void SetInputTap(InputTap tap) { tap_ = std::move(tap); }

 private:
  struct Queued { int kind; Vec2 pos; std::string key; };
  void HandleDown(Vec2 p);
  void HandleMove(Vec2 p);
  void HandleUp(Vec2 p);
  PointerEvent MakeEvent(Vec2 p, GameObject* hit);
  void UpdateHover(PointerEvent& e, GameObject* hit);

  GameObject* canvas_ = nullptr;
  std::vector<Queued> queue_, processing_;
  std::unordered_set<std::string> keysThisFrame_;
  std::vector<std::pair<int, RawListener>> listeners_;
  InputTap tap_;
  int nextListener_ = 1;
  DrawList drawList_;  // what the canvas draws, for hit tests
  const GameObject* hitListCanvas_ = nullptr;
  unsigned long long hitListVersion_ = 0;
  bool hitListValid_ = false;
  bool down_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  Vec2 position_, pressPosition_;
  std::weak_ptr<GameObject> press_, drag_, hover_;
};

// Sends a pointer event of one kind (a PointerHandlerBits value) to the handlers
// on `target` or its nearest handling ancestor; returns the object that took it.
GameObject* SendPointerEvent(GameObject* target, unsigned kind, PointerEvent& e);
// The object that would take `kind` from target (itself or an ancestor), or nullptr.
GameObject* FindPointerHandler(GameObject* target, unsigned kind);

}  // namespace lp
