/*
 * Runs the deep-fry step on a few shared flags: pause, finsh, isOpenFire and switchedOff_. Taps on
 * the switch go through OnSwitchClick, while Update feeds frame time to the bar as long as pause
 * and finsh are both false, and ApplyBar turns the points the bar reaches into scene actions. The
 * plate's point pauses the bar until the fifth piece has landed and the basket has sunk back.
 * InitViewInfo must run first, because it records the resting positions that the slides and
 * OnClose return to.
 */
#include "cooking/pot/FriedViewComponent.h"

#include <fmt/format.h>

#include "cooking/pot/FriedTuckNet.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/GesturesTool.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "shell/EffectComponent.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {
namespace {

// Set on the basket in InitViewInfo and handed to each piece in SetData as its drop target, so
// both must use this one constant.
constexpr const char* kBasketTag = "TuckNet";

void StopLoop() {
  if (SoundComponent::Instan) SoundComponent::Instan->StopPlaySound_Loop();
}

}  // namespace

const std::string& FriedViewComponent::StepViewKey() const { return UIType::FriedView; }

void FriedViewComponent::InitViewInfo() {
  StepViewBase::InitViewInfo();
  btn_Plate = Child("GreenBg/Btn_Plate");
  btn_Back = Child("GreenBg/Btn_Back");
  btn_Switch = Child("GreenBg/Btn_Switch");
  img_SwitchIcon = ChildComponent<Image>("GreenBg/Btn_Switch/Icon");
  trans_PlateTarget = Child("GreenBg/PlateTargetPos");
  // Both ends of the plate's slide are read from the scene layout, so this must happen before any
  // tween has moved the plate.
  if (trans_PlateTarget) vec_PlateTargetPos = trans_PlateTarget->localPosition();
  if (btn_Plate) vec_PlateInitPos = btn_Plate->localPosition();
  if (GameObject* lifted = Child("GreenBg/TuckNetTargetPos")) vec_TuckNetTargetPos = lifted->localPosition();
  rect_TuckNet = Child("GreenBg/TuckNet");
  if (rect_TuckNet) friedTuckNet = rect_TuckNet->GetOrAddComponent<FriedTuckNet>();
  if (rect_TuckNet) rect_TuckNet->SetTag(kBasketTag);
  img_Tips = Child("Tips_Img");
  if (img_Tips) vec_TipsInitPos = img_Tips->localPosition();
  if (GameObject* t = Child("Tips_ImgTargetPos")) vec_TipsTargetPos = t->localPosition();
  slider_Progess = ChildComponent<Slider>("Slider");
  if (slider_Progess) slider_Progess->interactable = false;  // the bar only shows the frying
  if (!btn_Plate || !btn_Switch || !rect_TuckNet || !slider_Progess) Log::LogErr("炸锅界面缺少子物体");
  for (int i = 0; i < kPieces; ++i) {
    GameObject* piece = btn_Plate ? btn_Plate->Find(fmt::format("plateItem{}", i + 1)) : nullptr;
    DropPlateFoodItem* item = piece ? piece->GetOrAddComponent<DropPlateFoodItem>() : nullptr;
    dropPlateFoodItems[static_cast<size_t>(i)] = item;
    if (!item) continue;
    item->Event_OnShowDropFingerTips = [this] { SetShowFingerDropTips(true); };
    item->Event_OnHidleDropFingerTips = [this] { SetShowFingerDropTips(false); };
  }
  // The listener is added here and not in SetData, since a second one would toggle the fire twice
  // on a single tap.
  if (Button* b = btn_Switch ? btn_Switch->GetComponent<Button>() : nullptr) b->AddListener([this] { OnSwitchClick(); });
  if (btn_Plate) btn_Plate->SetActive(false);
}

// The drag hint uses the finger of the switch hint: the view has one finger.
void FriedViewComponent::SetShowFingerDropTips(bool show) {
  FingerComponent* finger = switchHint.finger();
  if (!finger) return;
  if (!show) {
    finger->HidleTips();
    return;
  }
  if (trans_PlateTarget && rect_TuckNet)
    finger->ShowDropTips(gameObject(), trans_PlateTarget->position(), rect_TuckNet->position(),
                         FireSwitchHint::kFingerDelay);
}

