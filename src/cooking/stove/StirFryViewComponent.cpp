/*
 * Drives a stir-fry as ingredient groups keyed to a progress bar. SetData sorts the records by
 * Opportunity; lighting the fire starts group 0, and later the slider's change callback starts the
 * group whose key the bar has reached. StepMove halts automatic progress while a group is played,
 * and GroupEnd then hands progress to either Update or OnShovel, with progessPause deciding which
 * one may move the bar. At 100 cookFinsh turns the switch into the finishing control, and OnFinsh
 * ends the step through the star effect.
 */
#include "cooking/stove/StirFryViewComponent.h"

#include <fmt/format.h>

#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/ShovelComponent.h"
#include "cooking/toolkit/LentItems.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "shell/EffectComponent.h"
#include "shell/GameConst.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {
namespace {

constexpr const char* kWokTag = "Pot";
constexpr float kOilEffectSize = 2, kOilEffectLife = 2;
constexpr float kPourEffectLife = 1.5f;
constexpr float kStarLife = 2.0f;
constexpr int kBarStep = 5;

}  // namespace

const std::string& StirFryViewComponent::StepViewKey() const { return UIType::StirFryView; }

void StirFryViewComponent::OnStepViewData(const StepViewArgs& args) {
  SetData(args.steps, args.dish, args.hasEnd ? &args.end : nullptr);
}

void StirFryViewComponent::InitViewInfo() {
  StepViewBase::InitViewInfo();
  GameObject* root = gameObject();
  trans_Green = root->Find("Green_Bg");
  GameObject* g = trans_Green ? trans_Green : root;
  trans_PlateInitPos = g->Find("Plate_Img");
  trans_PlateTargetPos = g->Find("PlateTargetPos");
  trans_FiveRelishDishInitPos = g->Find("RelishDishInitPos");
  trans_RelishDishTargetPos = g->Find("RelishDishTargetPos");
  trans_RelishStay = g->Find("RelishStay");
  trans_Animation_ItemPos = g->Find("Animation_ItemPos");
  btn_Back = backButton();
  if (GameObject* pot = g->Find("Pot_Img")) {
    wok = pot->GetComponent<WokBoard>();
    if (!wok) wok = pot->AddComponent<WokBoard>();
    wok->Init(g);
    if (GameObject* shovel = pot->Find("Shovel")) shovelComponent = shovel->GetComponent<ShovelComponent>();
  }
  if (wok && wok->btn_Switch) btn_Switch = wok->btn_Switch->GetComponent<Button>();
  if (GameObject* slider = root->Find("Slider")) slider_Progess = slider->GetComponent<Slider>();
  if (trans_PlateInitPos)
    if (GameObject* food = trans_PlateInitPos->Find("FoodItem")) dropPlateFoodItem = food->GetComponent<DropPlateFoodItem>();
  if (!wok || !shovelComponent || !btn_Switch || !slider_Progess || !dropPlateFoodItem)
    Log::LogErr("炒菜界面缺少场景物体");
  if (shovelComponent) shovelComponent->Event_OnShovel = [this] { OnShovel(); };
  if (btn_Switch) btn_Switch->AddListener([this] { OnSwitchBtnClick(); });
  if (slider_Progess) slider_Progess->onValueChanged = [this](float v) { OnSliderValueChange(v); };
}

void StirFryViewComponent::SetData(const std::vector<StepData>& stepDatas, const FoodData& foodData,
                                   const StepEndData* stepEndData) {
  finishing_ = false;
  if (wok && wok->Fire) {
    const float s = GameConst::EffectRotate();
    wok->Fire->SetLocalScale({s, s, s});
  }
  if (wok) wok->SetFire(false);
  isFristEnter = true;
  canCloseFire = false;
  stepDataDic.clear();
  if (wok) wok->effectDic.clear();
  currentFoodData = foodData;
  // currentStepEndData keeps its old contents when no end data is passed, so ShowFinishedLook must
  // test hasEndData first.
  hasEndData = stepEndData != nullptr;
  if (stepEndData) currentStepEndData = *stepEndData;
  // Records with the same Opportunity keep their given order: values 0, 25, 0 make group 0 from
  // the first and third records and group 25 from the second.
  for (const StepData& s : stepDatas) stepDataDic[s.Opportunity].push_back(s);
  if (shovelComponent && wok)
    shovelComponent->SetData(wok->gameObject()->position(), wok->pos_ShovelTarget, kWokTag);
  FillIngredientStage();
  EnterAfter(kEnterDelay, [this] { OnEnter(); });
}

void StirFryViewComponent::OnEnter() {
  if (wok) wok->SwitchBtnTipsTween(gameObject());
}

