/*
 * Allows dragging again after each dish used, until the last record's dish sends the tray out:
 * with 3 records, when used_ is 2.
 */
#include "cooking/toolkit/Five_RelishDishItem.h"

namespace lp {

void Five_RelishDishItem::OnItemLevel() {
  if (used_ >= static_cast<int>(records_.size()) - 1) {
    LeaveAndFinish();
    return;
  }
  AllowDrags(true);
  ++used_;
}

}  // namespace lp
