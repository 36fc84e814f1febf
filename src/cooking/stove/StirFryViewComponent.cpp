#include "cooking/stove/StirFryViewComponent.h"

#include <fmt/format.h>

#include "cooking/toolkit/Animation_Egg.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/Five_RelishDishItem.h"
#include "cooking/toolkit/FoodType_Four.h"
#include "cooking/toolkit/FoodType_Seven.h"
#include "cooking/toolkit/FoodType_Three.h"
#include "cooking/toolkit/ShovelComponent.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "shell/EffectComponent.h"
#include "shell/GameConst.h"
#include "shell/ItemPool.h"
#include "shell/LoadObjectHelper.h"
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

template <typename T>
T* TakeItem(const std::string& path) {
  GameObject* o = ItemPool::GetNewItem(path);
  return o ? o->GetComponent<T>() : nullptr;
}

Vec3 LocalOf(GameObject* o) { return o ? o->localPosition() : Vec3{}; }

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
  hasEndData = stepEndData != nullptr;
  if (stepEndData) currentStepEndData = *stepEndData;
  for (const StepData& s : stepDatas) stepDataDic[s.Opportunity].push_back(s);
  if (shovelComponent && wok)
    shovelComponent->SetData(wok->gameObject()->position(), wok->pos_ShovelTarget, kWokTag);
  EnterAfter(kEnterDelay, [this] { OnEnter(); });
}

void StirFryViewComponent::OnEnter() {
  if (wok) wok->SwitchBtnTipsTween(gameObject());
}

void StirFryViewComponent::OnSwitchBtnClick() {
  if (!StepRunning() || !wok) return;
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
    if (isFristEnter && stepDataDic.count(0)) {
      isFristEnter = false;
      StepMove(0);
    }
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
  progessPause = true;
  relishDataList.clear();
  foodItemDataList.clear();
  stepIndex = 0;
  for (const StepData& s : stepDataDic[key]) (s.FoodType == 2 ? relishDataList : foodItemDataList).push_back(s);
  JustStepData();
}

void StirFryViewComponent::JustStepData() {
  if (!StepRunning()) return;
  if (!relishDataList.empty()) {
    if (shovelComponent) shovelComponent->SetLevel(true);
    five_RelishDishItem = TakeItem<Five_RelishDishItem>(UIItemType::Five_RelishDish);
    if (!five_RelishDishItem) return;
    five_RelishDishItem->Event_EffectStart = Guard([this](const StepData& s) { OnRelishEffectStart(s); });
    five_RelishDishItem->Event_EffectFinsh = Guard([this](const StepData& s) { OnRelishEffectEnd(s); });
    five_RelishDishItem->Event_StepFinsh = Guard([this] {
      five_RelishDishItem = nullptr;
      relishDataList.clear();
      GroupEnd();
    });
    five_RelishDishItem->SetData(relishDataList, LocalOf(trans_RelishDishTargetPos), wok->gameObject()->position(),
                                 kWokTag, trans_RelishStay, trans_FiveRelishDishInitPos, trans_Green);
    return;
  }
  if (foodItemDataList.empty()) return;
  if (stepIndex >= static_cast<int>(foodItemDataList.size())) {
    GroupEnd();
    return;
  }
  if (shovelComponent) shovelComponent->SetLevel(true);
  PlayFoodRecord(foodItemDataList[static_cast<size_t>(stepIndex)]);
}

void StirFryViewComponent::GroupEnd() {
  if (wok && !wok->foodItemList.empty()) {
    if (shovelComponent) shovelComponent->SetEnter(true);  // the bar now needs stirring
    return;
  }
  progessPause = false;
}

