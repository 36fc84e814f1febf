/*
 * Keeps a pot's lid, water and floating pieces, and leaves the order of the cooking to its caller.
 * Pieces are children of trans_FoodItem, so turning that one object in OnFoodItemRotateTween stirs
 * them all, ring walls included. The lid has two places, on the pot and lifted off, and an action
 * handed to OnPotCoverTipsTween waits in potcoverCllickEvent until a tap has lifted it. SetData
 * starts a dish and Close ends it: Close lets go of the pieces, effects and waiting action that
 * the next dish must not meet.
 */
#include "cooking/pot/CookPotItem.h"

#include <algorithm>

#include "cooking/toolkit/PotFoodItem.h"
#include "data/RandomHelper.h"
#include "engine/physics/PhysicsWalls.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/GameConst.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
// "#FF8C0B", the colour of curry and of hot oil in the water.
constexpr Color kOrange = Color::Rgb255(0xFF, 0x8C, 0x0B);
// "FoodItem" sits a little above the middle of the water; the pieces float
// within this ring, which turns with them while stirring. The water is a flat
// ellipse (440 x 150), so the ring is no taller than the water: a piece never
// sinks over the pot's front rim nor out under the lid.
constexpr Vec2 kWaterCentre{0, 0};
// A radius of 64 makes the ring 128 across, which fits into the water's height of 150.
constexpr float kWaterRadius = 64, kWallThickness = 40;
constexpr int kWallSegments = 28;

Image* ImageOf(GameObject* o) { return o ? o->GetComponent<Image>() : nullptr; }

}  // namespace

void CookPotItem::Awake() {
  GameObject* self = gameObject();
  trans_FoodItem = self->Find("FoodItem");
  trans_Effect = self->Find("EffectPos");
  if (!trans_Effect) trans_Effect = self;
  Img_Tips = self->Find("Tips_Img");
  img_Water1 = ImageOf(self->Find("Water1"));
  img_Water2 = ImageOf(self->Find("Water2"));
  img_Body1 = self->GetComponent<Image>();
  img_Body2 = ImageOf(self->Find("Body_Img"));
  GameObject* cover = self->Find("Btn_PotCover");
  btn_PotCover = cover ? cover->GetComponent<Button>() : nullptr;
  // The scene holds the lid lifted off, so its starting position is the place it slides back to;
  // PotConverTargetPos is the place on the pot.
  if (cover) vec_PotCoverInitPos = cover->localPosition();
  if (GameObject* target = self->Find("PotConverTargetPos")) vec_PotCoverTargetPos = target->localPosition();
  if (!trans_FoodItem || !btn_PotCover || !img_Water1 || !img_Water2) Log::LogErr("煮锅缺少场景物体");
  if (btn_PotCover) btn_PotCover->AddListener([this] { OnPotCoverBtnClick(); });
  if (Img_Tips) Img_Tips->SetActive(false);
  // The flag keeps a second Awake from adding another ring to the same object.
  if (trans_FoodItem && !wallsBuilt_) {
    wallsBuilt_ = true;
    AddRingWalls(*trans_FoodItem, kWaterCentre, kWaterRadius, kWallThickness, kWallSegments, 0, 360, "Wall");
  }
}

void CookPotItem::SetData(const StepEndData* endData, const FoodData& foodData) {
  IsPlaySound = false;
  potCoverCanOpen = false;
  // These lists are only emptied here; closing the pieces and handing back the effects is Close's
  // work, so Close must come before a pot is filled anew.
  foodItemList.clear();
  effectDic.clear();
  hasEndData = endData != nullptr;
  // The data is copied, so the pointer need not outlive the call. On null the old copy stays, and
  // hasEndData keeps it from being used.
  if (endData) stepEndData = *endData;
  currentFoodData = foodData;
  SetShowBodyRacast(true);
}

void CookPotItem::SetShowBodyRacast(bool on) {
  if (img_Body1) img_Body1->raycastTarget = on;
  if (img_Body2) img_Body2->raycastTarget = on;
}

void CookPotItem::PutLidOn() {
  if (!btn_PotCover) return;
  btn_PotCover->gameObject()->SetActive(true);
  btn_PotCover->gameObject()->SetLocalPosition(vec_PotCoverTargetPos);
}

bool CookPotItem::LidOn() const {
  if (!btn_PotCover || !btn_PotCover->gameObject()->activeSelf()) return false;
  Vec3 at = btn_PotCover->gameObject()->localPosition();
  // One unit of tolerance absorbs rounding at the end of a slide; a lid still further away counts
  // as off.
  return (at - vec_PotCoverTargetPos).Length() < 1;
}

