/*
 * Collects pooled pictures into a pile, then lets the player drag the whole pile to a tagged
 * target. The owner calls SetData before OnCreateChild, and the piece that reaches the limit
 * raises Event_SignStepEnd. StartDrop then opens dragging through CanDrop; a release over the
 * target raises Event_DropEnd and resets the pile, while a release elsewhere slides it home.
 * itemList serves both as the piece count and as the list of what goes back to the pool.
 */
#include "cooking/prep/GraterFoodChildComponent.h"

#include <algorithm>

#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "data/RandomHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "shell/EffectComponent.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/UIType.h"

namespace lp {
namespace {

// A random integer in [min, max), or min when the range is empty.
int RandomInt(float min, float max) { return RandomHelper::Range(static_cast<int32_t>(min), static_cast<int32_t>(max)); }

}  // namespace

void GraterFoodChildComponent::Awake() {
  DropItemBase::Awake();
  EnsureInit();
}

void GraterFoodChildComponent::InitItemInfo() {
  GameObject* self = gameObject();
  img_Self = self->GetComponent<Image>();
  if (img_Self) {
    img_Self->raycastTarget = true;
    sp_Temp = img_Self->sprite();
  }
  trans_Tips = self->Find("Img_Tips");
  trans_Effect = self->Find("EffectPos");
  pos_SelfInit = self->localPosition();
  SetShowTips(false);
}

// Both boards call this before each piece, so it leaves the pieces already there alone. The
// current position becomes the home for a failed drop and for OnClose, so call it while the pile
// is at rest.
void GraterFoodChildComponent::SetData(bool isgrater, const std::string& targettag, int limitcount, float minPos_X,
                                       float maxPos_X, float minPos_Y, float maxPos_Y, float minEu_Z, float maxEu_Z) {
  EnsureInit();
  pos_SelfInit = gameObject()->localPosition();
  isGrater = isgrater;
  tag_Target = targettag;
  limitCount = limitcount;
  min_Pos_X = minPos_X;
  max_Pos_X = maxPos_X;
  min_Pos_Y = minPos_Y;
  max_Pos_Y = maxPos_Y;
  min_Eu_Z = minEu_Z;
  max_Eu_Z = maxEu_Z;
}

void GraterFoodChildComponent::StartDrop(Vec3 initpos, Vec3 targetPos) {
  EnsureInit();
  pos_FingerInit = initpos;
  pos_FingerTarget = targetPos;
  SetShowFingerTips(true);
  CanDrop = true;
}

void GraterFoodChildComponent::OnCreateChild(const StepData& stepData) {
  EnsureInit();
  // With a limit of 12, the twelfth piece raises the event and a thirteenth call returns here
  // without raising it again. A piece that fails to load is not stored, so it does not count
  // towards the limit.
  if (PieceCount() >= limitCount) return;
  if (GameObject* piece = OnCreate(stepData)) itemList.push_back(piece);
  if (PieceCount() >= limitCount) Raise(Event_SignStepEnd, stepData);
}

// A record's CreatePic wins. Without one, grating uses the prefab's own sprite, while peeling
// takes AfterPic or, when that is 0, the food's picture.
const Sprite* GraterFoodChildComponent::PieceSprite(const StepData& stepData) const {
  if (stepData.CreatePic != 0) return ToolkitSprites::ChopFoodItem(stepData.CreatePic);
  if (isGrater) return sp_Temp;
  return ToolkitSprites::ChopFoodItem(stepData.AfterPic != 0 ? stepData.AfterPic : stepData.StepFoodId);
}

GameObject* GraterFoodChildComponent::OnCreate(const StepData& stepData) {
  GameObject* piece = ItemPool::GetNewItem(UIItemType::Img_Defual);
  if (!piece) {
    Log::LogErr("刨丝碎片加载失败: " + UIItemType::Img_Defual);
    return nullptr;
  }
  piece->SetParent(gameObject(), false);
  piece->SetLocalScale(Vec3::One());
  Image* image = piece->GetComponent<Image>();
  if (!image) image = piece->AddComponent<Image>();
  image->SetSprite(PieceSprite(stepData));
  image->color = Color{1, 1, 1, 1};
  image->SetNativeSize();
  // Pieces must not catch the pointer, or they would block presses meant for the pile's own image.
  image->raycastTarget = false;
  // The bounds are cut to whole numbers and the upper one is left out: -16 to 40 gives x from -16
  // to 39.
  const float x = static_cast<float>(RandomInt(min_Pos_X, max_Pos_X));
  const float y = static_cast<float>(RandomInt(min_Pos_Y, max_Pos_Y));
  piece->SetLocalPosition({x, y, 0});
  piece->SetLocalEulerAngles({0, 0, static_cast<float>(RandomInt(min_Eu_Z, max_Eu_Z))});
  // The drop highlight stays drawn over the pieces.
  if (trans_Tips) trans_Tips->SetAsLastSibling();
  piece->SetActive(true);
  return piece;
}

void GraterFoodChildComponent::OnReturnTween() {
  GameObject* self = gameObject();
  DOLocalMove(self, pos_SelfInit, kReturnSeconds)->OnComplete([this, self] {
    SetShowFingerTips(true);
    DOScale(self, 1.0f, kDragScaleSeconds);
  });
}

void GraterFoodChildComponent::ShowEffect(const std::string& effectType, Action complete) {
  EffectComponent* effects = EffectComponent::Instan;
  // With no effect component the callback still runs, at once, so whatever waits for the star goes
  // on.
  if (!effects) {
    Raise(complete);
    return;
  }
  // Effects of an earlier item have gone back to the pool by now.
  effectList.erase(std::remove_if(effectList.begin(), effectList.end(),
                                  [](GameObject* e) { return !e || ItemPool::IsFree(e); }),
                   effectList.end());
  effects->ShowEffect_ByList(&effectList, effectType, trans_Effect ? trans_Effect : gameObject(), 1, kStarSeconds,
                             std::move(complete));
}

void GraterFoodChildComponent::SetShowFingerTips(bool show) {
  if (!show) {
    if (fingerComponent) fingerComponent->HidleTips();
    return;
  }
  if (!fingerComponent) fingerComponent = FingerComponent::TakeFromPool();
  GameObject* parent = gameObject()->parent() ? gameObject()->parent() : gameObject();
  if (fingerComponent) fingerComponent->ShowDropTips(parent, pos_FingerInit, pos_FingerTarget, kFingerDelay);
}

void GraterFoodChildComponent::SetShowTips(bool show) {
  if (!trans_Tips) return;
  if (show) trans_Tips->SetAsLastSibling();
  trans_Tips->SetActive(show);
}

void GraterFoodChildComponent::OnClose() {
  EnsureInit();
  CanDrop = false;
  if (fingerComponent) fingerComponent->OnClose();
  fingerComponent = nullptr;
  ItemPool::InputPool(itemList);
  // Emptying the list brings PieceCount back to 0; otherwise the next item would find the pile
  // already full.
  itemList.clear();
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  gameObject()->SetLocalPosition(pos_SelfInit);
  gameObject()->SetLocalScale(Vec3::One());
  if (img_Self) img_Self->raycastTarget = true;
  SetShowTips(false);
  if (EffectComponent::Instan) EffectComponent::Instan->InputPool(&effectList);
  effectList.clear();
}

void GraterFoodChildComponent::OnBeginDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!CanDrop) return;
  DropItemBase::OnBeginDrag(eventData);
  // The pile follows the pointer, so its image must stop catching hits, or ElementUnderPointer
  // could find the pile instead of the plate. OnEndDrag turns it back on after that test.
  if (img_Self) img_Self->raycastTarget = false;
  SetShowFingerTips(false);
}

void GraterFoodChildComponent::OnDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!CanDrop) return;
  DropItemBase::OnDrag(eventData);
}

void GraterFoodChildComponent::OnEndDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!CanDrop) return;
  DropItemBase::OnEndDrag(eventData);
  GameObject* hit = ElementUnderPointer(eventData);
  if (img_Self) img_Self->raycastTarget = true;
  if (hit && hit->CompareTag(tag_Target)) {
    // Handlers run while the pile still holds its pieces. OnClose then resets position, hint and
    // CanDrop, so a handler must not set these for the next item.
    Raise(Event_DropEnd);
    OnClose();
    return;
  }
  OnReturnTween();
}

}  // namespace lp
