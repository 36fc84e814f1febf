#pragma once
// The wrapping board of the packet-stuffing view ("ChoppingArea", tag
// "ChoppingArea" on its hit area). A wrapper (ChoppingDropItem on the child
// "Img_ChoppingFoodItem") lies on it and takes its fillings one by one; after
// the last one a tap hint shows on the board, and the tap folds the wrapper:
// sound 38, the folded picture, a star over "EffectPos", and once the star is
// over the board is empty again and reports Event_Finsh with the last
// filling's record and the end record.
#include <functional>

#include "data/StepData.h"
#include "data/StepEndData.h"
#include "engine/scene/Component.h"
#include "shell/EffectComponent.h"

namespace lp {

class Button;
class ChoppingDropItem;
class FingerComponent;
class GameObject;

class ChoppingArea : public Component {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kTag = "ChoppingArea";
  static constexpr int kFoldSound = 38;
  static constexpr float kStarSeconds = 2.0f;

  GameObject* rect_ChoppingArea = nullptr;
  GameObject* obj_Tips = nullptr;      // "Img_Tips": the drop highlight
  GameObject* trans_Effect = nullptr;  // "EffectPos"
  Button* btn_CreateFinshEnd = nullptr;
  bool canClick = false;               // the fold tap is accepted
  StepData stepData;                   // the last filling's record
  bool hasEnd = false;
  StepEndData stepEndData;             // the folded piece
  FingerComponent* fingerComponent = nullptr;
  EffectComponent::EffectList effectList;
  std::function<void(const StepData&, const StepEndData*)> Event_Finsh;
  ChoppingDropItem* ChoppingDropItems = nullptr;

  void Awake() override;

  // A new wrapper from `stepData`'s BiaoPi that needs `stuffingtCount`
  // fillings; `end` (may be null) is what it folds into.
  void SetData(const StepData& stepData, const StepEndData* end, int stuffingtCount);
  // One filling on the wrapper. `complete` runs while fillings are missing;
  // after the last one the board waits for the fold tap instead.
  void ChangeFoodItemSprite(const StepData& stepData, Action complete);
  // The board's tap: folds a full wrapper, does nothing otherwise.
  void OnBtnClick();
  void OnPackTween(Action complete);
  void OnClose();

  void SetShowTips(bool show);
  void SetShowFingerTips(bool show);

 private:
  void OnWrapperFull();
};

}  // namespace lp
