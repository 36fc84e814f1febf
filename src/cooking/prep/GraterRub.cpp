/*
 * Turns finger positions into counted stretches, at most one per move however far it goes.
 */
#include "cooking/prep/GraterRub.h"

namespace lp {

bool GraterRub::Move(Vec3 world, bool touching) {
  if (!touching) return false;
  Vec3 dir = last_Pos - world;
  if (Vec2{dir.x, dir.y}.Length() < LimiLength) return false;
  ++graterCount;
  last_Pos = world;
  return true;
}

}  // namespace lp