void StirFryViewComponent::PlayFoodRecord(const StepData& record) {
  const Vec3 wokAt = wok->gameObject()->position();
  auto next = Guard([this] {
    ++stepIndex;
    JustStepData();
  });
  switch (record.FoodType) {
    case 1:
      dropPlateFoodItem->SetData(
          record, LocalOf(trans_PlateTargetPos), kWokTag, Guard([this] { JustStepData(); }),
          Guard([this](const StepData& s, Vec3 at) { ChangePotFoodImg(s, at); }), true, false);
      dropPlateFoodItem->OnPlateEnterTween(wokAt, Guard([this] { ++stepIndex; }));
      return;
    case 3:
      foodType_Three = TakeItem<FoodType_Three>(UIItemType::FoodType_Three);
      if (!foodType_Three) return;
      foodType_Three->Event_EffectStart = Guard([this](const StepData& s) { OnRelishEffectStart(s); });
      foodType_Three->Event_EffectEnd = Guard([this](const StepData& s) { OnRelishEffectEnd(s); });
      foodType_Three->Event_Level = Guard([this, next](const StepData&) {
        foodType_Three = nullptr;
        next();
      });
      foodType_Three->SetData(record, trans_Green, kWokTag, LocalOf(trans_PlateInitPos), LocalOf(trans_PlateTargetPos),
                              LocalOf(trans_RelishStay), wokAt);
      return;
    case 4:
      foodType_Four = TakeItem<FoodType_Four>(UIItemType::FoodType_Four);
      if (!foodType_Four) return;
      foodType_Four->Event_OnCollision = Guard([this, next](const StepData& s, Vec3 at) {
        foodType_Four = nullptr;
        ChangePotFoodImg(s, at);
        next();
      });
      foodType_Four->SetData(record, trans_Green, kWokTag, LocalOf(trans_PlateInitPos), LocalOf(trans_PlateTargetPos),
                             wokAt);
      return;
    case 5: {
      Log::LogErr("打鸡蛋...");
      GameObject* o = LoadObjectHelper::LoadUIItemByType(UIItemType::Animation_Egg, {}, nullptr, true);
      auto* item = o ? o->GetComponent<Animation_Egg>() : nullptr;
      if (!item) return;
      egg = o->weak();
      item->Event_AnimationComplete = Guard([this, next](const StepData& s, Vec3 at) {
        ChangePotFoodImg(s, at);
        next();
      });
      item->SetData(record, trans_Animation_ItemPos, {}, {}, false);
      return;
    }
    case 7:
      foodType_Seven = TakeItem<FoodType_Seven>(UIItemType::FoodType_Seven);
      if (!foodType_Seven) return;
      foodType_Seven->Event_EffectFinsh = Guard([this](const StepData& s) { OnRelishEffectEnd(s); });
      foodType_Seven->Event_Level = Guard([this, next] {
        foodType_Seven = nullptr;
        next();
      });
      foodType_Seven->SetData(record, trans_Green, kWokTag, LocalOf(trans_PlateInitPos), LocalOf(trans_PlateTargetPos),
                              LocalOf(trans_RelishStay), wokAt);
      return;
    default:
      Log::LogErr(fmt::format("炒菜不支持的食材类型 {}: {}", record.FoodType, record.StepName));
  }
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
  if (stepData.StepFoodId == GameConst::Oil_Id) {
    wok->isPushOil = true;
    wok->SetShowOil(true);
    if (wok->isOpenFire()) {
      if (auto* sound = SoundComponent::Instan) sound->PlaySound_Loop(WokBoard::kSizzleLoop, 1);
      wok->ShowEffect(EffectType::Effect_Youpao, kOilEffectSize, kOilEffectLife);
    }
  } else if (stepData.AfterPic != 0) {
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
  if (timer >= 1.0f) {
    timer = 0;
    AddProgress();
  }
  const float bar = slider_Progess ? slider_Progess->value() : 0;
  if (bar > kBarStep && bar < 50 && wok->showPotFoodImg()) wok->FadeTopPicture(dt);
}

void StirFryViewComponent::OnShovel() {
  if (!progessPause || cookFinsh) return;
  shovelTimer += FrameSeconds();
  if (shovelTimer < 1.0f) return;
  shovelTimer = 0;
  AddProgress();
}

void StirFryViewComponent::AddProgress() {
  if (!slider_Progess || cookFinsh) return;
  slider_Progess->SetValue(std::min(100.0f, slider_Progess->value() + kBarStep));
}

void StirFryViewComponent::OnSliderValueChange(float value) {
  if (!StepRunning()) return;
  if (value < 100) {
    const int key = static_cast<int>(value);
    if (key != 0 && stepDataDic.count(key)) StepMove(key);
    return;
  }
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
  if (slider_Progess) slider_Progess->SetValueWithoutNotify(0);
  if (foodType_Three && ItemPool::IsLent(foodType_Three->gameObject())) foodType_Three->OnClose();
  if (foodType_Four && ItemPool::IsLent(foodType_Four->gameObject())) foodType_Four->OnClose();
  if (foodType_Seven && ItemPool::IsLent(foodType_Seven->gameObject())) foodType_Seven->OnClose();
  foodType_Three = nullptr;
  foodType_Four = nullptr;
  foodType_Seven = nullptr;
  if (auto alive = egg.lock()) GameObject::Destroy(alive.get());
  egg.reset();
  if (dropPlateFoodItem) dropPlateFoodItem->OnClose();
  if (shovelComponent) shovelComponent->OnClose();
  if (five_RelishDishItem) five_RelishDishItem->OnClose();
  five_RelishDishItem = nullptr;
  if (wok) wok->OnClose();
}

}  // namespace lp
