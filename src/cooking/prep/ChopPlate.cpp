/*
 * Runs the plate through one serving as a chain of tweens, each stage started from the end of the
 * one before. OnEnterTween brings it in; OnSetPlateFoodItemData stores the caller's callback in
 * event_Level, settles the picture, waits and leads to OnLevelTween, which slides out and fires
 * the callback. After the drop this takes 0.25 + 0.7 + 0.5 = 1.45 s.
 */
#include "cooking/prep/ChopPlate.h"

#include "data/StepData.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"
#include "shell/SpriteAssestComponent.h"

namespace lp {

void ChopPlate::Awake() {
  GameObject* self = gameObject();
  rect_Food = self->Find("Food_Img");
  img_Food = rect_Food ? rect_Food->GetComponent<Image>() : nullptr;
  if (!img_Food) Log::LogErr("盘子找不到 Food_Img");
  if (rect_Food) pos_ImgFoodInit = rect_Food->localPosition();
  GameObject* target = self->Find("FoodImgTargetPos");
  // Without a target child the picture settles where it starts and only grows.
  pos_ImgFoodTarget = target ? target->localPosition() : pos_ImgFoodInit;
  pos_SelfInit = self->localPosition();
}

void ChopPlate::OnEnterTween(Vec3 targetPos, Action onComplete) {
  if (rect_Food) {
    // The same plate serves item after item, so the last picture is hidden and shrunk before the
    // slide in.
    rect_Food->SetActive(false);
    rect_Food->SetLocalPosition(pos_ImgFoodInit);
    rect_Food->SetLocalScale({size_Small, size_Small, size_Small});
  }
  DOLocalMove(gameObject(), targetPos, kEnterSeconds)->OnComplete([onComplete] {
    if (onComplete) onComplete();
  });
}

void ChopPlate::OnSetPlateFoodItemData(const StepData& stepData, Action complete) {
  event_Level = std::move(complete);
  SoundSystem::PlaySound(kServeSound);
  if (img_Food) {
    const Sprite* sprite =
        SpriteAssestComponent::Instan ? SpriteAssestComponent::Instan->GetChopFoodItemSprite(stepData.AfterPic) : nullptr;
    img_Food->SetSprite(sprite);
    img_Food->SetNativeSize();
    if (sprite) rect_Food->SetSizeDelta(sprite->size);
    rect_Food->SetActive(true);
  }
  OnFoodImgTween([this] {
    // Bound to the plate object so that KillTweens also cancels this wait.
    Tweens::DelayedCall(kShowSeconds, [this] { OnLevelTween(); })->SetTarget(gameObject());
  });
}

void ChopPlate::OnFoodImgTween(Action callback) {
  if (!rect_Food) {
    if (callback) callback();
    return;
  }
  DOLocalMove(rect_Food, pos_ImgFoodTarget, kFoodSeconds)->SetEase(Ease::InCubic);
  // Both tweens last equally long, so one callback on the scale covers the move too.
  DOScale(rect_Food, size_Big, kFoodSeconds)->SetEase(Ease::InCubic)->OnComplete([callback] {
    if (callback) callback();
  });
}

void ChopPlate::OnLevelTween() {
  DOLocalMove(gameObject(), pos_SelfInit, kLevelSeconds)->OnComplete([this] {
    // Taken out first: the callback may start the next item, which sets a new one.
    Action done = std::move(event_Level);
    event_Level = nullptr;
    if (done) done();
  });
}

void ChopPlate::KillTweens() {
  if (auto* tweens = TweenManager::Current()) {
    tweens->Kill(gameObject());
    if (rect_Food) tweens->Kill(rect_Food);
  }
}

void ChopPlate::OnClose() {
  // Killed before the positions are reset, as a running tween would move the plate again; dropping
  // event_Level keeps the caller from being called back for an aborted serving.
  KillTweens();
  event_Level = nullptr;
  gameObject()->SetLocalPosition(pos_SelfInit);
  if (rect_Food) {
    rect_Food->SetActive(false);
    rect_Food->SetLocalPosition(pos_ImgFoodInit);
    rect_Food->SetLocalScale({size_Small, size_Small, size_Small});
  }
}

}  // namespace lp
