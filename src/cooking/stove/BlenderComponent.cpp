/*
 * Runs a blending round: ingredients drop into the jug, StartLongPress arms the button, a press
 * lets Update count the seconds, and the end branches into five flying portions or one mango pour.
 * Progress is kept in initPressValue and leaves through the two int events, except during the
 * mango pour, where the view's ChangeValueTween is called instead. Falls, wobble callbacks and
 * portion timers go through Guarded, so they lapse with the view's round. OnClose stops the tweens
 * and resets the state for the next round.
 */
#include "cooking/stove/BlenderComponent.h"

#include <algorithm>

#include <fmt/format.h>

#include "cooking/StepViewBase.h"
#include "cooking/stove/BlendStirMoveFoodItem.h"
#include "cooking/stove/BlenderStirringViewComponent.h"
#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/GameConst.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"

namespace lp {
namespace {

constexpr const char* kPortionItem = "UI/Item/BlendStirMoveFoodItem";
constexpr float kWobbleDegrees = 3;

// A missing marker object yields the zero point, so the paths stay defined.
Vec3 LocalOf(GameObject* o) { return o ? o->localPosition() : Vec3{}; }

void StopLoop() {
  if (auto* sound = SoundComponent::Instan) sound->StopPlaySound_Loop();
}

}  // namespace

void BlenderComponent::Awake() { Init(); }

void BlenderComponent::Init() {
  // Awake, the view and StartLongPress may each get here first; the flag keeps the button's
  // listener from being added twice.
  if (found_) return;
  found_ = true;
  GameObject* self = gameObject();
  trans_ImgBlender = self->Find("Img_Blender");
  GameObject* bowl = self->Find("Bowl_Img");
  trans_Effect = bowl ? bowl->Find("EffectPos") : nullptr;
  if (GameObject* food = bowl ? bowl->Find("Img_Food") : nullptr) img_BowlFood = food->GetComponent<Image>();
  trans_Effect_Mangguojiang = self->Find("Pos_Effect");
  pos_TweenStart = LocalOf(self->Find("Tween_StartPos"));
  pos_TweenMid = LocalOf(self->Find("Tween_MidPos"));
  pos_TweenEnd = LocalOf(self->Find("Tween_EndPos"));
  if (trans_ImgBlender) {
    if (GameObject* btn = trans_ImgBlender->Find("Btn_Unlock")) btn_UnLock = btn->GetComponent<Button>();
    if (GameObject* fall = trans_ImgBlender->Find("Img_FoodItemTween")) {
      img_FoodItemTween = fall->GetComponent<Image>();
      pos_FoodItemTweenStart = fall->localPosition();
      fall->SetActive(false);
    }
    pos_FoodItemTweenEnd = LocalOf(trans_ImgBlender->Find("Tween_FoodItemEndPos"));
    jug.Init(trans_ImgBlender);
  }
  // Only logged: the methods below test these pointers themselves and skip what is absent.
  if (!trans_ImgBlender || !btn_UnLock || !img_BowlFood || !img_FoodItemTween || !trans_Effect)
    Log::LogErr("搅拌机缺少场景物体");
  if (btn_UnLock) btn_UnLock->AddListener([this] { OnUnLockBtnClick(); });
  // The bowl starts out empty; its food is scaled up as portions land or the mango pours.
  if (img_BowlFood) img_BowlFood->gameObject()->SetLocalScale({0, 0, 1});
}

BlenderComponent::Action BlenderComponent::Guarded(Action fn) {
  StepViewBase* view = StepViewBase::Of(gameObject());
  // With no view above there is no round to bind to, so the function is returned unguarded.
  if (!view) return fn;
  return view->Guard(std::move(fn));
}

// Arms the button for one blend. The end record sets the bowl's picture and the jug's blend, and
// its EndId decides now which ending Update will choose later.
void BlenderComponent::StartLongPress(const StepEndData& stepEndData) {
  Init();
  stirFinsh = stirStart = false;
  canClick = true;
  pushMangguo = stepEndData.EndId == GameConst::ManguojiangId;
  if (img_BowlFood) img_BowlFood->SetSprite(ToolkitSprites::ChopFoodItem(stepEndData.EndId));
  jug.SetBlend(stepEndData.EndId);
  OnBtnTipsTween();
}

void BlenderComponent::OnBtnTipsTween() {
  SetShowFingerTips(true);
  if (!btn_UnLock) return;
  GameObject* btn = btn_UnLock->gameObject();
  if (tips_BtnTipsTween) tips_BtnTipsTween->Kill();
  tips_BtnTipsTween = Sequence::Create()->Append(DOScale(btn, 1.1f, 0.2f))->Append(DOScale(btn, 1.0f, 0.2f));
  tips_BtnTipsTween->SetLoops(-1)->SetTarget(btn);
}

void BlenderComponent::OnCloseBtnTipTween() {
  SetShowFingerTips(false);
  if (tips_BtnTipsTween) tips_BtnTipsTween->Kill();
  tips_BtnTipsTween = nullptr;
  if (btn_UnLock) btn_UnLock->gameObject()->SetLocalScale({1, 1, 1});
}

void BlenderComponent::SetShowFingerTips(bool show) {
  if (!show) {
    if (fingerComponent) fingerComponent->HidleTips();
    return;
  }
  if (!btn_UnLock) return;
  // The finger is taken from the pool once and reused for later tips until OnClose lets it go.
  if (!fingerComponent) fingerComponent = FingerComponent::TakeFromPool();
  if (fingerComponent)
    fingerComponent->ShowClickTips(gameObject(), btn_UnLock->gameObject()->position(), kFingerDelay);
}

void BlenderComponent::OnUnLockBtnClick() {
  // canClick is set only by StartLongPress, and stirStart blocks a second press, which would start
  // the loop sound again.
  if (!canClick || stirStart) return;
  SoundSystem::PlaySound(kPressSound);
  if (auto* sound = SoundComponent::Instan) sound->PlaySound_Loop(kBlendLoopSound, 1);
  stirStart = true;
  OnCloseBtnTipTween();
}

// Works only between the press and the end of blending. pressTimer counts whole seconds and timer
// the part of the current one, so with a limit of 3 the bar is raised to 60, 70 and 80 before the
// ending starts.
void BlenderComponent::Update(float dt) {
  if (!stirStart || stirFinsh) return;
  timer += dt;
  OnStirringTween();
  // The small tolerance lets a sum of frame times that rounds to just under 1 still count as a
  // full second. At most one second is counted per call, and the excess is dropped when timer
  // returns to 0.
  if (timer >= 1.0f - 1e-4f) {
    pressTimer += 1;
    initPressValue += kPressStep;
    Raise(Event_PressChange, initPressValue);
    Log::LogInfo(fmt::format("搅拌进度 {}", initPressValue));
    timer = 0;
  }
  // The blended share: 1 whole second plus 0.5 of the next gives 1.5 / 3 = 0.5.
  jug.ShowBlending((pressTimer + timer) / limitTimer);
  if (pressTimer >= limitTimer) {
    pressTimer = 0;
    // Set before the ending starts, so later updates return at once and the ending runs only once
    // per round.
    stirFinsh = true;
    stirStart = canClick = false;
    OnCloseStirringTween();
    if (pushMangguo) ShowManguojiangEffect();
    else CreateStirFinshItem();
  }
}

void BlenderComponent::OnStirringTween() {
  // Update calls this every frame; a shake that is still playing is left alone instead of being
  // restarted.
  if (!trans_ImgBlender || (tips_StirringTween && tips_StirringTween->IsPlaying())) return;
  // This local is the scene object and hides the member jug, which holds the contents.
  GameObject* jug = trans_ImgBlender;
  tips_StirringTween = Sequence::Create()
                           ->Append(DOScale(jug, 1.1f, 0.35f)->SetEase(Ease::OutQuad))
                           ->Append(DOScale(jug, 1.0f, 0.2f)->SetEase(Ease::OutQuad));
  tips_StirringTween->SetLoops(-1)->SetTarget(jug);
}

void BlenderComponent::OnCloseStirringTween() {
  StopLoop();
  if (tips_StirringTween) tips_StirringTween->Kill();
  tips_StirringTween = nullptr;
  // The kill can catch the jug in mid-shake, so its scale is put back.
  if (trans_ImgBlender) trans_ImgBlender->SetLocalScale({1, 1, 1});
}

void BlenderComponent::OnPushFoodItemTween(const StepData* stepData, Action callback) {
  if (!stepData) {
    OnBlenderTipsTween(std::move(callback));
    return;
  }
  OnPushFooItemFoodImgTween(*stepData, std::move(callback));
}

void BlenderComponent::OnPushFooItemFoodImgTween(const StepData& stepData, Action callback) {
  if (!img_FoodItemTween) {
    OnBlenderTipsTween(std::move(callback));
    return;
  }
  GameObject* fall = img_FoodItemTween->gameObject();
  const Sprite* food = ToolkitSprites::ChopFoodItem(stepData.StepFoodId);
  img_FoodItemTween->SetSprite(food);
  fall->SetLocalPosition(pos_FoodItemTweenStart);
  fall->SetActive(true);
  SoundSystem::PlaySound(kDropSound);
  DOLocalMove(fall, pos_FoodItemTweenEnd, kFallSeconds)
      ->SetTarget(fall)
      ->OnComplete(Guarded([this, fall, food, callback = std::move(callback)] {
        // On landing the falling image is hidden and put back for the next ingredient. Its sprite
        // joins the jug's contents, and the caller's callback waits for the wobble that follows.
        fall->SetActive(false);
        fall->SetLocalPosition(pos_FoodItemTweenStart);
        jug.AddPiece(food);
        OnBlenderTipsTween(callback);
      }));
}

void BlenderComponent::OnBlenderTipsTween(Action callback) {
  if (!trans_ImgBlender) {
    if (callback) callback();
    return;
  }
  GameObject* jug = trans_ImgBlender;
  if (tips_PushFoodItemTween) tips_PushFoodItemTween->Kill();
  // The wobble takes 0.1 + 0.15 + 0.15 = 0.4 s and ends upright; the callback comes after it.
  tips_PushFoodItemTween = Sequence::Create()
                               ->Append(DOLocalRotate(jug, {0, 0, kWobbleDegrees}, 0.1f))
                               ->Append(DOLocalRotate(jug, {0, 0, -kWobbleDegrees}, 0.15f))
                               ->Append(DOLocalRotate(jug, {0, 0, 0}, 0.15f));
  if (callback) tips_PushFoodItemTween->AppendCallback(Guarded(std::move(callback)));
  tips_PushFoodItemTween->SetTarget(jug);
}

void BlenderComponent::OnClosePushFoodItemTween() {
  if (tips_PushFoodItemTween && tips_PushFoodItemTween->IsPlaying()) tips_PushFoodItemTween->Kill();
  tips_PushFoodItemTween = nullptr;
  if (trans_ImgBlender) trans_ImgBlender->SetLocalEulerAngles({0, 0, 0});
}

void BlenderComponent::CreateStirFinshItem() {
  // The first portion leaves 0.5 s after blending ends, and each one schedules the next, so the
  // five start at 0.5, 1.0, 1.5, 2.0 and 2.5 s.
  Tweens::DelayedCall(kPortionEvery, Guarded([this] { CreateNextPortion(); }))->SetTarget(gameObject());
}

void BlenderComponent::CreateNextPortion() {
  if (static_cast<int>(blendStirMoveFoodItems.size()) >= kPortions) return;
  GameObject* o = ItemPool::GetNewItem(kPortionItem);
  auto* portion = o ? o->GetComponent<BlendStirMoveFoodItem>() : nullptr;
  if (!portion) {
    Log::LogErr("搅拌机的食物份缺少 BlendStirMoveFoodItem");
    return;
  }
  ++portionsCreated_;
  // The jug's remaining share after each portion: 0.8 after the first, 0 after the fifth.
  jug.ShowPouring(1 - static_cast<float>(portionsCreated_) / kPortions);
  // Size here counts launches, not distinct objects: a portion that landed may be lent again by
  // the pool and then stands in the list twice.
  blendStirMoveFoodItems.push_back(portion);
  // Set before SetData starts the flight that will report through it.
  portion->Event_MoveTargetPos = Guarded([this] { OnPortionLanded(); });
  portion->SetData(img_BowlFood ? img_BowlFood->sprite() : nullptr, gameObject(), pos_TweenStart, pos_TweenMid,
                   pos_TweenEnd);
  if (static_cast<int>(blendStirMoveFoodItems.size()) < kPortions)
    Tweens::DelayedCall(kPortionEvery, Guarded([this] { CreateNextPortion(); }))->SetTarget(gameObject());
}

void BlenderComponent::OnPortionLanded() {
  SoundSystem::PlaySound(kDropSound);
  // Uses portions created, not landed. A flight lasts 0.8 s and a new one starts every 0.5 s, so
  // at the first landing two exist and the bowl grows to (2 + 1) * 0.2 = 0.6; the cap holds it at
  // 1 later.
  size_PotFoodItem = std::min(1.0f, (static_cast<float>(portionsCreated_) + 1) * 0.2f);
  if (img_BowlFood) DOScale(img_BowlFood->gameObject(), size_PotFoodItem, kBowlGrowSeconds)->SetTarget(img_BowlFood->gameObject());
  // Continues from the 80 left by blending: five landings of 4 bring it to 100.
  initPressValue += kPortionStep;
  Raise(Event_PushFoodItemToBowl, initPressValue);
  Log::LogInfo(fmt::format("进度发生变化.. 当前进度： {0}", initPressValue));
}

// Runs the stream effect, the bowl's growth and the jug's emptying side by side over the same
// kMangoSeconds. No portions are created, so Event_PushFoodItemToBowl isn't raised on this path.
void BlenderComponent::ShowManguojiangEffect() {
  if (auto* effects = EffectComponent::Instan) {
    obj_Effect_Manguojiang = effects->ShowEffect(EffectType::Effect_ManguoJiang_InBlender, trans_Effect_Mangguojiang,
                                                 kMangoSeconds, nullptr, 1, EffectComponent::kFrontZ);
  }
  SoundSystem::PlaySound(SoundId::PourLiquid);
  if (img_BowlFood) DOScale(img_BowlFood->gameObject(), 1.0f, kMangoSeconds)->SetTarget(img_BowlFood->gameObject());
  if (pourTween_) pourTween_->Kill();
  // Linear, so the jug's level falls evenly from 1 to 0.
  pourTween_ = Tweens::Value<float>(1, 0, kMangoSeconds, [this](float left) { jug.ShowPouring(left); })
                   ->SetEase(Ease::Linear)
                   ->SetTarget(gameObject());
  if (!blenderStirringViewComponent)
    blenderStirringViewComponent = dynamic_cast<BlenderStirringViewComponent*>(StepViewBase::Of(gameObject()));
  if (blenderStirringViewComponent) blenderStirringViewComponent->ChangeValueTween();
  else Log::LogErr("搅拌机找不到它的界面");
}

void BlenderComponent::ShowEffect(const std::string& path, Action callback) {
  auto* effects = EffectComponent::Instan;
  if (!effects) {
    // Without the effect system the callback runs at once, so the caller isn't left waiting.
    if (callback) callback();
    return;
  }
  // One-shot: it goes back to the pool by itself when its life is over.
  effects->ShowEffect(path, trans_Effect ? trans_Effect : gameObject(), kStarSeconds, std::move(callback));
}

void BlenderComponent::OnClose() {
  stirFinsh = stirStart = canClick = pushMangguo = false;
  timer = pressTimer = size_PotFoodItem = 0;
  initPressValue = kPressStart;
  portionsCreated_ = 0;
  if (fingerComponent) fingerComponent->OnClose();
  // Cleared before OnCloseBtnTipTween, whose hiding of the tips then skips the finger already
  // closed.
  fingerComponent = nullptr;
  OnCloseBtnTipTween();
  OnCloseStirringTween();
  OnClosePushFoodItemTween();
  if (img_FoodItemTween) {
    img_FoodItemTween->gameObject()->SetLocalPosition(pos_FoodItemTweenStart);
    img_FoodItemTween->gameObject()->SetActive(false);
  }
  gameObject()->SetLocalScale({1, 1, 1});
  if (img_BowlFood) img_BowlFood->gameObject()->SetLocalScale({0, 0, 1});
  // Killed before the jug is cleared, because a further step would call ShowPouring on the emptied
  // jug.
  if (pourTween_) pourTween_->Kill();
  pourTween_ = nullptr;
  jug.Clear();
  // The mango stream and the star are one-shot effects: they return to the pool when their life ends.
  obj_Effect_Manguojiang = nullptr;
  // Portions still in flight are stopped without reporting; for those already back in the pool,
  // Stop skips the return.
  for (BlendStirMoveFoodItem* portion : blendStirMoveFoodItems) portion->Stop();
  blendStirMoveFoodItems.clear();
}

}  // namespace lp
