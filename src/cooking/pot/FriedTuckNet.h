#pragma once
// The frying basket ("TuckNet" of the fryer view). It rests down in the oil
// with the oil surface ("OilTop") drawn over it; it lifts out to take the raw
// pieces, which fly from where they were dropped into its five slots
// ("plateItem1".."plateItem5"), sinks back, and shakes when the player swipes
// over it. Finishing gives every slot the fried look and lifts it out.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "data/StepEndData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace lp {

class GameObject;
class Image;
struct Sprite;

class FriedTuckNet : public Component {
 public:
  using Action = std::function<void()>;

  static constexpr int kSlots = 5;
  static constexpr float kLiftSeconds = 1.0f;
  static constexpr float kPieceSeconds = 0.3f;
  static constexpr int kSizzleSound = 11;
  static constexpr float kOilEffectSize = 3;

  GameObject* trans_Effect = nullptr;  // "EffectPos"
  Image* img_Tween = nullptr;          // "TweenPlateItem": the piece in flight
  Image* img_OilTop = nullptr;         // "OilTop"
  std::array<Image*, kSlots> items{};  // "plateItem1".."plateItem5"
  Vec3 vec_InitPos, vec_TargetPos;     // down in the oil; lifted
  Color color_Hidle{1, 1, 1, 0}, color_Show{1, 1, 1, 1};
  int indexItem = 0;
  float tweenTargetTimer = 0.8f, tweenInitTimer = 0.8f;  // the two halves of a shake
  bool isFinsh = false;
  Action stepFinshEvent;
  SequencePtr tuckNetTween;
  bool hasEnd = false;
  StepEndData stepEndData;
  std::map<std::string, GameObject*> effectDic;

  void Awake() override;
  void SetData(Vec3 liftedPos, bool hasEndRecord, const StepEndData& endData);
  void OnTuckNetPickUpTween(Action complete);
  void OnTuckNetPutDownTween(Action complete);
  // A shake; ignored while one plays.
  void OnTuckNetTween();
  bool Shaking() const { return tuckNetTween && tuckNetTween->IsPlaying(); }
  // A piece dropped at world point `pos` flies into the next free slot.
  void PushFoodItemToTuckNet(Vec3 pos, const Sprite* sprite, Action tweenFinshComplete);
  void OnFinsh(Action complete);
  void ShowEffect(const std::string& effectType, float size, Action complete = nullptr);
  void HidleEffect(const std::string& effectType);
  void OnClose();

 private:
  void FadeOil(Color to, float seconds);
  int tweenSibling_ = 0;
  Vec3 tweenLocal_;
};

}  // namespace lp
