#pragma once
// The serving plate of the prep boards (on "Btn_Plate"). It waits off screen,
// slides in when a food item is ready, shows the processed item once the
// player has dragged the food onto it, then slides away and calls back.
//
// Children: "Food_Img" (the processed item; starts at its prefab position,
// scale size_Small) and "FoodImgTargetPos" (where that picture settles).
// The plate's own image carries the tag "Plate" that the dragged food looks for.
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class GameObject;
class Image;
struct StepData;

class ChopPlate : public Component {
 public:
  using Action = std::function<void()>;

  static constexpr float size_Small = 0.8f;
  static constexpr float size_Big = 1.0f;
  static constexpr float kEnterSeconds = 0.3f;     // slide in
  static constexpr float kFoodSeconds = 0.25f;     // the picture settles and grows
  static constexpr float kShowSeconds = 0.7f;      // the full plate is shown
  static constexpr float kLevelSeconds = 0.5f;     // slide out
  static constexpr int kServeSound = 23;

  Image* img_Food = nullptr;
  GameObject* rect_Food = nullptr;
  Vec3 pos_ImgFoodInit;    // Food_Img's local position at creation
  Vec3 pos_ImgFoodTarget;  // local position of FoodImgTargetPos
  Vec3 pos_SelfInit;       // the plate's own local position at creation (off screen)
  Action event_Level;      // runs when the plate has left

  void Awake() override;

  // Slides the plate to local position targetPos; then onComplete (may be empty).
  void OnEnterTween(Vec3 targetPos, Action onComplete);
  // Shows the processed item of stepData (AfterPic), then leaves; complete runs
  // when the plate has gone.
  void OnSetPlateFoodItemData(const StepData& stepData, Action complete);
  // The picture moves to its target and grows to size_Big; then callback.
  void OnFoodImgTween(Action callback);
  void OnLevelTween();
  // Back to the start: off screen, picture hidden, no tween running.
  void OnClose();

 private:
  void KillTweens();
};

}  // namespace lp