void CookPotItem::KillLidBreath() {
  if (potCoverTipTween && potCoverTipTween->IsPlaying()) potCoverTipTween->Kill();
  potCoverTipTween = nullptr;
}

void CookPotItem::OnPotCoverTipsTween(Action complete) {
  potCoverCanOpen = true;
  potcoverCllickEvent = std::move(complete);
  if (!btn_PotCover) return;
  GameObject* lid = btn_PotCover->gameObject();
  KillLidBreath();
  // A breath cut short can leave the lid at an in-between size, and the new one has to start from
  // 1.
  lid->SetLocalScale({1, 1, 1});
  potCoverTipTween = Sequence::Create()
                         ->Append(DOScale(lid, kLidBreathScale, kLidBreathSeconds))
                         ->Append(DOScale(lid, 1.0f, kLidBreathSeconds))
                         ->SetLoops(-1);
  potCoverTipTween->SetTarget(lid);
}

void CookPotItem::OnPotCoverBtnClick() {
  if (!potCoverCanOpen) return;
  potCoverCanOpen = false;  // one lift per breathing: a second tap while it slides does nothing
  SoundSystem::PlaySound(kLidSound);
  KillLidBreath();
  OnPotCoverLevelTween([this] {
    // The action is taken out and the member emptied before it runs, because it may call
    // OnPotCoverTipsTween and store a new one, which clearing afterwards would wipe out.
    Action then = std::move(potcoverCllickEvent);
    potcoverCllickEvent = nullptr;
    if (then) then();
  });
}

void CookPotItem::OnPotCoverEnterTween(Action complete) {
  KillLidBreath();
  potCoverCanOpen = false;
  if (!btn_PotCover) {
    // A pot without a lid reports at once, so the caller's sequence goes on.
    if (complete) complete();
    return;
  }
  GameObject* lid = btn_PotCover->gameObject();
  lid->SetActive(true);
  DOLocalMove(lid, vec_PotCoverTargetPos, kLidSeconds)->SetTarget(lid)->OnComplete(std::move(complete));
}

void CookPotItem::OnPotCoverLevelTween(Action complete) {
  KillLidBreath();
  if (!btn_PotCover) {
    if (complete) complete();
    return;
  }
  GameObject* lid = btn_PotCover->gameObject();
  lid->SetLocalScale({1, 1, 1});
  DOLocalMove(lid, vec_PotCoverInitPos, kLidSeconds)->SetTarget(lid)->OnComplete([lid, complete] {
    // Switched off before the callback, so LidOn is already false when the caller continues.
    lid->SetActive(false);
    if (complete) complete();
  });
}

void CookPotItem::OnTipsTween() {
  if (!Img_Tips) return;
  Img_Tips->SetActive(true);
  if (tipsTween && tipsTween->IsPlaying()) return;
  Img_Tips->SetLocalEulerAngles({0, 0, 0});
  tipsTween = DOLocalRotate(Img_Tips, {0, 0, -359}, 1.0f)->SetLoops(-1)->SetTarget(Img_Tips);
}

void CookPotItem::CloseTipsTween() {
  if (tipsTween && tipsTween->IsPlaying()) tipsTween->Kill();
  tipsTween = nullptr;
  if (!Img_Tips) return;
  Img_Tips->SetActive(false);
  Img_Tips->SetLocalEulerAngles({0, 0, 0});
}

void CookPotItem::OnFoodItemRotateTween(float dt) {
  if (trans_FoodItem) {
    Vec3 e = trans_FoodItem->localEulerAngles();
    trans_FoodItem->SetLocalEulerAngles({e.x, e.y, e.z - kTurnPerSecond * dt});
  }
  const float blend = std::min(1.0f, kTintPerSecond * dt);
  if (currentFoodData.Id == YanziDongguaId) PaintWater(Color::Lerp(kWhite, kRed, blend));
  if (foodItem_Gali) {
    // The curry piece shrinks down to 0 and no further; a long frame cannot turn the scale
    // negative.
    if (size_Gali > 0) {
      size_Gali = std::max(0.0f, size_Gali - kCurryShrinkPerSecond * dt);
      foodItem_Gali->gameObject()->SetLocalScale({size_Gali, size_Gali, 1});
    }
    PaintWater(Color::Lerp(kWhite, color_Gali, blend));
  }
  // IsPlaySound stays set until SetData or Close, so the stirring sound is requested once per dish
  // although this runs for each time step.
  if (!IsPlaySound) {
    IsPlaySound = true;
    if (auto* sound = SoundComponent::Instan) sound->PlaySound_Reish(kStirSound, 1);
  }
}

