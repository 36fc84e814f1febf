/*
 * Drives the step as a loop between a one-second tick and a chain of callbacks. Update moves the
 * bar, OnSliderValueChange looks for a group at the new value, and from there control passes
 * through the lid, StepMove, JugdeStepData, the spoon and the lid again. `pause` holds the bar for
 * the whole chain and is cleared only when the lid is back on, so a branch that ends early without
 * reaching OnStirFinsh would leave the bar standing. `finsh` turns the switch from lighting the
 * fire to ending the step, and `currentKey` tells the group at 0, which skips the spoon, from the
 * others.
 */
#include "cooking/pot/CookViewComponent.h"

#include <fmt/format.h>

#include "cooking/pot/CookPotItem.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/DropStirTool.h"
#include "cooking/toolkit/LentItems.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "shell/GameConst.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {

const std::string& CookViewComponent::StepViewKey() const { return UIType::CookView; }

void CookViewComponent::OnStepViewData(const StepViewArgs& args) {
  SetData(args.steps, args.hasEnd ? &args.end : nullptr, args.dish);
}

void CookViewComponent::InitViewInfo() {
  StepViewBase::InitViewInfo();
  GameObject* root = gameObject();
  trans_Blue = root->Find("Blue_Bg");
  // Without "Blue_Bg" the lookups fall back to the root; the slider is looked up under the root in
  // either case.
  GameObject* g = trans_Blue ? trans_Blue : root;
  fire = g->Find("BG/effect_huoyan");
  if (GameObject* sw = g->Find("BG/Btn_Switch")) {
    btn_Switch = sw->GetComponent<Button>();
    if (GameObject* icon = sw->Find("Icon")) img_SwitchIcon = icon->GetComponent<Image>();
  }
  if (GameObject* slider = root->Find("Slider")) slider_Progess = slider->GetComponent<Slider>();
  vec_RelishDishTargetPos = LocalOf(g->Find("RelishDishTargetPos"));
  vec_PlateTargetPos = LocalOf(g->Find("PlateTargetPos"));
  vec_SpoonTargetPos = LocalOf(g->Find("SpoonTargetPos"));
  trans_RelishTweenStay = g->Find("RelishTweenStay");
  trans_RelishInitPos = g->Find("RelishDishInitPos");
  trans_Egg = g->Find("Animation_Item");
  if (GameObject* pot = g->Find("Pot")) cookPotItem = pot->GetComponent<CookPotItem>();
  if (GameObject* food = g->Find("Plate_Img/PlateFood_Img")) dropPlateFoodItem = food->GetComponent<DropPlateFoodItem>();
  if (GameObject* spoon = g->Find("Spoon")) {
    dropStirTool = spoon->GetComponent<DropStirTool>();
    // Taken before any tween moves the spoon: OnStirFinsh sends it back here after stirring, and
    // OnClose puts it here if the step ends midway.
    vec_SpoonInitPos = spoon->localPosition();
  }
  if (!cookPotItem || !dropStirTool || !btn_Switch || !slider_Progess || !dropPlateFoodItem || !fire)
    Log::LogErr("煮锅界面缺少场景物体");
  if (dropStirTool) {
    // Stirring turns the pot body's raycast off and shows the hint; StopStirSound undoes both,
    // whether the player lets go early or the stirring time is complete.
    dropStirTool->Event_OnDropStart = [this] {
      if (!cookPotItem) return;
      cookPotItem->SetShowBodyRacast(false);
      cookPotItem->OnTipsTween();
    };
    dropStirTool->Event_OnDrop = [this] { OnStirPotTween(); };
    dropStirTool->Event_OnDropEnd = [this] { StopStirSound(); };
    dropStirTool->Event_Finsh = [this] {
      StopStirSound();
      OnStirFinsh();
    };
  }
  if (slider_Progess) slider_Progess->onValueChanged = [this](float v) { OnSliderValueChange(v); };
  if (btn_Switch) btn_Switch->AddListener([this] { OnSwitchBtnClick(); });
  RegisterMethod("OnEnter", [this] { OnEnter(); });
}

void CookViewComponent::StopStirSound() {
  if (!cookPotItem) return;
  cookPotItem->IsPlaySound = false;
  if (auto* sound = SoundComponent::Instan) sound->StopSoundPlay_Relish();
  cookPotItem->SetShowBodyRacast(true);
  cookPotItem->CloseTipsTween();
}

bool CookViewComponent::ShowFire() const { return fire && fire->activeSelf(); }

void CookViewComponent::SetShowFire(bool on) {
  if (auto* sound = SoundComponent::Instan) {
    if (on) sound->PlaySound_Loop(kFireLoopSound, kFireLoopVolume);
    else sound->StopPlaySound_Loop();
  }
  if (fire) fire->SetActive(on);
}

