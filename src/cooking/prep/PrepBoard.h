#pragma once
// A board of the chopping view other than the chopping board itself: the
// grater (child "Grater", kind 13) and the peeling board (child "Peel", kind
// 14). The view finds it on its child and hands it the step records and the
// world point of the plate's target position; the board calls the view's
// OnPlateEnter, OnPlateLevel and OnFinsh as the chopping board does.
#include <vector>

#include "data/StepData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class PrepBoard : public Component {
 public:
  virtual void SetData(const std::vector<StepData>& stepDatas, Vec3 fingerTargetPos) = 0;
  virtual void OnClose() = 0;
};

}  // namespace lp