void StirFryViewComponent::OnSwitchBtnClick() {
  if (!StepRunning() || !wok) return;
  // Tested before canCloseFire, so a finished dish can be switched off even if no pour ever
  // unlocked the switch.
  if (cookFinsh) {
    wok->SetFire(false);
    OnFinsh();
    return;
  }
  if (wok->isOpenFire() && !canCloseFire) return;
  const bool on = !wok->isOpenFire();
  wok->SetFire(on);
  if (on) {
    wok->OnSwitchTipsCloseTween();
    // Group 0 starts on the first lighting only; switching off and on again does not replay it.
    if (isFristEnter && stepDataDic.count(0)) {
      isFristEnter = false;
      StepMove(0);
    }
    // Oil poured earlier is remembered in isPushOil, so its picture and effect return when the
    // fire is relit.
    if (wok->isPushOil) {
      wok->SetShowOil(true);
      wok->ShowEffect(EffectType::Effect_Youpao, kOilEffectSize, kOilEffectLife);
    }
    wok->ShowEffect(EffectType::Effect_Youyan, kOilEffectSize, kOilEffectLife);
  } else {
    wok->SwitchBtnTipsTween(gameObject());
    wok->SetShowOil(false);
    wok->HideEffect(EffectType::Effect_Youpao);
    wok->HideEffect(EffectType::Effect_Youyan);
  }
}

void StirFryViewComponent::StepMove(int key) {
  // Progress stops before the group is played and stays stopped until GroupEnd. Callers check that
  // the key exists, because operator[] below would add an empty group for a missing one.
  progessPause = true;
  relishDataList.clear();
  foodItemDataList.clear();
  stepIndex = 0;
  for (const StepData& s : stepDataDic[key]) (s.FoodType == 2 ? relishDataList : foodItemDataList).push_back(s);
  JustStepData();
}

void StirFryViewComponent::JustStepData() {
  if (!StepRunning()) return;
  // Relishes are handed over as one list with one completion, while food records go one by one
  // through stepIndex. With two food records the index runs 0, 1, then 2, which equals the list
  // size and ends the group.
  if (!relishDataList.empty()) {
    if (shovelComponent) shovelComponent->SetLevel(true);
    auto groupDone = [this] {
      relishDataList.clear();
      GroupEnd();
    };
    if (!PlayIngredients(relishDataList, groupDone)) groupDone();
    return;
  }
  if (foodItemDataList.empty()) return;
  if (stepIndex >= static_cast<int>(foodItemDataList.size())) {
    GroupEnd();
    return;
  }
  if (shovelComponent) shovelComponent->SetLevel(true);
  // A record nothing plays is logged and passed over rather than stall the wok.
  if (!PlayIngredients(foodItemDataList[static_cast<size_t>(stepIndex)], [this] { NextFoodRecord(); }))
    NextFoodRecord();
}

void StirFryViewComponent::GroupEnd() {
  // With pieces in the wok progessPause stays true, which blocks Update and lets OnShovel move the
  // bar; with no pieces it is cleared and the bar runs by itself while the fire burns.
  if (wok && !wok->foodItemList.empty()) {
    if (shovelComponent) shovelComponent->SetEnter(true);  // the bar now needs stirring
    return;
  }
  progessPause = false;
}

// The wok takes every ingredient item: pours and the relish tray splash and
// colour the oil, food that lands becomes loose pieces.
void StirFryViewComponent::FillIngredientStage() {
  StepPlayStage& stage = ingredientStage();
  stage.parent = trans_Green;
  stage.targetTag = kWokTag;
  stage.start = LocalOf(trans_PlateInitPos);
  stage.target = LocalOf(trans_PlateTargetPos);
  stage.stay = LocalOf(trans_RelishStay);
  stage.fingerTarget = wok ? wok->gameObject()->position() : Vec3{};
  stage.plateFood = dropPlateFoodItem;
  stage.plateTarget = LocalOf(trans_PlateTargetPos);
  stage.relishTray = RelishTray::Five;
  stage.relishTarget = LocalOf(trans_RelishDishTargetPos);
  stage.relishStart = trans_FiveRelishDishInitPos;
  stage.relishStay = trans_RelishStay;
  stage.eggParent = trans_Animation_ItemPos;
  stage.onPourStart = [this](const StepData& s) { OnRelishEffectStart(s); };
  stage.onPourEnd = [this](const StepData& s) { OnRelishEffectEnd(s); };
  stage.onLanded = [this](const StepData& s, Vec3 at) { ChangePotFoodImg(s, at); };
}

void StirFryViewComponent::NextFoodRecord() {
  ++stepIndex;
  JustStepData();
}

void StirFryViewComponent::OnRelishEffectStart(const StepData& stepData) {
  if (wok) wok->ShowEffect(EffectType::Effect_Jianshui, 1, kPourEffectLife);
  Log::LogErr(stepData.StepName + "  的特效开始播放");
}