void CookViewComponent::SetData(const std::vector<StepData>& stepDatas, const StepEndData* stepEndData,
                                const FoodData& foodData) {
  // EffectRotate is used here as a uniform scale for the flame, not as an angle.
  if (fire) {
    const float s = GameConst::EffectRotate();
    fire->SetLocalScale({s, s, s});
  }
  finsh = false;
  finishing_ = false;
  // The bar stays still until OnSwitchBtnClick lights the fire and clears this.
  pause = true;
  SetShowFire(false);
  timer = 0;
  indexFoodItem = 0;
  // Set without notifying, so that a reset does not run OnSliderValueChange.
  if (slider_Progess) slider_Progess->SetValueWithoutNotify(0);
  finshOpportunityZero = true;
  stepDataDic.clear();
  // Groups records by bar value and keeps their given order within a group, which is the order the
  // foods are played in.
  for (const StepData& s : stepDatas) stepDataDic[s.Opportunity].push_back(s);
  if (cookPotItem) {
    cookPotItem->SetData(stepEndData, foodData);
    // The lid goes on after the group at 0; without one it must be on from the start.
    if (!stepDataDic.count(0)) cookPotItem->PutLidOn();
  }
  FillIngredientStage();
  EnterAfter(kEnterDelay, [this] { OnEnter(); });
}

void CookViewComponent::OnEnter() {
  if (btn_Switch) switchHint.Start(gameObject(), btn_Switch->gameObject(), img_SwitchIcon);
}

void CookViewComponent::Update(float dt) {
  if (!gameObject()->activeInHierarchy() || pause || !StepRunning()) return;
  timer += dt;
  // Frame times are summed in floats, so sixty frames of 1/60 may end just under 1; the small
  // tolerance keeps such a tick from slipping to the next frame.
  if (timer < 1.0f - 1e-4f) return;
  timer = 0;
  // The first tick after lighting goes to the group at 0, if there is one, and leaves the bar at
  // 0. The flag makes this happen once; later ticks move the bar.
  if (stepDataDic.count(0) && finshOpportunityZero) {
    finshOpportunityZero = false;
    currentKey = 0;
    StepMove(0);
    return;
  }
  if (slider_Progess && slider_Progess->value() < 100)
    slider_Progess->SetValue(std::min(100.0f, slider_Progess->value() + kBarStep));
}

void CookViewComponent::OnSliderValueChange(float value) {
  if (!StepRunning()) return;
  // This check comes before the group lookup, so a group at 100 would not be played. It also stops
  // the ticking for good: from here only the switch moves the step on.
  if (value >= 100) {
    if (cookPotItem) cookPotItem->ChangeItemEndSprite();
    finsh = true;
    pause = true;
    if (btn_Switch) switchHint.Start(gameObject(), btn_Switch->gameObject(), img_SwitchIcon);
    return;
  }
  // The bar moves by kBarStep, so it takes the values 5, 10, 15 and so on. A group is found only
  // if its Opportunity is exactly one of these below 100: one at 35 is met on the seventh bar
  // tick, one at 37 is passed over.
  const int key = static_cast<int>(value);
  if (key <= 0 || !stepDataDic.count(key)) return;
  currentKey = key;
  pause = true;
  if (cookPotItem) cookPotItem->OnPotCoverTipsTween(Guard([this] { StepMove(currentKey); }));
}

void CookViewComponent::StepMove(int key) {
  pause = true;
  indexFoodItem = 0;
  relishItemStepDatas.clear();
  foodItemStepDatas.clear();
  // Type 2 records are relishes and are played together; the others are foods, played one after
  // another. The key has to exist already, since the map's [] would add an empty group for a
  // missing one.
  for (const StepData& s : stepDataDic[key]) (s.FoodType == 2 ? relishItemStepDatas : foodItemStepDatas).push_back(s);
  JugdeStepData();
}

// Called again after each food until the index runs past the list, then once for the relishes. A
// group of two foods and three relishes gives two calls with one record each, then one call with
// all three, whose end leads to OnStepFinshComplete.
void CookViewComponent::JugdeStepData() {
  if (!StepRunning() || !cookPotItem) return;
  if (indexFoodItem < static_cast<int>(foodItemStepDatas.size())) {
    // Nothing plays such a record; the dish goes on without it rather than stalling.
    if (!PlayIngredients(foodItemStepDatas[static_cast<size_t>(indexFoodItem)], [this] { NextFoodRecord(); }))
      NextFoodRecord();
    return;
  }
  if (relishItemStepDatas.empty()) {
    OnStepFinshComplete();
    return;
  }
  if (!PlayIngredients(relishItemStepDatas, [this] { OnStepFinshComplete(); })) OnStepFinshComplete();
}

void CookViewComponent::NextFoodRecord() {
  ++indexFoodItem;
  JugdeStepData();
}

