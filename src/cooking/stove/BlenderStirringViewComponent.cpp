#include "cooking/stove/BlenderStirringViewComponent.h"

#include <algorithm>

#include <fmt/format.h>

#include "cooking/stove/BlenderComponent.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/FoodType_Seven.h"
#include "cooking/toolkit/FoodType_Three.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "shell/EffectComponent.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/UIType.h"

namespace lp {
namespace {

constexpr const char* kBlenderTag = "Blender";

template <typename T>
T* TakeItem(const std::string& path) {
  GameObject* o = ItemPool::GetNewItem(path);
  return o ? o->GetComponent<T>() : nullptr;
}

Vec3 LocalOf(GameObject* o) { return o ? o->localPosition() : Vec3{}; }

}  // namespace

const std::string& BlenderStirringViewComponent::StepViewKey() const { return UIType::BlenderStirringView; }

void BlenderStirringViewComponent::OnStepViewData(const StepViewArgs& args) {
  if (!args.hasEnd) Log::LogErr("搅拌机缺少结束数据, 碗里的食物没有图片");
  SetData(args.steps, args.end);
}

void BlenderStirringViewComponent::InitViewInfo() {
  StepViewBase::InitViewInfo();
  GameObject* root = gameObject();
  trans_Green = root->Find("Green_Bg");
  GameObject* g = trans_Green ? trans_Green : root;
  trans_RelishTweenStay = g->Find("RelishTweenStay");
  trans_RelishDishInitPos = g->Find("RelishDishInitPos");
  slider_Progess = ChildComponent<Slider>("Slider");
  btn_Back = backButton();
  vec_RelistTargetPos = LocalOf(g->Find("Pos_RelishDishTarget"));
  vec_PlateTargetPos = LocalOf(g->Find("Pos_PlateTarget"));
  if (GameObject* blender = g->Find("Blender")) blenderComponent = blender->GetComponent<BlenderComponent>();
  if (GameObject* plate = g->Find("Plate_Img"))
    if (GameObject* food = plate->Find("PlateFood_Img")) dropPlateFoodItem = food->GetComponent<DropPlateFoodItem>();
  if (!blenderComponent || !slider_Progess || !dropPlateFoodItem) {
    Log::LogErr("搅拌机界面缺少场景物体");
    return;
  }
  blenderComponent->Init();
  slider_Progess->interactable = false;
  dropPlateFoodItem->Event_OnDropStart = [this] { blenderComponent->OnPushFoodItemTween(nullptr, nullptr); };
  dropPlateFoodItem->Event_OnDropEnd = [this] { blenderComponent->OnClosePushFoodItemTween(); };
  blenderComponent->Event_PressChange = [this](int value) { SetBar(value); };
  blenderComponent->Event_PushFoodItemToBowl = [this](int value) { OnPushFoodItemInBowlProgessChange(value); };
}

void BlenderStirringViewComponent::SetData(const std::vector<StepData>& stepDatas, const StepEndData& end) {
  finishing_ = false;
  indexFoodItem = 0;
  bowlPushFoodCount = 0;
  SetBar(0);
  if (blenderComponent) blenderComponent->OnClose();  // an empty jug and bowl, whatever the last round left
  relishItemDatas.clear();
  foodItemDatas.clear();
  for (const StepData& record : stepDatas) (record.FoodType == 2 ? relishItemDatas : foodItemDatas).push_back(record);
  stepEndData = end;
  EnterAfter(kEnterDelay, [this] { OnEnter(); });
}

void BlenderStirringViewComponent::OnEnter() { StepMove(); }

Vec3 BlenderStirringViewComponent::BlenderWorld() const {
  return blenderComponent && blenderComponent->trans_ImgBlender ? blenderComponent->trans_ImgBlender->position()
                                                                : Vec3{};
}

void BlenderStirringViewComponent::StepMove() {
  if (!StepRunning() || !blenderComponent) return;
  if (indexFoodItem >= static_cast<int>(foodItemDatas.size())) {
    blenderComponent->StartLongPress(stepEndData);
    return;
  }
  const StepData& record = foodItemDatas[static_cast<size_t>(indexFoodItem)];
  switch (record.FoodType) {
    case 7: PlayPouringBowl(record); return;
    case 3: PlayTippedBowl(record); return;
    case 1: PlayPlateFood(record); return;
    default:
      Log::LogErr(fmt::format("搅拌机不支持的食材类型 {}: {}", record.FoodType, record.StepName));
  }
}

void BlenderStirringViewComponent::PourDone() {
  const StepData& record = foodItemDatas[static_cast<size_t>(indexFoodItem)];
  blenderComponent->OnPushFoodItemTween(nullptr, nullptr);
  AddToBar(record.Opportunity);
  ++indexFoodItem;
}

void BlenderStirringViewComponent::PlayPouringBowl(const StepData& record) {
  foodType_Seven = TakeItem<FoodType_Seven>(UIItemType::FoodType_Seven);
  if (!foodType_Seven) return;
  foodType_Seven->Event_EffectFinsh = Guard([this](const StepData&) { PourDone(); });
  foodType_Seven->Event_Level = Guard([this] {
    foodType_Seven = nullptr;
    StepMove();
  });
  foodType_Seven->SetData(record, trans_Green, kBlenderTag, LocalOf(trans_RelishDishInitPos), vec_RelistTargetPos,
                          LocalOf(trans_RelishTweenStay), BlenderWorld());
}

void BlenderStirringViewComponent::PlayTippedBowl(const StepData& record) {
  foodType_Three = TakeItem<FoodType_Three>(UIItemType::FoodType_Three);
  if (!foodType_Three) return;
  foodType_Three->Event_EffectEnd = Guard([this](const StepData&) { PourDone(); });
  foodType_Three->Event_Level = Guard([this](const StepData&) {
    foodType_Three = nullptr;
    StepMove();
  });
  foodType_Three->SetData(record, trans_Green, kBlenderTag, LocalOf(trans_RelishDishInitPos), vec_RelistTargetPos,
                          LocalOf(trans_RelishTweenStay), BlenderWorld());
}

void BlenderStirringViewComponent::PlayPlateFood(const StepData& record) {
  dropPlateFoodItem->SetData(
      record, vec_PlateTargetPos, kBlenderTag, Guard([this] { StepMove(); }),
      Guard([this](const StepData& s, Vec3 at) { OnChangeBlenderItemSpriteByFoodItem(s, at); }), true, true);
  dropPlateFoodItem->OnPlateEnterTween(BlenderWorld(), Guard([this] { ++indexFoodItem; }));
}

void BlenderStirringViewComponent::OnChangeBlenderItemSpriteByFoodItem(const StepData& stepData, Vec3) {
  blenderComponent->OnPushFoodItemTween(&stepData, nullptr);
  AddToBar(stepData.Opportunity);
}

int BlenderStirringViewComponent::BarValue() const {
  return slider_Progess ? static_cast<int>(slider_Progess->value() + 0.5f) : 0;
}

void BlenderStirringViewComponent::SetBar(int value) {
  if (slider_Progess) slider_Progess->SetValueWithoutNotify(static_cast<float>(std::clamp(value, 0, kFullBar)));
}

void BlenderStirringViewComponent::AddToBar(int amount) { SetBar(BarValue() + amount); }

void BlenderStirringViewComponent::OnPushFoodItemInBowlProgessChange(int value) {
  SetBar(value);
  Log::LogInfo(fmt::format("放了 {0} 个食材到碗中.....", bowlPushFoodCount));
  ++bowlPushFoodCount;
  if (bowlPushFoodCount >= kPortions && value >= kFullBar) OnFinsh();
}

void BlenderStirringViewComponent::ChangeValueTween() {
  if (!slider_Progess) return;
  if (valueTween) valueTween->Kill();
  Slider* bar = slider_Progess;
  valueTween = Tweens::Value<float>(bar->value(), static_cast<float>(kFullBar), kMangoSeconds,
                                    [bar](float v) { bar->SetValueWithoutNotify(v); })
                   ->SetEase(Ease::Linear)
                   ->SetTarget(gameObject())
                   ->OnComplete(Guard([this] { OnFinsh(); }));
}

void BlenderStirringViewComponent::OnFinsh() {
  if (finishing_) return;
  finishing_ = true;
  Log::LogInfo("搅拌完成。。。。。。。。");
  blenderComponent->ShowEffect(EffectType::Effect_Star, Guard([this] { FinishStep(); }));
}

void BlenderStirringViewComponent::OnClose() {
  StepViewBase::OnClose();
  finishing_ = false;
  indexFoodItem = 0;
  bowlPushFoodCount = 0;
  if (valueTween) valueTween->Kill();
  valueTween = nullptr;
  if (blenderComponent) blenderComponent->OnClose();
  if (foodType_Three && ItemPool::IsLent(foodType_Three->gameObject())) foodType_Three->OnClose();
  if (foodType_Seven && ItemPool::IsLent(foodType_Seven->gameObject())) foodType_Seven->OnClose();
  foodType_Three = nullptr;
  foodType_Seven = nullptr;
  if (dropPlateFoodItem) dropPlateFoodItem->OnClose();
}

}  // namespace lp
