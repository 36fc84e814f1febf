/*
 * Connects a prep board to the chopping view above it, which it looks up on first use and caches.
 * The board's start, the star-then-plate offer and the serving all run through that view, with
 * later steps wrapped in its round guard.
 */
#include "cooking/prep/PrepBoard.h"

#include "cooking/prep/ChopVegetablesComponent.h"
#include "cooking/prep/GraterFoodChildComponent.h"
#include "engine/scene/GameObject.h"
#include "shell/EffectComponent.h"
#include "shell/Log.h"

namespace lp {

ChopVegetablesComponent* PrepBoard::View() {
  if (!view_) view_ = dynamic_cast<ChopVegetablesComponent*>(StepViewBase::Of(gameObject()));
  if (!view_) Log::LogErr("操作台不在切菜界面下: " + gameObject()->Path());
  return view_;
}

PrepBoard::Action PrepBoard::Guard(Action fn) { return StepViewBase::GuardOf(gameObject(), std::move(fn)); }

void PrepBoard::EnterAfterDelay(Action start) {
  if (ChopVegetablesComponent* view = View()) view->EnterAfter(ChopVegetablesComponent::DelayTimer, std::move(start));
}

void PrepBoard::OfferPile(GraterFoodChildComponent* pile, Vec3 plateTarget) {
  if (!pile) return;
  // The pile's position is read when the star ends, not when it is offered.
  pile->ShowEffect(EffectType::Effect_Star, Guard([this, pile, plateTarget] {
    if (ChopVegetablesComponent* view = View()) view->OnPlateEnter(nullptr);
    pile->StartDrop(pile->gameObject()->position(), plateTarget);
  }));
}

void PrepBoard::ServeOnPlate(const StepData& record, Action next) {
  if (ChopVegetablesComponent* view = View()) view->OnPlateLevel(record, Guard(std::move(next)));
}

}  // namespace lp
