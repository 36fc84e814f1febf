#include "cooking/toolkit/FoodType_Three.h"

#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/RelishSupport.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "shell/EffectComponent.h"
#include "shell/GameConst.h"
#include "shell/ItemPool.h"
#include "shell/SoundSystem.h"

namespace lp {

void FoodType_Three::InitItemInfo() {
  trans_Effect = gameObject()->Find("EffectPos");
  if (!trans_Effect) trans_Effect = gameObject();
  img_Self = gameObject()->GetComponent<Image>();
  rect_Self = gameObject();
}

void FoodType_Three::SetData(const lp::StepData& stepdata, GameObject* trans_Parent, const std::string& targetTag,
                             Vec3 initPos, Vec3 targetpos, Vec3 posTweenStayPos, Vec3 fingertargetpos) {
  EnsureInit();
  ++round_;
  candrop = false;
  StepData = stepdata;
  tag_Target = targetTag;
  pos_Init = initPos;
  pos_Target = targetpos;
  pos_TweenStay = posTweenStayPos;
  pos_FingerTarget = fingertargetpos;
  GameObject* self = gameObject();
  PlaceItem(self, trans_Parent, initPos);
  if (img_Self) {
    img_Self->SetSprite(ToolkitSprites::ChopFoodItem(stepdata.StepFoodId));
    img_Self->SetNativeSize();
    img_Self->raycastTarget = true;
  }
  PlaceEffectAnchor(trans_Effect, self->size(), stepdata.StepFoodId == GameConst::ShalajiangId);
  self->SetActive(true);
  DOLocalMove(self, targetpos, kEnterSeconds)->OnComplete([this, round = round_] {
    if (round != round_) return;
    ShowFinger();
    candrop = true;
  });
}

void FoodType_Three::ShowFinger() {
  if (!fingerComponent) fingerComponent = FingerComponent::TakeFromPool();
  if (fingerComponent)
    fingerComponent->ShowDropTips(gameObject(), gameObject()->position(), pos_FingerTarget, kFingerDelay);
}

void FoodType_Three::OnBeginDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!candrop) return;
  DropItemBase::OnBeginDrag(eventData);
  if (img_Self) img_Self->raycastTarget = false;
  if (fingerComponent) fingerComponent->HidleTips();
  Raise(Event_OnDropStrat);
}

void FoodType_Three::OnEndDrag(PointerEvent& eventData) {
  EnsureInit();
  if (!candrop) return;
  DropItemBase::OnEndDrag(eventData);
  GameObject* hit = ElementUnderPointer(eventData);
  if (hit && hit->CompareTag(tag_Target)) {
    candrop = false;
    if (fingerComponent) fingerComponent->HidleTips();
    Pour();
  } else {
    DOLocalMove(gameObject(), pos_Target, kReturnSeconds)->OnComplete([this, round = round_] {
      if (round != round_) return;
      ShowFinger();
      DOScale(gameObject(), 1.0f, kDragScaleSeconds);
    });
  }
  if (img_Self) img_Self->raycastTarget = true;
  Raise(Event_OnDropEnd);
}

void FoodType_Three::Pour() {
  gameObject()->SetLocalPosition(pos_TweenStay);
  DOLocalRotate(gameObject(), eu_Target, kTiltSeconds)->OnComplete([this, round = round_] {
    if (round != round_) return;
    Raise(Event_EffectStart, StepData);
    SoundSystem::PlaySound(kPourSound);
    const std::string name = RelishEffectName(StepData.StepFoodId, &foodItemData);
    auto finished = [this, round] {
      if (round != round_) return;
      effect = nullptr;
      Raise(Event_EffectEnd, StepData);
      Leave();
    };
    if (name.empty() || !EffectComponent::Instan) {
      finished();
      return;
    }
    effect = EffectComponent::Instan->ShowEffect("Effect/" + name, trans_Effect, kEffectLifetime, finished, 1,
                                                 EffectComponent::kFrontZ, true);
  });
}

void FoodType_Three::Leave() {
  DOLocalRotate(gameObject(), {0, 0, 0}, kTiltSeconds)->OnComplete([this, round = round_] {
    if (round != round_) return;
    DOLocalMoveY(gameObject(), static_cast<float>(kDesignScreenHeight + 50), kRiseSeconds)
        ->OnComplete([this, round] {
          if (round != round_) return;
          Raise(Event_Level, StepData);
          OnClose();
        });
  });
}

void FoodType_Three::OnClose() {
  EnsureInit();
  ++round_;
  candrop = false;
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  if (fingerComponent) fingerComponent->OnClose();
  fingerComponent = nullptr;
  if (effect && EffectComponent::Instan) EffectComponent::Instan->InputPool(effect);
  effect = nullptr;
  ItemPool::InputPool(gameObject());
}

}  // namespace lp