// The pot takes every ingredient item; what lands in it becomes its pieces,
// hot oil poured in splashes on them.
void CookViewComponent::FillIngredientStage() {
  // Copies positions and objects that InitViewInfo looked up, so it has to run after it.
  StepPlayStage& stage = ingredientStage();
  stage.parent = trans_Blue;
  stage.targetTag = kPotTag;
  stage.start = LocalOf(trans_RelishInitPos);
  stage.target = vec_RelishDishTargetPos;
  stage.stay = LocalOf(trans_RelishTweenStay);
  stage.fingerTarget = cookPotItem ? cookPotItem->gameObject()->position() : Vec3{};
  stage.plateFood = dropPlateFoodItem;
  stage.plateTarget = vec_PlateTargetPos;
  stage.relishTray = RelishTray::Five;
  stage.relishTarget = vec_RelishDishTargetPos;
  stage.relishStart = trans_RelishInitPos;
  stage.relishStay = trans_RelishTweenStay;
  stage.eggParent = trans_Egg;
  stage.onPourStart = [](const StepData& s) { Log::LogErr(s.StepName + "  的特效开始播放"); };
  stage.onPourEnd = [this](const StepData& s) { OnRelishEffectFinsh(s); };
  stage.onLanded = [this](const StepData& s, Vec3) {
    if (cookPotItem) cookPotItem->ChangeItemSprite(s);
  };
}

void CookViewComponent::OnRelishEffectFinsh(const StepData& stepData) {
  // Hot oil acts on the pieces when its pouring effect ends, not when it starts.
  if (stepData.StepFoodId == GameConst::ReYouId && cookPotItem) cookPotItem->PushRelish_ByOil();
  Log::LogErr(stepData.StepName + "  的特效播放完");
}

void CookViewComponent::OnStepFinshComplete() {
  // The group at 0 needs no stirring, and without a spoon or pot there is none to do; going
  // straight to OnStirFinsh keeps the chain moving.
  if (currentKey == 0 || !dropStirTool || !cookPotItem) {
    OnStirFinsh();
    return;
  }
  // The stirring starts only once the spoon has arrived. Its Event_Finsh, set in InitViewInfo,
  // then carries on to OnStirFinsh.
  dropStirTool->OnEnterTween(vec_SpoonTargetPos, Guard([this] {
    dropStirTool->StartDrop(kStirSeconds, kStirAreaTag, cookPotItem->gameObject()->position());
  }));
}

void CookViewComponent::OnStirPotTween() {
  if (!cookPotItem) return;
  cookPotItem->CloseTipsTween();
  // Runs for each drag event of the spoon, so the pieces turn by the frame's time and stand still
  // when the player does.
  cookPotItem->OnFoodItemRotateTween(FrameSeconds());
}

void CookViewComponent::OnStirFinsh() {
  // The bar resumes only after the lid has finished its way back. Clearing `pause` earlier could
  // let a tick reach the next group while the lid is still moving.
  auto lidOn = Guard([this] {
    if (!cookPotItem) return;
    cookPotItem->OnPotCoverEnterTween(Guard([this] { pause = false; }));
  });
  if (currentKey == 0 || !dropStirTool) {
    lidOn();
    return;
  }
  dropStirTool->OnLevelTween(vec_SpoonInitPos, lidOn);
}

void CookViewComponent::OnSwitchBtnClick() {
  // `finsh` stays true while the pot plays its ending, so without `finishing_` a second press
  // would start that ending again.
  if (!StepRunning() || finishing_) return;
  SoundSystem::PlaySound(SoundId::StoveSwitch);
  if (!finsh) {
    // The switch lights the fire once; pressing it again while cooking would
    // let the bar run past a group that is still waiting for its ingredients.
    if (ShowFire()) return;
    pause = false;
    switchHint.Stop();
    SetShowFire(true);
    if (cookPotItem) {
      cookPotItem->ShowEffect(EffectType::Effect_Shuipao);
      cookPotItem->ShowEffect(kBoilEffect);
    }
    return;
  }
  finishing_ = true;
  switchHint.Stop();
  SetShowFire(false);
  if (!cookPotItem) {
    FinishStep();
    return;
  }
  cookPotItem->HidleEffect(EffectType::Effect_Shuipao);
  cookPotItem->HidleEffect(kBoilEffect);
  cookPotItem->OnFinsh(Guard([this] { EndWithStar(); }));
}

void CookViewComponent::EndWithStar() {
  Log::LogErr("煮结束.........");
  // The pot needs no check here: the only caller has already returned if it is missing.
  cookPotItem->ShowEffect(EffectType::Effect_Star, Guard([this] { FinishStep(); }));
}

void CookViewComponent::OnClose() {
  StepViewBase::OnClose();
  if (img_SwitchIcon) img_SwitchIcon->color = Color::White();
  // Also stops the looping fire sound, which would otherwise play on after the view is closed.
  SetShowFire(false);
  finsh = false;
  finishing_ = false;
  pause = true;
  timer = 0;
  if (slider_Progess) slider_Progess->SetValueWithoutNotify(0);
  if (dropPlateFoodItem) dropPlateFoodItem->OnClose();
  switchHint.Close();
  if (cookPotItem) cookPotItem->Close();
  // The view can close in the middle of stirring, so the spoon is stopped first and then put back
  // by hand.
  if (dropStirTool) {
    dropStirTool->OnClose();
    dropStirTool->gameObject()->SetLocalPosition(vec_SpoonInitPos);
  }
}

}  // namespace lp
