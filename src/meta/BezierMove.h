#pragma once
// Walks its object along a Bezier path of `_segmentNum` points (the start point
// itself is not in the list). The owner calls one step every frame: forward
// steps approach point `_index` and move on to the next once within the arrival
// distance; at the last point moveComplete runs (on every later step too). Back
// steps walk towards lower indices and run backComplete on arriving at point 1.
// Each step moves the position to Lerp(position, point, _speed * frame time).
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class BezierMove : public Component {
 public:
  using Action = std::function<void()>;

  int _segmentNum = 50;
  std::vector<Vec3> _allposArry;
  float _speed = 10;
  int _index = 0;            // the point being approached
  float desLocal = 48;       // arrival distance in local units (design pixels)
  float desWorld = 0.35f;    // arrival distance in world units

  void Init(int segmentNum, Vec3 startPos, Vec3 controlPos, Vec3 endPos, float moveSpeed);
  void MoveSpaceWorld(const Action& moveComplete);
  void BackSpaceWorld(const Action& backComplete);
  void MoveSpaceLocal(const Action& moveComplete);
  void BackSpaceLocal(const Action& backComplete);

 private:
  enum class Space { World, Local };
  void StepForward(Space space, const Action& done);
  void StepBack(Space space, const Action& done);
  // Moves towards point `_index`; true when already within the arrival distance.
  bool Approach(Space space);
  bool HasPath() const;
};

}  // namespace lp
