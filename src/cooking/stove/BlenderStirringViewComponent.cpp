/*
 * Runs the blender step as a chain of callbacks over one bar from 0 to 100. SetData splits the
 * records and, after a delay, starts StepMove, which plays one food record at a time; each one
 * that is poured or lands adds its Opportunity to the bar and NextFoodItem moves on. When the
 * records run out, the blender takes over through StartLongPress and drives the bar itself through
 * its two events. OnFinsh then plays the star and ends the step. InitViewInfo has to come before
 * SetData, which uses the objects and positions found there.
 */
#include "cooking/stove/BlenderStirringViewComponent.h"

#include <algorithm>

#include <fmt/format.h>

#include "cooking/stove/BlenderComponent.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/LentItems.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "shell/EffectComponent.h"
#include "shell/Log.h"
#include "shell/UIType.h"

namespace lp {
namespace {

constexpr const char* kBlenderTag = "Blender";

}  // namespace

const std::string& BlenderStirringViewComponent::StepViewKey() const { return UIType::BlenderStirringView; }

void BlenderStirringViewComponent::OnStepViewData(const StepViewArgs& args) {
  // Missing end data is only logged; the round still starts with args.end as it is.
  if (!args.hasEnd) Log::LogErr("搅拌机缺少结束数据, 碗里的食物没有图片");
  SetData(args.steps, args.end);
}

void BlenderStirringViewComponent::InitViewInfo() {
  StepViewBase::InitViewInfo();
  GameObject* root = gameObject();
  trans_Green = root->Find("Green_Bg");
  // Without "Green_Bg" the lookups below search from the root instead.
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
  // Leaves before any callback is wired, so the lambdas below can use blenderComponent without a
  // null check. Other methods can still run after this return and test the pointers themselves.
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

// Clears everything a previous round may have left before the delayed OnEnter is set up, so a view
// that is used again starts from the first record with an empty bar.
void BlenderStirringViewComponent::SetData(const std::vector<StepData>& stepDatas, const StepEndData& end) {
  finishing_ = false;
  indexFoodItem = 0;
  bowlPushFoodCount = 0;
  SetBar(0);
  if (blenderComponent) blenderComponent->OnClose();  // an empty jug and bowl, whatever the last round left
  relishItemDatas.clear();
  foodItemDatas.clear();
  // Records with FoodType 2 are set apart and StepMove never reaches them, so their Opportunity
  // adds nothing to the bar.
  for (const StepData& record : stepDatas) (record.FoodType == 2 ? relishItemDatas : foodItemDatas).push_back(record);
  // Kept as a member because StartLongPress needs it only after all the food has been played.
  stepEndData = end;
  FillIngredientStage();
  EnterAfter(kEnterDelay, [this] { OnEnter(); });
}

void BlenderStirringViewComponent::OnEnter() { StepMove(); }

Vec3 BlenderStirringViewComponent::BlenderWorld() const {
  return blenderComponent && blenderComponent->trans_ImgBlender ? blenderComponent->trans_ImgBlender->position()
                                                                : Vec3{};
}

// With no food records at all, the first call goes straight to the blender's button.
void BlenderStirringViewComponent::StepMove() {
  if (!StepRunning() || !blenderComponent) return;
  if (indexFoodItem >= static_cast<int>(foodItemDatas.size())) {
    blenderComponent->StartLongPress(stepEndData);
    return;
  }
  // A record nothing plays is logged and passed over rather than stall the blender.
  if (!PlayIngredients(foodItemDatas[static_cast<size_t>(indexFoodItem)], [this] { NextFoodItem(); }))
    NextFoodItem();
}

// Records that can't be played come back here at once through StepMove, so a run of them is passed
// over in nested calls until one plays or the list ends.
void BlenderStirringViewComponent::NextFoodItem() {
  ++indexFoodItem;
  StepMove();
}

// A bowl poured into the jug adds its record's share to the bar when it is
// empty; food dragged in from the plate when it lands (and hides inside).
void BlenderStirringViewComponent::FillIngredientStage() {
  StepPlayStage& stage = ingredientStage();
  stage.parent = trans_Green;
  stage.targetTag = kBlenderTag;
  stage.start = LocalOf(trans_RelishDishInitPos);
  stage.target = vec_RelistTargetPos;
  stage.stay = LocalOf(trans_RelishTweenStay);
  // This one is a world position, unlike the LocalOf positions around it.
  stage.fingerTarget = BlenderWorld();
  stage.plateFood = dropPlateFoodItem;
  stage.plateTarget = vec_PlateTargetPos;
  stage.hidePlateFood = true;
  stage.onPourEnd = [this](const StepData& s) { PourDone(s); };
  stage.onLanded = [this](const StepData& s, Vec3 at) { OnChangeBlenderItemSpriteByFoodItem(s, at); };
}

// A pour hands no record to the blender's tween and raises the liquid in the jug instead; dragged
// food passes its record, as the next method does.
void BlenderStirringViewComponent::PourDone(const StepData& record) {
  blenderComponent->OnPushFoodItemTween(nullptr, nullptr);
  blenderComponent->jug.AddLiquid();
  AddToBar(record.Opportunity);
}

void BlenderStirringViewComponent::OnChangeBlenderItemSpriteByFoodItem(const StepData& stepData, Vec3) {
  blenderComponent->OnPushFoodItemTween(&stepData, nullptr);
  AddToBar(stepData.Opportunity);
}

// Adding 0.5 before the cut to int rounds to the nearest whole number, 39.6 to 40 for example;
// this works because SetBar never stores a negative value.
int BlenderStirringViewComponent::BarValue() const {
  return slider_Progess ? static_cast<int>(slider_Progess->value() + 0.5f) : 0;
}

// Clamping here means that shares adding up to more than 100 just leave the bar full: 80 plus 30
// shows 100. The slider's own change callback is not raised.
void BlenderStirringViewComponent::SetBar(int value) {
  if (slider_Progess) slider_Progess->SetValueWithoutNotify(static_cast<float>(std::clamp(value, 0, kFullBar)));
}

void BlenderStirringViewComponent::AddToBar(int amount) { SetBar(BarValue() + amount); }

void BlenderStirringViewComponent::OnPushFoodItemInBowlProgessChange(int value) {
  SetBar(value);
  Log::LogInfo(fmt::format("放了 {0} 个食材到碗中.....", bowlPushFoodCount));
  ++bowlPushFoodCount;
  // Both conditions are needed: a value of 100 at the fourth portion does not end the step, and
  // neither does a fifth portion at 90. The count goes up first, so the fifth call is the one that
  // can finish.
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

// finishing_ lets only the first call through, so further portions that arrive while the star
// plays can't end the step twice. It is cleared again in SetData and OnClose.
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
  // The tween ends in OnFinsh, so it must not run on after the view has closed.
  if (valueTween) valueTween->Kill();
  valueTween = nullptr;
  if (blenderComponent) blenderComponent->OnClose();
  if (dropPlateFoodItem) dropPlateFoodItem->OnClose();
}

}  // namespace lp
