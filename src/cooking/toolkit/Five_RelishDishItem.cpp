#include "cooking/toolkit/Five_RelishDishItem.h"

#include "cooking/toolkit/ToolkitEvents.h"
#include "engine/scene/GameObject.h"

namespace lp {

void Five_RelishDishItem::SetData(const std::vector<StepData>& stepdatas, Vec3 targetpos, Vec3 fingertargetPos,
                                  const std::string& targettag, GameObject* tweenstaytrans,
                                  GameObject* initTransfrom, GameObject* parent) {
  RelishDishHolder::SetData(stepdatas, targetpos, fingertargetPos, targettag, tweenstaytrans, initTransfrom,
                            parent);
  finshCount = 0;
  LoadDishes(0);
  Enter(kMoveSeconds, false);
}

void Five_RelishDishItem::OnItemLevel() {
  if (finshCount >= static_cast<int>(records_.size()) - 1) {
    Leave(kMoveSeconds, [this] {
      Action finished = Event_StepFinsh;
      BackToPool();
      records_.clear();
      Raise(finished);
    });
    return;
  }
  AllowDrags(true);
  ++finshCount;
}

}  // namespace lp
