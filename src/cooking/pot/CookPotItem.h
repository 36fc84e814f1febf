#pragma once
// The pot on the stove ("Pot"): the loose pieces in the water ("FoodItem",
// kept in by a ring of walls and turned while the player stirs), the water
// that some ingredients tint, the lid that is tapped off before every group
// of ingredients and slides back on after it, the spinning stir hint and the
// effects over the water.
#include <functional>
#include <vector>

#include "data/FoodData.h"
#include "data/StepData.h"
#include "data/StepEndData.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "shell/EffectComponent.h"

namespace lp {

class Button;
class Image;
class PotFoodItem;

class CookPotItem : public Component {
 public:
  using Action = std::function<void()>;

  // Dishes and foods whose look the pot changes.
  static constexpr int YanziDongguaId = 11;
  static constexpr int MinipizeId = 16;
  static constexpr int DongguaTiaoId = 10208;
  static constexpr int XiaId = 10156;
  static constexpr int GaliId = 10178;

  static constexpr int kLidSound = 18;
  static constexpr int kStirSound = 9;
  static constexpr int kAddSound = 23;
  static constexpr float kLidSeconds = 0.75f;
  static constexpr float kLidBreathSeconds = 0.2f;
  static constexpr float kLidBreathScale = 1.1f;
  static constexpr float kTurnPerSecond = 100;     // degrees, clockwise
  static constexpr float kTintPerSecond = 30;      // blend factor per second of stirring frame
  static constexpr float kCurryShrinkPerSecond = 0.8f;
  // A group goes in on a line a little above the middle of the ring, spread
  // across it; its pieces are smaller than on a board and overlap more (a
  // smaller box), so the most any dish puts in (nine) float in the ring.
  static constexpr float kPieceLineY = 20;
  static constexpr int kPieceSpreadX = 30;
  static constexpr float kPieceMinScale = 0.5f, kPieceMaxScale = 0.65f;
  static constexpr float kPieceColliderShare = 0.45f;
  static constexpr float kEffectLife = 2;

  GameObject* trans_FoodItem = nullptr;  // "FoodItem"
  GameObject* trans_Effect = nullptr;    // "EffectPos"
  GameObject* Img_Tips = nullptr;        // "Tips_Img"
  Image* img_Water1 = nullptr;
  Image* img_Water2 = nullptr;
  Image* img_Body1 = nullptr;
  Image* img_Body2 = nullptr;
  Button* btn_PotCover = nullptr;
  Vec3 vec_PotCoverInitPos, vec_PotCoverTargetPos;
  Color color_Gali{1, 1, 1, 1}, color_Reyou{1, 1, 1, 1};
  PotFoodItem* foodItem_Gali = nullptr;
  float size_Gali = 0;
  bool IsPlaySound = false;
  bool potCoverCanOpen = false;
  TweenPtr tipsTween;
  SequencePtr potCoverTipTween;
  Action potcoverCllickEvent;
  bool hasEndData = false;
  StepEndData stepEndData;
  FoodData currentFoodData;
  std::vector<PotFoodItem*> foodItemList;
  EffectComponent::EffectDic effectDic;

  void Awake() override;

  void SetData(const StepEndData* endData, const FoodData& foodData);
  void SetShowBodyRacast(bool on);
  // The lid on the pot already (a dish whose first group comes after 0).
  void PutLidOn();
  bool LidOn() const;

  void OnPotCoverTipsTween(Action complete);
  void OnPotCoverEnterTween(Action complete);
  void OnPotCoverLevelTween(Action complete);
  void OnPotCoverBtnClick();

  void OnTipsTween();
  void CloseTipsTween();
  void OnFoodItemRotateTween(float dt);

  void PushRelish_ByOil();
  void ChangeItemSprite(const StepData& stepData);
  void ChangeItemEndSprite();
  void OnFinsh(Action complete);

  void ShowEffect(const std::string& effectType, Action complete = nullptr);
  void HidleEffect(const std::string& effectType);
  void Close();

  // The tint both water images show now.
  Color WaterColor() const;

 private:
  void PaintWater(Color c);
  void KillLidBreath();
  bool wallsBuilt_ = false;
};

}  // namespace lp
