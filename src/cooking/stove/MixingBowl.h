#pragma once
// The bowl of the manual stirring, on "Green_Bg/Bowl_Img": the loose pieces
// ("FoodItem", kept in by a ring of walls) that turn while the bowl is
// stirred, the beaten egg that grows instead once an egg is in, the sauce
// coating laid on the pieces, and the effects over the bowl.
#include <vector>

#include "data/StepData.h"
#include "engine/scene/Component.h"
#include "shell/EffectComponent.h"

namespace lp {

class PotFoodItem;
class SkeletonAnimation;

class MixingBowl : public Component {
 public:
  GameObject* trans_FoodItem = nullptr;                // "FoodItem"
  GameObject* trans_Effect = nullptr;                  // "EffectPos"
  GameObject* trans_StirEggAnimationParnet = nullptr;  // "StirEggAnimation"
  GameObject* stirEggObject = nullptr;                 // the beaten egg (made new, not pooled)
  SkeletonAnimation* stir_Egg = nullptr;
  float egg_Size = 1;
  bool isPushEgg = false;         // the last ingredient added was an egg
  bool needShowEggAnima = false;  // the beaten egg has not started yet
  std::vector<PotFoodItem*> foodItemList;
  EffectComponent::EffectList effectList;

  static constexpr float kPiecesTurnPerSecond = 200;  // degrees, clockwise
  static constexpr float kEggMaxSize = 1.5f;
  static constexpr int kLandSound = 23;

  void Init();
  // An ingredient lands: the egg starts the beaten egg, anything else adds pieces.
  void AddFood(const StepData& record);
  // One stirring frame: the egg grows (or the pieces turn) and sauce fades.
  void StirFrame(float dt);
  // The drag ended: the beaten egg holds still.
  void FreezeEgg();
  // Every piece, in a random order, takes a splash of the relish.
  void CoatPieces(const StepData& relish);
  void ShowPourEffect(float lifetime);
  void ShowEffect(const std::string& path, float lifetime, EffectComponent::Action complete);
  void OnClose();

 private:
  void AddPieces(const StepData& record);
  bool wallsBuilt_ = false;
};

}  // namespace lp
