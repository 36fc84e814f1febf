#pragma once
// A board of the chopping view other than the chopping board itself: the
// grater (child "Grater", kind 13) and the peeling board (child "Peel", kind
// 14). The view finds it on its child and hands it the step records and the
// world point of the plate's target position; the board calls the view's
// OnPlateEnter, OnPlateLevel and OnFinsh as the chopping board does.
//
// The board keeps no round of its own: its delayed pieces go through the
// view's guard (StepViewBase::Guard / After), so a tween or timer of an
// earlier opening finds its round gone and does nothing.
#include <functional>
#include <vector>

#include "data/StepData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class ChopVegetablesComponent;
class GraterFoodChildComponent;

class PrepBoard : public Component {
 public:
  using Action = std::function<void()>;

  virtual void SetData(const std::vector<StepData>& stepDatas, Vec3 fingerTargetPos) = 0;
  virtual void OnClose() = 0;

 protected:
  // The board's start: after the view's start delay `start` runs and the banner shows.
  void EnterAfterDelay(Action start);
  // `fn` wrapped in the view's round guard; an empty `fn` stays empty.
  Action Guard(Action fn);
  // The owning chopping view.
  ChopVegetablesComponent* View();
  // The finished pile: a star over it, then the plate slides in and the pile
  // may be dragged from where it lies onto the plate's target `plateTarget`.
  void OfferPile(GraterFoodChildComponent* pile, Vec3 plateTarget);
  // The plate shows `record`'s processed item and leaves; then `next`.
  void ServeOnPlate(const StepData& record, Action next);

 private:
  ChopVegetablesComponent* view_ = nullptr;
};

}  // namespace lp