// Prepares one frying from the first record alone; the five pieces all share it. pause, finsh,
// isOpenFire and pushFoodItemCount are not touched here but in OnClose, so a view that is used
// again has to be closed first.
void FriedViewComponent::SetData(const std::vector<StepData>& stepDatas, bool hasEnd, const StepEndData& stepEndData) {
  switchedOff_ = false;
  CloseTipsTween();
  bar.Reset(stepDatas.empty() ? 0 : stepDatas.front().Opportunity);
  SetBar(0);
  if (!stepDatas.empty()) {
    for (DropPlateFoodItem* item : dropPlateFoodItems) {
      if (!item) continue;
      item->gameObject()->SetActive(true);
      item->SetData(stepDatas.front(), vec_PlateTargetPos, kBasketTag, nullptr,
                    [this](const StepData& s, Vec3 p) { OnPushFoodItemToTuckNet(s, p); }, false, true);
    }
  }
  if (friedTuckNet) friedTuckNet->SetData(vec_TuckNetTargetPos, hasEnd, stepEndData);
  EnterAfter(kEnterDelay, [this] { OnEnter(); });
}

// The start, kEnterDelay after the data (the base shows the banner with it).
void FriedViewComponent::OnEnter() {
  pause = true;
  OnSwitchTips();
}

void FriedViewComponent::OnSwitchTips() {
  if (btn_Switch) switchHint.Start(gameObject(), btn_Switch, img_SwitchIcon);
}

void FriedViewComponent::CloseSwitchTips() { switchHint.Stop(); }

void FriedViewComponent::TurnKnob(Vec3 euler) {
  if (img_SwitchIcon) DOLocalRotate(img_SwitchIcon->gameObject(), euler, kKnobSeconds);
}

// A tap has two meanings. Before the food is done it toggles the fire, and the bar keeps its value
// while the fire is off: switched off at 35, it goes on from 35. Once finsh is set, the tap ends
// the step instead.
void FriedViewComponent::OnSwitchClick() {
  if (!StepRunning() || switchedOff_) return;  // once off for good, the basket is on its way up
  SoundSystem::PlaySound(SoundId::StoveSwitch);
  if (finsh) {
    switchedOff_ = true;
    TurnKnob({0, 0, 0});
    StopLoop();
    CloseSwitchTips();
    if (!friedTuckNet) return;
    friedTuckNet->HidleEffect(EffectType::Effect_Youyan);
    friedTuckNet->HidleEffect(EffectType::Effect_Youpao);
    // The ending is a chain: the basket finishes, then the star plays, and only the star's
    // callback calls FinishStep.
    friedTuckNet->OnFinsh(Guard([this] { friedTuckNet->ShowEffect(EffectType::Effect_Star, 1, Guard([this] { FinishStep(); })); }));
    return;
  }
  isOpenFire = !isOpenFire;
  if (isOpenFire) {
    TurnKnob(eu_SwitchOpen);
    if (SoundComponent::Instan) SoundComponent::Instan->PlaySound_Loop(kFryLoopSound, 1);
    CloseSwitchTips();
    if (friedTuckNet) {
      friedTuckNet->ShowEffect(EffectType::Effect_Youpao, kOilEffectSize);
      friedTuckNet->ShowEffect(EffectType::Effect_Youyan, kOilEffectSize);
    }
    // Clearing pause is what lets Update move the bar; the knob, the sound and the oil effects are
    // only show.
    pause = false;
    return;
  }
  pause = true;
  TurnKnob({0, 0, 0});
  StopLoop();
  if (friedTuckNet) {
    friedTuckNet->HidleEffect(EffectType::Effect_Youpao);
    friedTuckNet->HidleEffect(EffectType::Effect_Youyan);
  }
  OnSwitchTips();
}

// The swipe is tested before the bar advances, so CanShake sees the value of the frame before. The
// shake hint comes at 40 but CanShake asks for more than 40, so with steps of 5 the first shake
// counts at 45.
void FriedViewComponent::Update(float dt) {
  if (!InShow() || pause || finsh) return;
  EventSystem* events = EventSystem::Current();
  // The pointer must be down over the basket, and any non-zero swipe result will do, so the
  // direction does not matter.
  if (events && events->pointerDown() && bar.CanShake() && rect_TuckNet && friedTuckNet &&
      rect_TuckNet->ContainsWorldPoint(Renderer::DesignToWorld(events->pointerPosition())) && GesturesTool::Instan &&
      GesturesTool::Instan->ButtomToTop() != 0) {
    friedTuckNet->OnTuckNetTween();
    CloseTipsTween();
  }
  const FryingBar::Reached reached = bar.Advance(dt);
  SetBar(bar.value);
  ApplyBar(reached);
}

void FriedViewComponent::SetBar(int value) {
  // Set without notifying, so that moving the bar from code does not set off the slider's change
  // listeners.
  if (slider_Progess) slider_Progess->SetValueWithoutNotify(static_cast<float>(value));
}

