/*
 * Moves the net between its scene position in the oil (`vec_InitPos`) and the lifted one given to
 * SetData (`vec_TargetPos`), and fades the oil image and switches the bubbling to match. Pieces
 * fly in one at a time on a single shared image and are then shown in the next slot. OnFinsh and
 * the shake work together through `isFinsh` and `stepFinshEvent`: whichever movement ends last
 * raises the finish. SetData has to come before any movement, since it sets the lifted position.
 */
#include "cooking/pot/FriedTuckNet.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "shell/EffectComponent.h"
#include "shell/SoundSystem.h"
#include "shell/SpriteAssestComponent.h"

namespace lp {
namespace {

Image* ImageOf(GameObject* o) { return o ? o->GetComponent<Image>() : nullptr; }

}  // namespace

void FriedTuckNet::Awake() {
  GameObject* self = gameObject();
  trans_Effect = self->Find("EffectPos");
  img_Tween = ImageOf(self->Find("TweenPlateItem"));
  img_OilTop = ImageOf(self->Find("OilTop"));
  // The scene counts the slots from 1, the array from 0: "plateItem1" is items[0].
  for (int i = 0; i < kSlots; ++i) items[static_cast<size_t>(i)] = ImageOf(self->Find(fmt::format("plateItem{}", i + 1)));
  if (img_Tween) {
    // The flying image's place among its siblings and its position are kept, because each flight
    // changes both and has to restore them.
    tweenSibling_ = img_Tween->gameObject()->GetSiblingIndex();
    tweenLocal_ = img_Tween->gameObject()->localPosition();
  }
  vec_InitPos = self->localPosition();
}

void FriedTuckNet::SetData(Vec3 liftedPos, bool hasEndRecord, const StepEndData& endData) {
  vec_TargetPos = liftedPos;
  hasEnd = hasEndRecord;
  stepEndData = endData;
  indexItem = 0;
  isFinsh = false;
}

void FriedTuckNet::FadeOil(Color to, float seconds) {
  if (img_OilTop) DOColor(img_OilTop, to, seconds);
}

void FriedTuckNet::OnTuckNetPickUpTween(Action complete) {
  HidleEffect(EffectType::Effect_Youpao);
  FadeOil(color_Hidle, 0.1f);
  DOLocalMove(gameObject(), vec_TargetPos, kLiftSeconds)->OnComplete(std::move(complete));
}

void FriedTuckNet::OnTuckNetPutDownTween(Action complete) {
  FadeOil(color_Show, 0.8f);
  // The bubbling starts only when the net is down in the oil, and `done` is raised after that.
  DOLocalMove(gameObject(), vec_InitPos, kLiftSeconds)->OnComplete([this, done = std::move(complete)] {
    ShowEffect(EffectType::Effect_Youpao, kOilEffectSize);
    Raise(done);
  });
}

// One shake lifts the net and lowers it again; a call during a shake is ignored. The oil fades out
// alongside the lift, from 0.1 seconds in, and fades back only after the net is down.
void FriedTuckNet::OnTuckNetTween() {
  if (Shaking()) return;
  SoundSystem::PlaySound(kSizzleSound);
  GameObject* self = gameObject();
  SequencePtr shake = Sequence::Create();
  shake->Append(DOLocalMove(self, vec_TargetPos, tweenTargetTimer));
  if (img_OilTop) shake->Insert(0.1f, DOColor(img_OilTop, color_Hidle, 0.3f));
  shake->AppendCallback([this] { HidleEffect(EffectType::Effect_Youpao); });
  shake->Append(DOLocalMove(self, vec_InitPos, tweenInitTimer));
  if (img_OilTop) shake->Append(DOColor(img_OilTop, color_Show, 0.3f));
  shake->AppendCallback([this] {
    ShowEffect(EffectType::Effect_Youpao, kOilEffectSize);
    // Read at the end of the shake and not at its start, so an OnFinsh called while the net is
    // moving is still answered here.
    if (isFinsh) Raise(stepFinshEvent);
  });
  // Ties the sequence to the object whose tweens OnClose kills, so that its callbacks do not run
  // on a closed net.
  shake->SetTarget(self);
  tuckNetTween = shake;
}

void FriedTuckNet::PushFoodItemToTuckNet(Vec3 pos, const Sprite* sprite, Action tweenFinshComplete) {
  SoundSystem::PlaySound(kSizzleSound);
  // `indexItem` goes up only when a piece lands, and there is one flying image, so the caller has
  // to wait for the callback before sending the next piece; two at once would aim at the same
  // slot. With all slots full the callback is raised at once and nothing is shown.
  Image* slot = indexItem < kSlots ? items[static_cast<size_t>(indexItem)] : nullptr;
  if (!img_Tween || !slot) {
    Raise(tweenFinshComplete);
    return;
  }
  GameObject* flying = img_Tween->gameObject();
  // Starts at the given point but keeps the image's own depth.
  flying->SetPosition({pos.x, pos.y, flying->position().z});
  img_Tween->SetSprite(sprite);
  img_Tween->SetNativeSize();
  flying->SetAsLastSibling();
  flying->SetActive(true);
  DOScale(flying, slot->gameObject()->localScale(), kPieceSeconds);
  DOLocalMove(flying, slot->gameObject()->localPosition(), kPieceSeconds)
      ->OnComplete([this, flying, slot, sprite, done = std::move(tweenFinshComplete)] {
        flying->SetSiblingIndex(tweenSibling_);
        flying->SetLocalPosition(tweenLocal_);
        slot->SetSprite(sprite);
        slot->SetNativeSize();
        slot->gameObject()->SetActive(true);
        ++indexItem;
        Raise(done);
        flying->SetActive(false);
      });
}

void FriedTuckNet::OnFinsh(Action complete) {
  isFinsh = true;
  // Stored rather than passed on, because the end of a running shake may be what raises it. In
  // that case the net finishes down in the oil; otherwise it finishes lifted.
  stepFinshEvent = complete;
  const Sprite* fried = hasEnd && SpriteAssestComponent::Instan
                            ? SpriteAssestComponent::Instan->GetChopFoodItemSprite(stepEndData.EndId)
                            : nullptr;
  for (Image* slot : items) {
    if (!slot) continue;
    slot->SetSprite(fried);
    slot->SetNativeSize();
  }
  if (Shaking()) return;  // the shake's end raises it
  OnTuckNetPickUpTween([this] { Raise(stepFinshEvent); });
}

void FriedTuckNet::ShowEffect(const std::string& effectType, float size, Action complete) {
  if (!EffectComponent::Instan) {
    // Without the effect component the callback is still raised, so a sequence waiting on the
    // effect goes on.
    Raise(complete);
    return;
  }
  EffectComponent::Instan->ShowEffect_ByDic(&effectDic, effectType, trans_Effect ? trans_Effect : gameObject(), size,
                                            2, std::move(complete));
}

void FriedTuckNet::HidleEffect(const std::string& effectType) {
  if (EffectComponent::Instan) EffectComponent::Instan->HidleEffect(&effectDic, effectType);
}

void FriedTuckNet::OnClose() {
  // Tweens are killed before anything is reset; one still running would overwrite the values set
  // below or raise its callback later.
  if (auto* tweens = TweenManager::Current()) {
    tweens->Kill(gameObject());
    if (img_OilTop) tweens->Kill(img_OilTop->gameObject());
    if (img_Tween) tweens->Kill(img_Tween->gameObject());
  }
  tuckNetTween.reset();
  // A closed net rests in the lifted position, not in the oil.
  gameObject()->SetLocalPosition(vec_TargetPos);
  if (img_OilTop) {
    img_OilTop->color = color_Show;
    img_OilTop->gameObject()->SetActive(true);
  }
  if (img_Tween) {
    GameObject* flying = img_Tween->gameObject();
    flying->SetSiblingIndex(tweenSibling_);
    flying->SetLocalPosition(tweenLocal_);
    // A flight leaves the image at its slot's scale, so the starting size is set again for the
    // next use.
    flying->SetLocalScale(Vec3::One() * 1.1f);
    flying->SetActive(false);
  }
  for (Image* slot : items)
    if (slot) slot->gameObject()->SetActive(false);
  // The effects go back to the pool before the dictionary is cleared, since it is what the pool
  // call finds them by.
  if (EffectComponent::Instan) EffectComponent::Instan->InputPool(&effectDic);
  effectDic.clear();
  indexItem = 0;
  isFinsh = false;
}

}  // namespace lp
