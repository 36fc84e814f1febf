#pragma once
// The food on the chopping board (on "Ingredients_Img"). It slides in from
// the side, is cut into tiles for the cuts, and once every cut is made the
// player drags it onto the serving plate (the element tagged "Plate"); dropped
// anywhere else it slides back to its resting place and the finger hint shows
// again.
#include <functional>
#include <vector>

#include "cooking/toolkit/DropItemBase.h"
#include "data/StepData.h"
#include "engine/core/Math.h"

namespace lp {

class FingerComponent;
class GameObject;
class Image;

class DropChopItem : public DropItemBase {
 public:
  using Action = std::function<void()>;

  static constexpr float kEnterSeconds = 0.8f;       // slide in from initLocalPos to x = 0
  static constexpr float kReturnSeconds = 0.2f;      // failed drop back to pos_Stay
  static constexpr float kReturnScaleSeconds = 0.15f;
  static constexpr float kFingerDelay = 3.0f;
  static inline const char* kPlateTag = "Plate";

  Image* img_Current = nullptr;
  std::vector<GameObject*> childs_Trans;     // the tiles, recorded on the first food item
  std::vector<Vec3> childs_TransInitPos;     // and their local positions then
  bool CanDrop = false;
  bool firstEnter = true;
  Vec3 initLocalPos;   // local position at creation, off to one side of the board
  Vec3 pos_Stay;       // (0, initial local y, 0): its resting place on the board
  Vec3 vec_MousePos;   // scratch
  Color tempColor;     // scratch
  StepData currentStepData;
  FingerComponent* fingerComponent = nullptr;
  Vec3 fingerTargetPos;  // world point the finger hint points to
  GameObject* fingerParent = nullptr;  // where the hint hangs; the food's parent when none
  std::function<void(const StepData&)> Event_OnDropEnd;  // the food landed on the plate

  void Awake() override;

  // Shows the whole food of stepData, cuts it into tiles and slides it in; then onComplete.
  void OnEnterTween(const StepData& stepData, Action onComplete);
  void ChopHorizontal(int count);
  void ChopVertical(int count);
  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void OnEndDrag(PointerEvent& eventData) override;
  // Back to pos_Stay, then scale 1 and the finger hint again; then callback.
  void Return(Action callback);
  // Hides the food and puts everything back for the next item.
  void OnClose();
  // true shows the drag hint from the food to fingerTargetPos after 3 s; false hides it.
  void SetShowFinger(bool show);

 protected:
  void InitItemInfo() override;

 private:
  void FirstEnterInit();
  void SetAlpha(float a);
  void SetCatchesHits(bool on);
};

}  // namespace lp
