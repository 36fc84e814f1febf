#pragma once
// A tray from which one portion is pulled (FoodType 4, "UI/Item/FoodType_Four"):
// the tray slides in, the player drags a copy of the food out of it onto the
// target; on a good drop it reports Event_OnCollision once and slides away.
#include <functional>
#include <string>

#include "data/StepData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class DropFoodNeedCreateItem;

class FoodType_Four : public Component {
 public:
  using Action = std::function<void()>;

  DropFoodNeedCreateItem* dropFoodNeedCreateItem = nullptr;  // on the child "Img_Food"
  Vec3 pos_Init, pos_End, pos_FingerTarget;
  std::function<void(const StepData&)> Event_DropStart;
  Action Event_DropEnd;
  std::function<void(const StepData&, Vec3)> Event_OnCollision;

  void SetData(const StepData& stepData, GameObject* parent, const std::string& targetTag, Vec3 initPos,
               Vec3 targetPos, Vec3 fingerTargetPos);
  void OnClose();
  // Plugs this item into StepRecordPlayer for its FoodType (once at start-up).
  static void RegisterPlayer();

  void Awake() override;

 private:
  void OnGoodDrop(const StepData& step, Vec3 at);
  int round_ = 0;
};

}  // namespace lp