void CookPotItem::PushRelish_ByOil() {
  color_Reyou = kOrange;
  PaintWater(color_Reyou);
}

void CookPotItem::PaintWater(Color c) {
  if (img_Water1) img_Water1->color = c;
  if (img_Water2) img_Water2->color = c;
}

Color CookPotItem::WaterColor() const { return img_Water1 ? img_Water1->color : kWhite; }

void CookPotItem::ChangeItemSprite(const StepData& stepData) {
  SoundSystem::PlaySound(kAddSound);
  if (!trans_FoodItem) return;
  if (!trans_FoodItem->activeSelf()) trans_FoodItem->SetActive(true);
  const bool curry = stepData.StepFoodId == GaliId;
  if (curry) color_Gali = kOrange;
  // A record whose Num is 0 still means one piece.
  const int n = stepData.Num == 0 ? 1 : stepData.Num;
  for (int i = 0; i < n; ++i) {
    GameObject* o = ItemPool::GetNewItem(UIItemType::CanDropFoodItemImg);
    auto* piece = o ? o->GetComponent<PotFoodItem>() : nullptr;
    if (!piece) {
      Log::LogErr("煮锅的食材块取不到");
      return;
    }
    // Parented first, because the position and rotation that follow are relative to
    // trans_FoodItem.
    o->SetParent(trans_FoodItem, false);
    o->SetLocalEulerAngles({0, 0, 0});
    o->SetLocalPosition({static_cast<float>(RandomHelper::Range(-kPieceSpreadX, kPieceSpreadX)), kPieceLineY, 0});
    const float size = RandomHelper::Range(kPieceMinScale, kPieceMaxScale);
    piece->SetData(stepData, 0, size, kPieceColliderShare);
    piece->NeedAddForce = true;
    foodItemList.push_back(piece);
    // Only the first curry piece shrinks. size_Gali starts at its random scale, so the shrinking
    // begins without a jump.
    if (curry && i == 0) {
      foodItem_Gali = piece;
      size_Gali = size;
    }
  }
}

void CookPotItem::ChangeItemEndSprite() {
  if (!hasEndData) return;
  int changeId = 0;
  if (currentFoodData.Id == YanziDongguaId) changeId = DongguaTiaoId;
  else if (currentFoodData.Id == MinipizeId) changeId = XiaId;
  // Dishes other than these two keep their pictures.
  if (changeId == 0) return;
  for (PotFoodItem* piece : foodItemList) piece->ChangeItemSpriteByStepEndData(changeId, &stepEndData);
}

void CookPotItem::OnFinsh(Action complete) {
  for (PotFoodItem* piece : foodItemList) piece->NeedAddForce = false;
  // complete waits for the player: it runs only after a tap on the breathing lid and the slide off
  // the pot.
  OnPotCoverTipsTween([this, complete] { OnPotCoverLevelTween(complete); });
}

void CookPotItem::ShowEffect(const std::string& effectType, Action complete) {
  auto* effects = EffectComponent::Instan;
  if (!effects) {
    if (complete) complete();
    return;
  }
  const float size = effectType == EffectType::Effect_Star ? 1.0f : 1.5f;
  effects->ShowEffect_ByDic(&effectDic, effectType, trans_Effect, size, kEffectLife, std::move(complete));
}

void CookPotItem::HidleEffect(const std::string& effectType) {
  if (auto* effects = EffectComponent::Instan) effects->HidleEffect(&effectDic, effectType);
}

void CookPotItem::Close() {
  CloseTipsTween();
  KillLidBreath();
  potCoverCanOpen = false;
  // Dropped without being run, since a tap that never came must not continue a finished dish.
  potcoverCllickEvent = nullptr;
  if (btn_PotCover) {
    GameObject* lid = btn_PotCover->gameObject();
    lid->SetActive(false);
    lid->SetLocalScale({1, 1, 1});
    lid->SetLocalPosition(vec_PotCoverInitPos);
  }
  PaintWater(kWhite);
  color_Gali = color_Reyou = kWhite;
  if (trans_FoodItem) {
    trans_FoodItem->SetLocalEulerAngles({0, 0, 0});
    trans_FoodItem->SetLocalScale({1, 1, 1});
  }
  if (EffectComponent::Instan) EffectComponent::Instan->InputPool(&effectDic);
  effectDic.clear();
  for (PotFoodItem* piece : foodItemList) piece->OnClose();
  foodItemList.clear();
  // It points to one of the pieces just closed, and the next stirring would otherwise go on
  // scaling it.
  foodItem_Gali = nullptr;
  size_Gali = 0;
  IsPlaySound = false;
}

}  // namespace lp
