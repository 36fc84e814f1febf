#pragma once
// One pointer event as components receive it. Positions are design pixels with
// the origin at the top left (as on the screen); worldPosition is the same point
// in world units (y up).
#include "engine/core/Math.h"

namespace lp {

class GameObject;

struct PointerEvent {
  Vec2 position;            // design pixels, origin top left
  Vec2 worldPosition;       // world units, y up
  Vec2 pressPosition;       // where the press began (design pixels)
  Vec2 delta;               // movement since the last event (design pixels)
  GameObject* current = nullptr;  // the topmost hit-accepting element under the pointer
  GameObject* pointerPress = nullptr;
  GameObject* pointerDrag = nullptr;
  bool dragging = false;
  bool used = false;        // a handler may mark the event as handled
};

}  // namespace lp
