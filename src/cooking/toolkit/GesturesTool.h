#pragma once
// Reads the direction of the finger's movement in the current frame. One
// instance sits on the scene root (GesturesTool::Instan, also reachable as
// `instan`). Movement is in design pixels with y up; a frame without pointer
// movement reads as no movement, even while the finger is down.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class GesturesTool : public Component {
 public:
  static GesturesTool* Instan;
  static inline GesturesTool*& instan = Instan;

  float x = 0, y = 0;  // the last movement read (design pixels, y up)

  bool MoveHorizontal();
  bool MoveVertical();
  bool MouseIsMove();
  // 0 no horizontal movement, 1 to the right, 2 to the left.
  int LeftToRight();
  // 0 no vertical movement, 1 upwards, 2 downwards.
  int ButtomToTop();

  void Awake() override;
  void OnDestroy() override;

 private:
  // Reads this frame's movement into x and y.
  void Read();
  void OnRawPointer(int kind, Vec2 design);

  int listener_ = 0;
  long long frame_ = -1;   // frame of the accumulated movement
  Vec2 frameMove_;         // design pixels, y up
  Vec2 last_;
  bool haveLast_ = false;
};

}  // namespace lp
