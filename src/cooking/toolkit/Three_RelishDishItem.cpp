#include "cooking/toolkit/Three_RelishDishItem.h"

#include <fmt/format.h>

#include "shell/Log.h"

namespace lp {

void Three_RelishDishItem::OnItemLevel() {
  Log::LogErr(fmt::format("调料碟 stepIndex: {}", used_));
  if (used_ >= static_cast<int>(records_.size()) - 1) {
    LeaveAndFinish();
    return;
  }
  if ((used_ + 1) % kDishCount != 0) {
    ++used_;
    AllowDrags(true);
    return;
  }
  // All three dishes of this load are used: out, refill with the next records, in again.
  // The tray stays out of the pool meanwhile, so nobody else can take it.
  Leave(moveSeconds_, [this] {
    LoadDishes(static_cast<size_t>(used_) + 1);
    ++used_;
    Enter(moveSeconds_, true);
  });
}

}  // namespace lp
