#include "cooking/prep/PrepBoard.h"

#include "cooking/prep/ChopVegetablesComponent.h"
#include "cooking/prep/GraterFoodChildComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "shell/EffectComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

PrepBoard::Action PrepBoard::Guard(Action fn) {
  return [this, round = round_, fn = std::move(fn)] {
    if (round == round_ && fn) fn();
  };
}

void PrepBoard::After(float seconds, Action fn) {
  Tweens::DelayedCall(seconds, Guard(std::move(fn)))->SetTarget(gameObject());
}

ChopVegetablesComponent* PrepBoard::View() {
  if (!view_ && UIComponent::Instan) view_ = UIComponent::Instan->GetView<ChopVegetablesComponent>(UIType::ChopVegetablesView);
  if (!view_) view_ = gameObject()->GetComponentInParent<ChopVegetablesComponent>();
  return view_;
}

void PrepBoard::OfferPile(GraterFoodChildComponent* pile, Vec3 plateTarget) {
  if (!pile) return;
  pile->ShowEffect(EffectType::Effect_Star, Guard([this, pile, plateTarget] {
    if (ChopVegetablesComponent* view = View()) view->OnPlateEnter(nullptr);
    pile->StartDrop(pile->gameObject()->position(), plateTarget);
  }));
}

void PrepBoard::ServeOnPlate(const StepData& record, Action next) {
  if (ChopVegetablesComponent* view = View()) view->OnPlateLevel(record, Guard(std::move(next)));
}

}  // namespace lp