void StirFryViewComponent::OnRelishEffectEnd(const StepData& stepData) {
  Log::LogErr(stepData.StepName + "  的特效播放完");
  if (!wok) return;
  wok->RemoveEffect(EffectType::Effect_Jianshui);
  canCloseFire = true;
  // Oil is shown even over an unlit fire, but its sound and effect need the fire burning;
  // isPushOil lets OnSwitchBtnClick add the effect later.
  if (stepData.StepFoodId == GameConst::Oil_Id) {
    wok->isPushOil = true;
    wok->SetShowOil(true);
    if (wok->isOpenFire()) {
      if (auto* sound = SoundComponent::Instan) sound->PlaySound_Loop(WokBoard::kSizzleLoop, 1);
      wok->ShowEffect(EffectType::Effect_Youpao, kOilEffectSize, kOilEffectLife);
    }
  } else if (stepData.AfterPic != 0) {
    // An AfterPic of 0 adds no pieces, so such a pour alone leaves the bar free to run without
    // stirring.
    SoundSystem::PlaySound(WokBoard::kLandSound);
    wok->AddPieces(stepData);
  }
}

void StirFryViewComponent::ChangePotFoodImg(const StepData& stepData, Vec3) {
  SoundSystem::PlaySound(WokBoard::kLandSound);
  if (!wok) return;
  if (currentFoodData.Id == GameConst::YumixiarouBing) {
    wok->ShowPictures(stepData);
    return;
  }
  wok->AddPieces(stepData);
}

void StirFryViewComponent::Update(float dt) {
  if (!gameObject()->activeInHierarchy() || progessPause || !wok || !wok->isOpenFire()) return;
  timer += dt;
  // One step of 5 per full second; the remainder of the frame is dropped. From 0 to 100 takes 20
  // such steps, so at least 20 seconds.
  if (timer >= 1.0f) {
    timer = 0;
    AddProgress();
  }
  const float bar = slider_Progess ? slider_Progess->value() : 0;
  if (bar > kBarStep && bar < 50 && wok->showPotFoodImg()) wok->FadeTopPicture(dt);
}

void StirFryViewComponent::OnShovel() {
  // Works only while progessPause is set, the opposite of Update, so one of them drives the bar at
  // a time. Stirring time carries over between strokes: 0.5 seconds now and 0.5 later make one
  // step.
  if (!progessPause || cookFinsh) return;
  shovelTimer += FrameSeconds();
  if (shovelTimer < 1.0f) return;
  shovelTimer = 0;
  AddProgress();
}

void StirFryViewComponent::AddProgress() {
  if (!slider_Progess || cookFinsh) return;
  // SetValue reports back through OnSliderValueChange, so this line can start the next group or
  // finish the dish before it returns.
  slider_Progess->SetValue(std::min(100.0f, slider_Progess->value() + kBarStep));
}

void StirFryViewComponent::OnSliderValueChange(float value) {
  if (!StepRunning()) return;
  if (value < 100) {
    const int key = static_cast<int>(value);
    // A group starts only if the bar lands exactly on its key: from 20 a step gives 25 and starts
    // group 25, while a key of 23 would be passed over. Key 0 is left to the switch.
    if (key != 0 && stepDataDic.count(key)) StepMove(key);
    return;
  }
  // This stops both ways of raising the bar and makes the next press of the switch end the step.
  cookFinsh = true;
  if (shovelComponent) shovelComponent->SetLevel(true);
  if (wok) wok->SwitchBtnTipsTween(gameObject());
  ShowFinishedLook();
}

void StirFryViewComponent::ShowFinishedLook() {
  if (!hasEndData || !wok) return;
  int piece = 0;
  if (currentFoodData.Id == ShuizhurouId) piece = ShengzhuroupianId;
  else if (currentFoodData.Id == JianjiaoId) piece = ShengJianJiaoId;
  else if (currentFoodData.Id == ChaofanId) piece = GameConst::MiliId;
  wok->ShowEnd(currentStepEndData, piece);
}

void StirFryViewComponent::OnFinsh() {
  // Further presses of the switch during the star would otherwise start the ending again.
  if (finishing_) return;
  finishing_ = true;
  Log::LogErr("炒菜结束.........");
  if (wok) wok->OnSwitchTipsCloseTween();
  auto* effects = EffectComponent::Instan;
  GameObject* at = wok ? wok->trans_PotEffect : gameObject();
  if (effects) effects->ShowEffect(EffectType::Effect_Star, at, kStarLife, Guard([this] { FinishStep(); }));
  else FinishStep();
}

void StirFryViewComponent::OnClose() {
  StepViewBase::OnClose();
  cookFinsh = false;
  progessPause = true;
  finishing_ = false;
  timer = shovelTimer = 0;
  stepIndex = 0;
  // Set without notifying, so that resetting the bar does not run OnSliderValueChange while the
  // view closes.
  if (slider_Progess) slider_Progess->SetValueWithoutNotify(0);
  if (dropPlateFoodItem) dropPlateFoodItem->OnClose();
  if (shovelComponent) shovelComponent->OnClose();
  if (wok) wok->OnClose();
}

}  // namespace lp
