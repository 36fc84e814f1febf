#include "cooking/toolkit/Three_RelishDishItem.h"

#include <fmt/format.h>

#include "cooking/toolkit/ToolkitEvents.h"
#include "engine/scene/GameObject.h"
#include "shell/Log.h"

namespace lp {

void Three_RelishDishItem::SetData(const std::vector<StepData>& stepdatas, Vec3 targetpos, Vec3 fingertargetPos,
                                   const std::string& targettag, GameObject* tweenstaytrans,
                                   GameObject* initTransfrom, GameObject* parent) {
  RelishDishHolder::SetData(stepdatas, targetpos, fingertargetPos, targettag, tweenstaytrans, initTransfrom,
                            parent);
  stepIndex = 0;
  LoadDishes(0);
  Enter(kMoveSeconds, true);
}

void Three_RelishDishItem::OnItemLevel() {
  Log::LogErr(fmt::format("调料碟 stepIndex: {}", stepIndex));
  const int last = static_cast<int>(records_.size()) - 1;
  if (stepIndex >= last) {
    Leave(kMoveSeconds, [this] {
      Action finished = Event_Finsh;
      BackToPool();
      records_.clear();
      Raise(finished);
    });
    return;
  }
  if ((stepIndex + 1) % kDishCount != 0) {
    ++stepIndex;
    AllowDrags(true);
    return;
  }
  // All three dishes of this load are used: out, refill with the next records, in again.
  // The tray stays out of the pool meanwhile, so nobody else can take it.
  Leave(kMoveSeconds, [this] {
    LoadDishes(static_cast<size_t>(stepIndex) + 1);
    ++stepIndex;
    Enter(kMoveSeconds, true);
  });
}

}  // namespace lp
