#pragma once
// How rubbing on the grater is counted, apart from any scene object.
//
// The finger's travel is measured in straight stretches: a stretch is counted
// once the finger is LimiLength world units away from the point where the last
// stretch ended (or where the drag began), and that point moves to the finger.
// Only movement while the food touches the grater counts. Every fourth stretch
// drops a shred; the pile takes a fixed number of shreds per food item.
#include "engine/core/Math.h"

namespace lp {

class GraterRub {
 public:
  static constexpr float LimiLength = 1.2f;  // world units of finger travel per stretch
  static constexpr int kStretchesPerShred = 4;

  // A drag begins at `world`: later stretches are measured from there.
  void Begin(Vec3 world) { last_Pos = world; }
  // The finger is at `world`; `touching` tells whether the food lies on the
  // grater. True when this move completed a stretch.
  bool Move(Vec3 world, bool touching);
  // True when the stretch just counted drops a shred.
  bool ShredDue() const { return graterCount > 0 && graterCount % kStretchesPerShred == 0; }
  void Reset() { graterCount = 0; }

  int graterCount = 0;  // stretches rubbed on the current food item
  Vec3 last_Pos;        // where the last counted stretch ended
};

}  // namespace lp
