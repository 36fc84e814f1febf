/*
 * Runs the wok's scene: flames, switch icon, oil, effects, loose pieces and a two-layer dish
 * picture. Init comes first, since it looks up the parts and hides what starts hidden; the fire,
 * oil and picture methods then check their pointers, so a missing part costs only its share of the
 * look. A dish appears through ShowPictures or AddPieces, and ShowEnd tells the two apart by
 * asking showPotFoodImg. OnClose brings the board back to rest for the next dish but keeps the
 * parts and the walls.
 */
#include "cooking/stove/WokBoard.h"

#include <algorithm>
#include <cmath>

#include "cooking/toolkit/PotFoodItem.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "data/RandomHelper.h"
#include "engine/physics/PhysicsWalls.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
// Where new pieces land, in "FoodItem" space, and how big.
constexpr PotFoodItem::Spread kPieceSpread{-69, 82, -99, 26, 0.8f, 1.0f};
// The wall ring that keeps the pieces in the wok's bowl.
constexpr Vec2 kWallCentre{6, -37};
constexpr float kWallRadius = 150, kWallThickness = 40;

// Gives null both when the child is missing and when it has no Image; `root` itself must not be
// null.
Image* ImageAt(GameObject* root, const char* path) {
  GameObject* o = root->Find(path);
  return o ? o->GetComponent<Image>() : nullptr;
}

}  // namespace

void WokBoard::Init(GameObject* stove) {
  GameObject* self = gameObject();
  trans_PotEffect = self->Find("EffectPos");
  trans_FoodItem = self->Find("FoodItem");
  trans_LimitPos = self->Find("LimitPos");
  img_PotFood = ImageAt(self, "PotCookFood_Img");
  img_PotFood2 = ImageAt(self, "PotCookFood_Img2");
  if (GameObject* oil = self->Find("Oil")) oil_Animation = oil->GetComponent<SkeletonAnimation>();
  if (GameObject* target = self->Find("Pos_ShovelTarget")) pos_ShovelTarget = target->localPosition();
  if (stove) {
    Fire = stove->FindDeep("effect_huoyan");
    btn_Switch = stove->FindDeep("Btn_Switch");
    if (btn_Switch) img_SwitchIcon = ImageAt(btn_Switch, "Icon");
  }
  // A missing part is only logged and Init goes on, which is why isOpenFire, SetFire and AddPieces
  // test these pointers again.
  if (!trans_FoodItem || !Fire || !btn_Switch) Log::LogErr("炒锅缺少 FoodItem / effect_huoyan / Btn_Switch");
  if (oil_Animation) oil_Animation->gameObject()->SetActive(false);
  SetShowPotFoodImg(false);
  if (trans_FoodItem) trans_FoodItem->SetActive(false);
  BuildWalls();
}

void WokBoard::BuildWalls() {
  // The flag is set only once "FoodItem" exists, so a call without it can be repeated later, while
  // a second successful Init adds no second ring.
  if (wallsBuilt_ || !trans_FoodItem) return;
  wallsBuilt_ = true;
  AddRingWalls(*trans_FoodItem, kWallCentre, kWallRadius, kWallThickness, 28, 0, 360, "Wall");
}

bool WokBoard::isOpenFire() const { return Fire && Fire->activeSelf(); }

void WokBoard::SetFire(bool on) {
  if (Fire) Fire->SetActive(on);
  auto* sound = SoundComponent::Instan;
  if (on) {
    // The sizzle depends on isPushOil at the moment of lighting: setting the flag while the fire
    // already burns starts no loop here.
    if (isPushOil && sound) sound->PlaySound_Loop(kSizzleLoop, 1);
    SoundSystem::PlaySound(kFireSound);
    if (img_SwitchIcon) img_SwitchIcon->color = kRed;
  } else {
    if (sound) sound->StopPlaySound_Loop();
    if (img_SwitchIcon) img_SwitchIcon->color = kWhite;
  }
}

void WokBoard::SetShowOil(bool show) {
  if (!oil_Animation) return;
  // Showing activates the object before the animation starts. Hiding only switches to "idle" and
  // leaves the object active; OnClose is what deactivates it.
  if (show) oil_Animation->gameObject()->SetActive(true);
  oil_Animation->SetToSetupPose();
  oil_Animation->PlayAnimation(show ? "jiare" : "idle", true);
}

// Both layers must be active to count as picture mode, so a layer that should not be seen is made
// transparent instead of being deactivated.
bool WokBoard::showPotFoodImg() const {
  return img_PotFood && img_PotFood2 && img_PotFood->gameObject()->activeSelf() &&
         img_PotFood2->gameObject()->activeSelf();
}