// Acts on the points reported for this frame. With the default plate point and 5 per second of
// heat, the plate comes after 4 seconds, the shake hint after 8 and the end after 20, not counting
// pauses. The tests are separate ifs because one step can reach two points, as when the plate is
// due at 40.
void FriedViewComponent::ApplyBar(const FryingBar::Reached& reached) {
  if (reached.plate) {
    // Holds the bar at the plate's point; the fifth piece's landing starts the way back to pause =
    // false.
    pause = true;
    OnPlateEnter();
    if (friedTuckNet) friedTuckNet->OnTuckNetPickUpTween(nullptr);
  }
  if (reached.shake) OnTipsTween();
  if (reached.done) {
    // The swipe hint may still be looping if the player did not shake, so it is closed before the
    // switch hint starts.
    CloseTipsTween();
    finsh = true;
    OnSwitchTips();
    Log::LogInfo("炸好了, 关火");
  }
}

void FriedViewComponent::OnPlateEnter() {
  if (!btn_Plate) return;
  btn_Plate->SetActive(true);
  // The pieces can be dragged only once the plate stands still, so canDrop waits for the end of
  // the slide.
  DOLocalMove(btn_Plate, vec_PlateTargetPos, kPlateSeconds)->OnComplete(Guard([this] {
    SetShowFingerDropTips(true);
    for (DropPlateFoodItem* item : dropPlateFoodItems)
      if (item) item->canDrop = true;
  }));
}

void FriedViewComponent::OnPlateLevel() {
  if (!btn_Plate) return;
  GameObject* plate = btn_Plate;
  // The callback holds the plate itself and not the view; OnClose kills this tween through the
  // same object.
  DOLocalMove(plate, vec_PlateInitPos, kPlateSeconds)->OnComplete([plate] { plate->SetActive(false); });
}

// The drag hint is hidden during the flight, and a piece is counted when it lands, not when it is
// dropped. Landings one to four bring the hint back; the fifth sends the plate away and sinks the
// basket.
void FriedViewComponent::OnPushFoodItemToTuckNet(const StepData& stepData, Vec3 pos) {
  SetShowFingerDropTips(false);
  if (!friedTuckNet) return;
  friedTuckNet->PushFoodItemToTuckNet(pos, ToolkitSprites::ChopFoodItem(stepData.StepFoodId), Guard([this] {
    ++pushFoodItemCount;
    if (pushFoodItemCount < kPieces) {
      SetShowFingerDropTips(true);
      return;
    }
    Log::LogInfo("食材都放进炸篮了");
    SetShowFingerDropTips(false);
    OnPlateLevel();
    // Heat counts again only when the basket is down in the oil.
    friedTuckNet->OnTuckNetPutDownTween(Guard([this] { pause = false; }));
  }));
}

void FriedViewComponent::OnTipsTween() {
  if (!img_Tips) return;
  // Ends a loop that is still running, so that two tweens do not pull the hint at once.
  CloseTipsTween();
  img_Tips->SetLocalPosition(vec_TipsInitPos);
  img_Tips->SetActive(true);
  tween_Tips = DOLocalMove(img_Tips, vec_TipsTargetPos, 1.0f)->SetLoops(-1);
}

void FriedViewComponent::CloseTipsTween() {
  if (tween_Tips && tween_Tips->IsPlaying()) tween_Tips->Kill();
  tween_Tips.reset();
  if (img_Tips) img_Tips->SetActive(false);
}

// Returns flags, bar, count and scene objects to their state before the first SetData.
void FriedViewComponent::OnClose() {
  StopLoop();
  StepViewBase::OnClose();
  if (friedTuckNet) friedTuckNet->OnClose();
  switchHint.Close();
  pause = true;
  finsh = false;
  isOpenFire = false;
  bar.Reset(0);
  SetBar(0);
  pushFoodItemCount = 0;
  CloseTipsTween();
  if (img_Tips) img_Tips->SetLocalPosition(vec_TipsInitPos);
  if (img_SwitchIcon) {
    // The tween has to die before the angle is set, or it would go on turning the knob away from
    // zero. The plate below follows the same order.
    if (auto* tweens = TweenManager::Current()) tweens->Kill(img_SwitchIcon->gameObject());
    img_SwitchIcon->gameObject()->SetLocalEulerAngles({0, 0, 0});
  }
  for (DropPlateFoodItem* item : dropPlateFoodItems)
    if (item) item->OnClose();
  if (btn_Plate) {
    if (auto* tweens = TweenManager::Current()) tweens->Kill(btn_Plate);
    btn_Plate->SetLocalPosition(vec_PlateInitPos);
    btn_Plate->SetActive(false);
  }
}

}  // namespace lp
