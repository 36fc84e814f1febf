/*
 * Holds and moves what is in the mixing bowl. AddFood sets isPushEgg for each ingredient, and that
 * flag decides whether StirFrame grows the egg animation or turns the parent of all the pieces.
 * FreezeEgg stops the egg between drags and the next StirFrame starts it again. Init has to run
 * before food is added, and OnClose empties the bowl so it can be used for another round.
 */
#include "cooking/stove/MixingBowl.h"

#include <algorithm>
#include <memory>

#include "cooking/toolkit/PotFoodItem.h"
#include "data/RandomHelper.h"
#include "engine/physics/PhysicsWalls.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "shell/GameConst.h"
#include "shell/ItemPool.h"
#include "shell/LoadObjectHelper.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {
namespace {

// Where new pieces land, in "FoodItem" space, and how big.
constexpr PotFoodItem::Spread kPieceSpread{-59, 85, -71, 58, 0.7f, 1.0f};
constexpr Vec2 kWallCentre{12, -7};
constexpr float kWallRadius = 135, kWallThickness = 40;

}  // namespace

void MixingBowl::Init() {
  GameObject* self = gameObject();
  trans_FoodItem = self->Find("FoodItem");
  trans_Effect = self->Find("EffectPos");
  if (!trans_Effect) trans_Effect = self;
  trans_StirEggAnimationParnet = self->Find("StirEggAnimation");
  if (!trans_FoodItem || !trans_StirEggAnimationParnet) Log::LogErr("搅拌碗缺少 FoodItem / StirEggAnimation");
  // Init may run more than once on the same bowl; the flag keeps a second ring of walls from being
  // added.
  if (trans_FoodItem && !wallsBuilt_) {
    wallsBuilt_ = true;
    AddRingWalls(*trans_FoodItem, kWallCentre, kWallRadius, kWallThickness, 28, 0, 360, "Wall");
  }
}

void MixingBowl::AddFood(const StepData& record) {
  SoundSystem::PlaySound(kLandSound);
  // Set anew for each ingredient, so food added after an egg makes the stirring turn the pieces
  // again.
  isPushEgg = record.StepFoodId == GameConst::Egg_Id;
  if (!isPushEgg) {
    AddPieces(record);
    return;
  }
  // A second egg replaces the first one and starts again from size 1.
  if (stirEggObject) GameObject::Destroy(stirEggObject);
  stirEggObject = LoadObjectHelper::LoadUIItemByType(UIItemType::Animation_StirEgg, {}, trans_StirEggAnimationParnet, true);
  stir_Egg = stirEggObject ? stirEggObject->GetComponent<SkeletonAnimation>() : nullptr;
  egg_Size = 1;
  needShowEggAnima = true;
}

void MixingBowl::AddPieces(const StepData& record) {
  PotFoodItem::AddPieces(trans_FoodItem, record, kPieceSpread, 0, foodItemList);
}

// The first frame after an egg lands only starts its animation, without looping; later frames let
// it grow by dt. From size 1 it reaches the limit of 1.5 after half a second of stirring. If the
// egg object could not be loaded, the pieces turn instead.
void MixingBowl::StirFrame(float dt) {
  if (isPushEgg && stir_Egg) {
    if (needShowEggAnima) {
      needShowEggAnima = false;
      stir_Egg->SetToSetupPose();
      stir_Egg->PlayAnimation("animation", false);
    } else {
      egg_Size = std::min(kEggMaxSize, egg_Size + dt);
      stirEggObject->SetLocalScale({egg_Size, egg_Size, 1});
    }
    // Undoes the zero time scale that FreezeEgg set when the last drag ended.
    stir_Egg->SetTimeScale(1);
  } else if (trans_FoodItem) {
    Vec3 e = trans_FoodItem->localEulerAngles();
    trans_FoodItem->SetLocalEulerAngles({e.x, e.y, e.z - kPiecesTurnPerSecond * dt});
  }
  // Done in both cases, so the sauce on the pieces also changes while an egg is being beaten.
  for (PotFoodItem* piece : foodItemList) piece->RelishEffectChangeColorAndSizeTween();
}

void MixingBowl::FreezeEgg() {
  if (isPushEgg && stir_Egg) stir_Egg->SetTimeScale(0);
}

void MixingBowl::CoatPieces(const StepData& relish) {
  for (PotFoodItem* piece : RandomHelper::RandomByPotFoodItemList(&foodItemList)) piece->PushRilishEffectImg(relish);
}

void MixingBowl::ShowPourEffect(float lifetime) {
  auto* effects = EffectComponent::Instan;
  if (!effects) return;
  // The callback needs the effect's pointer, which is known only once the call below returns. Both
  // share this cell, which is filled in afterwards, so the callback can find its own effect in the
  // list.
  auto shown = std::make_shared<GameObject*>(nullptr);
  *shown = effects->ShowEffect_ByList(&effectList, EffectType::Effect_Jianshui, trans_Effect, 1, lifetime, [this, shown] {
    // Played out: the pool has it back, so it leaves the list.
    effectList.erase(std::remove(effectList.begin(), effectList.end(), *shown), effectList.end());
  });
}

void MixingBowl::ShowEffect(const std::string& path, float lifetime, EffectComponent::Action complete) {
  auto* effects = EffectComponent::Instan;
  if (!effects) {
    // Without an effect system the callback still runs, because the caller ends the step in it.
    if (complete) complete();
    return;
  }
  effects->ShowEffect(path, trans_Effect, lifetime, std::move(complete));
}

void MixingBowl::OnClose() {
  if (stirEggObject) GameObject::Destroy(stirEggObject);
  // StirFrame and FreezeEgg test these pointers, so they must not keep naming the destroyed egg.
  stirEggObject = nullptr;
  stir_Egg = nullptr;
  isPushEgg = needShowEggAnima = false;
  egg_Size = 1;
  if (trans_FoodItem) {
    trans_FoodItem->SetLocalEulerAngles({0, 0, 0});
    trans_FoodItem->SetLocalScale({1, 1, 1});
    trans_FoodItem->SetActive(false);
  }
  // Each piece is closed before the list forgets it; the effects below are likewise handed to the
  // pool before their list is cleared.
  for (PotFoodItem* piece : foodItemList) piece->OnClose();
  foodItemList.clear();
  if (EffectComponent::Instan) EffectComponent::Instan->InputPool(&effectList);
  effectList.clear();
}

}  // namespace lp