void WokBoard::SetShowPotFoodImg(bool show) {
  for (Image* img : {img_PotFood, img_PotFood2})
    if (img) img->gameObject()->SetActive(show);
}

bool WokBoard::showFoodItemParent() const { return trans_FoodItem && trans_FoodItem->activeSelf(); }

GameObject* WokBoard::ShowEffect(const std::string& path, float size, float lifetime) {
  auto* effects = EffectComponent::Instan;
  return effects ? effects->ShowEffect_ByDic(&effectDic, path, trans_PotEffect, size, lifetime) : nullptr;
}

void WokBoard::HideEffect(const std::string& path) {
  if (auto* effects = EffectComponent::Instan) effects->HidleEffect(&effectDic, path);
}

void WokBoard::RemoveEffect(const std::string& path) {
  auto it = effectDic.find(path);
  if (it == effectDic.end()) return;
  GameObject* effect = it->second;
  // The entry goes before the object is pooled, so the dictionary does not keep pointing at an
  // effect that may be reused elsewhere.
  effectDic.erase(it);
  if (effect && EffectComponent::Instan) EffectComponent::Instan->InputPool(effect);
}

void WokBoard::AddPieces(const StepData& record) {
  if (!trans_FoodItem) return;
  float limit = 0;
  if (trans_LimitPos) {
    Vec3 d = trans_LimitPos->position() - trans_FoodItem->position();
    // The limit is the flat distance between the two marks in world space, ignoring z: an offset
    // of (3, 4) gives 5. Without "LimitPos" it stays 0.
    limit = std::sqrt(d.x * d.x + d.y * d.y);
  }
  // The list may already hold pieces from earlier calls; remembering its size lets the loop below
  // flag only the new ones.
  const size_t before = foodItemList.size();
  PotFoodItem::AddPieces(trans_FoodItem, record, kPieceSpread, limit, foodItemList);
  for (size_t i = before; i < foodItemList.size(); ++i) foodItemList[i]->NeedAddForce = true;  // they tumble in the hot wok
}

void WokBoard::ShowPictures(const StepData& record) {
  if (!img_PotFood || !img_PotFood2) return;
  // With BiaoPi = 7 and AfterPic = 9, picture 7 lies below and 9 covers it until FadeTopPicture
  // uncovers 7. With BiaoPi = 0, picture 9 goes on the lower layer and the top one gets alpha 0.
  const bool twoLayers = record.BiaoPi != 0;
  img_PotFood->SetSprite(ToolkitSprites::ChopFoodItem(twoLayers ? record.BiaoPi : record.AfterPic));
  img_PotFood->SetNativeSize();
  img_PotFood->color = kWhite;
  if (twoLayers) {
    img_PotFood2->SetSprite(ToolkitSprites::ChopFoodItem(record.AfterPic));
    img_PotFood2->SetNativeSize();
    img_PotFood2->color = kWhite;
  } else {
    img_PotFood2->color = color_Hidle;
  }
  SetShowPotFoodImg(true);
}

void WokBoard::FadeTopPicture(float dt) {
  // Meant to be called repeatedly with the elapsed seconds: at 0.3 per second a full alpha of 1 is
  // gone after about 3.3 s, and the clamp keeps it from going below 0.
  if (img_PotFood2) img_PotFood2->color.a = std::max(0.0f, img_PotFood2->color.a - kTopPictureFadePerSecond * dt);
}

void WokBoard::ShowEnd(const StepEndData& end, int pieceFood) {
  // Picture mode wins over the pieces: when both layers are active, `pieceFood` is not looked at.
  if (showPotFoodImg()) {
    img_PotFood->SetSprite(ToolkitSprites::ChopFoodItem(end.EndId));
    img_PotFood->SetNativeSize();
    return;
  }
  if (pieceFood == 0) return;
  for (PotFoodItem* piece : foodItemList) piece->ChangeItemSpriteByStepEndData(pieceFood, &end);
}

void WokBoard::OnClose() {
  isPushOil = false;
  SetFire(false);
  if (oil_Animation) {
    oil_Animation->gameObject()->SetActive(false);
    SetShowOil(false);
    oil_Animation->gameObject()->SetActive(false);
  }
  SetShowPotFoodImg(false);
  for (Image* img : {img_PotFood, img_PotFood2})
    if (img) img->color = color_Hidle;
  if (trans_FoodItem) trans_FoodItem->SetActive(false);
  switchHint.Close();
  // Each piece closes itself before the list forgets it; after the clear this board holds no
  // pointer to it.
  for (PotFoodItem* piece : foodItemList) piece->OnClose();
  foodItemList.clear();
  if (EffectComponent::Instan) EffectComponent::Instan->InputPool(&effectDic);
  effectDic.clear();
}

}  // namespace lp
