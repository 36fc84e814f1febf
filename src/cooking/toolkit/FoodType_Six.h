#pragma once
// The brush item (FoodType 6, "UI/Item/FoodType_Six"): a sauce pot that slides
// in carrying the basting brush (its child "Brush"); once the brushing is done
// it reports Event_FinshComplete and slides away. Bind the callbacks before
// SetData: they are handed on to the brush there.
#include <functional>
#include <string>

#include "data/StepData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class DropBabecueBrush;

class FoodType_Six : public Component {
 public:
  using Action = std::function<void()>;

  DropBabecueBrush* dropBabecueBrush = nullptr;
  Vec3 pos_Init, pos_Tagrget;
  Action Event_DropStart, Event_DropEnd;
  std::function<void(GameObject*)> Event_OnBrush;
  std::function<void(const StepData&)> Event_FinshComplete;

  void SetData(const StepData& stepData, GameObject* parent, const std::string& tartaget, Vec3 initpos,
               Vec3 targetpos, Vec3 fingettargetpos, float timer);
  void OnClose();
  // Plugs this item into StepRecordPlayer for its FoodType (once at start-up).
  static void RegisterPlayer();

  void Awake() override;

 private:
  int round_ = 0;
};

}  // namespace lp
