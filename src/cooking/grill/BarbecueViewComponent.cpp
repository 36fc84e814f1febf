/*
 * Runs a self-filling bar that sets the pace of the grilling and stops where the dish wants
 * seasoning or sauce. SetData resets the round and holds everything paused until OnEnter lights
 * the fire; from then on Update moves the slider, and the slider's change callback decides whether
 * to go on, start an ingredient group or finish. Two Pause flags work side by side: the view's
 * stops the bar, the grill's stops swipes. A group sets both and Resume clears both. BabecueFinsh
 * puts the fire out and ends the step after the star.
 */
#include "cooking/grill/BarbecueViewComponent.h"

#include <cmath>

#include <fmt/format.h>

#include "cooking/grill/GrillComponent.h"
#include "cooking/grill/PegwoodItem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "shell/EffectComponent.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/UIType.h"

namespace lp {

namespace {
constexpr float kBarStepEvery = 1.0f;  // seconds per bar step
constexpr float kBarStep = 5;
constexpr float kBarFull = 100;
constexpr float kSmokeSize = 3, kSmokeSeconds = 2;
constexpr float kStarSize = 2, kStarSeconds = 1;

SoundComponent* Sound() { return SoundComponent::Instan; }
}  // namespace

const std::string& BarbecueViewComponent::StepViewKey() const { return UIType::BarbecueView; }

void BarbecueViewComponent::InitViewInfo() {
  StepViewBase::InitViewInfo();
  btn_Back = backButton();
  trans_Blue = Child("Blue");
  trans_RelishTweenStay = Child("Blue/RelishTweenStay");
  trans_RelishInitPos = Child("Blue/RelishDishInitPos");
  if (GameObject* target = Child("Blue/RelishDishTargetPos")) vec_RelishDishTargetPos = target->localPosition();
  grillComponent = ChildComponent<GrillComponent>("Blue/Grill");
  trans_EffectPos = Child("Blue/Grill/EffectPos");
  slider_Progess = ChildComponent<Slider>("Slider");
  img_Glow = ChildComponent<Image>("Blue/Grill/Img_Glow");
  if (slider_Progess) {
    // The player must not drag the bar: a dragged value would reach the same callback and could
    // start a group or the end.
    slider_Progess->interactable = false;
    slider_Progess->onValueChanged = [this](float v) { OnProgessSliderValueChange(v); };
    slider_Progess->SetValueWithoutNotify(0);
  }
}

void BarbecueViewComponent::SetData(const std::vector<StepData>& steps) {
  stepDataDic = StepRecordPlayer::GroupByOpportunity(steps);
  key = -1;
  timer = 0;
  finsh = false;
  Pause = true;
  grilling_ = false;
  // Without notify, since a reset is no bar step and must not look for a group; the first value
  // the callback gets from Update is 5.
  if (slider_Progess) slider_Progess->SetValueWithoutNotify(0);
  if (grillComponent) {
    // The grill's SetData ends by clearing its own Pause, so the pause below has to come after it.
    grillComponent->SetData();
    // The overlay is still up: no turning until the grill is lit.
    grillComponent->Pause = true;
  }
  FillIngredientStage();
  EnterAfter(kEnterDelay, [this] { OnEnter(); });
}

void BarbecueViewComponent::OnEnter() {
  Pause = false;
  grilling_ = true;
  if (grillComponent) grillComponent->Pause = false;
  if (Sound()) Sound()->PlaySound_Loop(kGrillSound, 1);
  Glow(true);
  if (EffectComponent::Instan && trans_EffectPos)
    EffectComponent::Instan->ShowEffect_ByDic(&effectDic, EffectType::Effect_Youyan, trans_EffectPos, kSmokeSize,
                                              kSmokeSeconds);
}

void BarbecueViewComponent::Update(float dt) {
  if (!InShow() || Pause || !slider_Progess || slider_Progess->value() > slider_Progess->maxValue) return;
  timer += dt;
  // Sixty frames of 1/60 s are a full second, whatever the float sum says.
  if (timer < kBarStepEvery - 1e-4f) return;
  // Cleared before SetValue, whose callback may pause the bar; after Resume a whole second passes
  // before the next step. From 0 to 100 takes 20 steps, so 20 s plus the pauses.
  timer = 0;
  slider_Progess->SetValue(slider_Progess->value() + kBarStep);
}

void BarbecueViewComponent::OnProgessSliderValueChange(float value) {
  const int at = static_cast<int>(value);
  // Groups are found by exact value, so an Opportunity has to be one the bar lands on. With 30 the
  // group starts on the sixth step, 6 s after OnEnter if nothing stopped the bar earlier.
  if (const std::vector<StepData>* group = stepDataDic.Find(at)) {
    key = at;
    Pause = true;
    if (!group->empty()) StartGroup(*group);
    return;
  }
  if (value >= kBarFull) {
    finsh = true;
    Pause = true;
    // Pause does not stop a turn already running, so the end waits for it. The grill clears
    // TweenInPlay before it raises the callback, so BabecueFinsh finds the skewers at rest.
    if (grillComponent && grillComponent->TweenInPlay)
      grillComponent->TweenFinshComplete = Guard([this] { BabecueFinsh(); });
    else
      BabecueFinsh();
  }
}

// The seasoning tray and the brush work over the grill: the brush paints the
// skewers it passes with sauce.
void BarbecueViewComponent::FillIngredientStage() {
  StepPlayStage& stage = ingredientStage();
  stage.parent = trans_Blue;
  stage.targetTag = PegwoodItem::kDropTag;
  stage.start = trans_RelishInitPos ? trans_RelishInitPos->localPosition() : Vec3{};
  stage.target = vec_RelishDishTargetPos;
  // A world position, unlike the local start and target above.
  stage.fingerTarget = grillComponent ? grillComponent->gameObject()->position() : Vec3{};
  stage.relishTray = RelishTray::Three;
  stage.relishTarget = vec_RelishDishTargetPos;
  stage.relishStart = trans_RelishInitPos;
  stage.relishStay = trans_RelishTweenStay;
  stage.brushSeconds = kBrushSeconds;
  stage.onBrush = [this](GameObject* place) {
    if (grillComponent) grillComponent->ChangeItemColor(place, kSauceColor);
  };
}

// The grill stops turning while the group is worked in; seasoning gives every
// skewer its grilled look at the end.
void BarbecueViewComponent::StartGroup(const std::vector<StepData>& group) {
  if (grillComponent) grillComponent->Pause = true;
  // The first record speaks for the whole group, so seasoning and sauce must not share one
  // Opportunity.
  const bool seasoning = group.front().FoodType == static_cast<int32_t>(FoodType::Relish);
  auto done = [this, seasoning] {
    if (seasoning) OnPushRelishComplete();
    else OnBrushComplete();
  };
  // A group nothing plays is logged and passed over rather than stall the grill.
  if (!PlayIngredients(group, done)) done();
}

void BarbecueViewComponent::Resume() {
  Pause = false;
  if (grillComponent) grillComponent->Pause = false;
}

void BarbecueViewComponent::OnPushRelishComplete() {
  // Reaches each skewer on the grill, brushed ones too, while the brush colours only the place it
  // passes.
  if (grillComponent) grillComponent->ChangeItemColor(kSeasonedColor);
  Resume();
}

void BarbecueViewComponent::OnBrushComplete() { Resume(); }

// The coals breathe while the skewers grill and rest at full glow otherwise.
void BarbecueViewComponent::Glow(bool breathing) {
  if (!img_Glow) return;
  // The old loop is killed first: it has no end of its own, so it would go on after the fire is
  // out, and a second call would leave two tweens pulling at the same alpha.
  if (auto* tweens = TweenManager::Current()) tweens->Kill(img_Glow->gameObject());
  img_Glow->SetAlpha(1);
  if (!breathing) return;
  Image* glow = img_Glow;
  // Alpha goes from 1 to 0.45 in 0.9 s and back again, 1.8 s a breath, until Kill finds the tween
  // by the target set here.
  Tweens::To([glow] { return glow->color.a; }, [glow](float a) { glow->SetAlpha(a); }, 0.45f, 0.9f)
      ->SetLoops(-1, LoopType::Yoyo)
      ->SetTarget(glow->gameObject());
}

void BarbecueViewComponent::BabecueFinsh() {
  grilling_ = false;
  if (Sound()) Sound()->StopPlaySound_Loop();
  Glow(false);
  if (EffectComponent::Instan) EffectComponent::Instan->HidleEffect(&effectDic, EffectType::Effect_Youyan);
  // Only a full bar sets finsh; without it the fire goes out but the step does not end.
  if (!finsh) return;
  Log::LogErr("烧烤制作完成");
  if (grillComponent) grillComponent->Pause = true;
  // With no star there is no callback to wait for, so the step ends at once.
  if (!EffectComponent::Instan || !trans_EffectPos) {
    FinishStep();
    return;
  }
  EffectComponent::Instan->ShowEffect_ByDic(&effectDic, EffectType::Effect_Star, trans_EffectPos, kStarSize,
                                            kStarSeconds, Guard([this] { FinishStep(); }));
}

void BarbecueViewComponent::OnClose() {
  StepViewBase::OnClose();
  timer = 0;
  if (slider_Progess) slider_Progess->SetValueWithoutNotify(0);
  Pause = true;
  finsh = false;
  if (grillComponent) grillComponent->RestPegwoodItems();
  // The stop call names no sound, so it is made only while this view's own loop runs. After
  // BabecueFinsh grilling_ is already false; otherwise it must be cleared after this test, not
  // before.
  if (grilling_ && Sound()) Sound()->StopPlaySound_Loop();
  Glow(false);
  grilling_ = false;
  if (EffectComponent::Instan) EffectComponent::Instan->InputPool(&effectDic);
}

}  // namespace lp
