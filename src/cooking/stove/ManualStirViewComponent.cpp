/*
 * Runs the manual stirring step: first the ingredients, then the spoon. StepMove walks
 * StirStepDataList by stepIndex, playing food records singly and relish records together, and
 * calls StartStirring at the end of the list. From there the spoon's events drive everything: each
 * drag frame moves the bowl's contents, the bar and the sound, and the spoon's finish event leads
 * through StirFinsh to OnFinsh and the star. InitViewInfo finds the objects and wires those
 * events, so it has to run before SetData.
 */
#include "cooking/stove/ManualStirViewComponent.h"

#include <algorithm>

#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/DropStirTool.h"
#include "cooking/toolkit/LentItems.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "shell/GameConst.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/UIType.h"

namespace lp {
namespace {

constexpr const char* kBowlTag = "Bowl";

}  // namespace

const std::string& ManualStirViewComponent::StepViewKey() const { return UIType::ManualStirringView; }

void ManualStirViewComponent::OnStepViewData(const StepViewArgs& args) {
  // A null pointer stands for "no end data"; SetData turns it into hasEnd and copies the data only
  // when there is some.
  SetData(args.steps, args.hasEnd ? &args.end : nullptr);
}

void ManualStirViewComponent::InitViewInfo() {
  StepViewBase::InitViewInfo();
  GameObject* root = gameObject();
  trans_Green = root->Find("Green_Bg");
  GameObject* g = trans_Green ? trans_Green : root;
  trans_Bowl = g->Find("Bowl_Img");
  trans_RelishTweenStay = g->Find("RelishTweenStay");
  trans_RelishInitPos = g->Find("RelishDishInitPos");
  trans_Animation_ItemPos = g->Find("Animation_ItemPos");
  img_Plate = g->Find("Plate_Img");
  if (GameObject* tips = g->Find("Tips_Img")) img_Tips = tips->GetComponent<Image>();
  btn_Back = backButton();
  if (GameObject* slider = root->Find("Slider")) strilProgess = slider->GetComponent<Slider>();
  plateTargetPos = LocalOf(g->Find("Plate_TargetPos"));
  relishTargetPos = LocalOf(g->Find("RelishTargetPos"));
  pos_StirTarget = LocalOf(g->Find("StirTool_TargetPos"));
  if (GameObject* tool = g->Find("StirTool_Img")) {
    dropStirTool = tool->GetComponent<DropStirTool>();
    // The spoon's place in the scene is remembered here, since StirFinsh and OnClose send it back
    // there.
    pos_StirInit = tool->localPosition();
  }
  if (trans_Bowl) {
    bowl = trans_Bowl->GetComponent<MixingBowl>();
    // The scene need not carry a MixingBowl; one is added to "Bowl_Img" when it is absent.
    if (!bowl) bowl = trans_Bowl->AddComponent<MixingBowl>();
    bowl->Init();
  }
  if (img_Plate)
    if (GameObject* food = img_Plate->Find("PlateFood_Img")) dropPlateFoodItem = food->GetComponent<DropPlateFoodItem>();
  // Setup goes on after this log with whatever was found, which is why the methods below test
  // these pointers before using them.
  if (!bowl || !dropStirTool || !strilProgess || !dropPlateFoodItem) Log::LogErr("搅拌界面缺少场景物体");
  if (strilProgess) strilProgess->interactable = false;
  if (dropStirTool) {
    // The hint shows at the start of a drag and the first stirring frame takes it away, so it
    // stays visible only while the spoon is held without stirring.
    dropStirTool->Event_OnDropStart = [this] {
      if (!isFinsh) OnTipsTween();
    };
    dropStirTool->Event_OnDrop = [this] { OnStirTipsTweenEnter(); };
    // Letting go pauses the stirring: egg, sound and hint stop, but currentStrilTimer is kept, so
    // the next drag carries the bar on from where it was.
    dropStirTool->Event_OnDropEnd = [this] {
      if (bowl) bowl->FreezeEgg();
      if (auto* sound = SoundComponent::Instan) sound->StopPlaySound_Loop();
      OnTipsTweenClose();
    };
    dropStirTool->Event_Finsh = [this] { StirFinsh(); };
  }
}

void ManualStirViewComponent::SetData(const std::vector<StepData>& stepDatas, const StepEndData* end) {
  finishing_ = false;
  stepIndex = 0;
  soundTimer = 0;
  currentStrilTimer = 0;
  if (strilProgess) strilProgess->SetValueWithoutNotify(0);
  isFinsh = false;
  // Both flags are cleared so that an egg from an earlier round doesn't decide how this bowl moves
  // or sounds.
  if (bowl) bowl->isPushEgg = bowl->needShowEggAnima = false;
  StirStepDataList = stepDatas;
  hasEnd = end != nullptr;
  if (end) stepEndData = *end;
  if (img_Tips) {
    img_Tips->gameObject()->SetActive(false);
    img_Tips->gameObject()->SetLocalEulerAngles({0, 0, 0});
  }
  FillIngredientStage();
  EnterAfter(kEnterDelay, [this] { OnEnter(); });
}

void ManualStirViewComponent::OnEnter() {
  StepMove();
}

void ManualStirViewComponent::Next() {
  ++stepIndex;
  StepMove();
}

// An empty list goes straight to the spoon.
void ManualStirViewComponent::StepMove() {
  if (!StepRunning()) return;
  if (stepIndex >= static_cast<int>(StirStepDataList.size())) {
    StartStirring();
    return;
  }
  const StepData& record = StirStepDataList[static_cast<size_t>(stepIndex)];
  if (record.FoodType == static_cast<int32_t>(FoodType::Relish)) {
    // The run takes over from here and doesn't use Next; OnRelishDone continues the walk without
    // raising stepIndex.
    PlayRelishRun();
    return;
  }
  // A record nothing plays is logged and passed over rather than stall the bowl.
  if (!PlayIngredients(record, [this] { Next(); })) Next();
}

// The bowl takes every ingredient item; what lands in it becomes its food,
// flour and dressing coat the pieces.
void ManualStirViewComponent::FillIngredientStage() {
  StepPlayStage& stage = ingredientStage();
  stage.parent = trans_Green;
  stage.targetTag = kBowlTag;
  stage.start = LocalOf(trans_RelishInitPos);
  stage.target = relishTargetPos;
  stage.stay = LocalOf(trans_RelishTweenStay);
  // A world position, while start, target and stay are local ones.
  stage.fingerTarget = trans_Bowl ? trans_Bowl->position() : Vec3{};
  stage.plateFood = dropPlateFoodItem;
  stage.plateTarget = plateTargetPos;
  stage.relishTray = RelishTray::Three;
  stage.relishTarget = relishTargetPos;
  stage.relishStart = trans_RelishInitPos;
  stage.relishStay = trans_RelishTweenStay;
  stage.eggParent = trans_Animation_ItemPos;
  stage.onPourStart = [this](const StepData& s) { OnRelishEffectStart(s); };
  stage.onPourEnd = [this](const StepData& s) { OnRelishEffectFinsh(s); };
  stage.onLanded = [this](const StepData& s, Vec3 at) { ChangeBowlSpriteByFoodItem(s, at); };
}

// Collects every relish record from stepIndex to the end, not only the neighbouring ones. With
// food A, relish B, food C, relish D and stepIndex 1, B and D are played together now and C comes
// after them. The bar is hidden meanwhile.
void ManualStirViewComponent::PlayRelishRun() {
  relishStpDataList.clear();
  for (size_t i = static_cast<size_t>(stepIndex); i < StirStepDataList.size(); ++i)
    if (StirStepDataList[i].FoodType == 2) relishStpDataList.push_back(StirStepDataList[i]);
  if (strilProgess) strilProgess->gameObject()->SetActive(false);
  // If nothing in the run can be played, the step moves on at once instead of waiting for a
  // callback.
  if (!PlayIngredients(relishStpDataList, [this] { OnRelishDone(); })) OnRelishDone();
}

void ManualStirViewComponent::OnRelishDone() {
  if (strilProgess) strilProgess->gameObject()->SetActive(true);
  // The poured records leave the list: stepIndex now names the first record after them.
  auto poured = [this](const StepData& s) {
    // Records are matched by Id over the whole list. stepIndex stays right as long as no record
    // before it shares an Id with the run: in A, B, C, D with B and D poured, A and C remain and
    // index 1 names C.
    return std::any_of(relishStpDataList.begin(), relishStpDataList.end(),
                       [&](const StepData& r) { return r.Id == s.Id; });
  };
  StirStepDataList.erase(std::remove_if(StirStepDataList.begin(), StirStepDataList.end(), poured),
                         StirStepDataList.end());
  // Cleared only after the erase, because the test above reads this list.
  relishStpDataList.clear();
  if (stepIndex < static_cast<int>(StirStepDataList.size())) StepMove();
  else StartStirring();
}

void ManualStirViewComponent::StartStirring() {
  if (!dropStirTool || !trans_Bowl) return;
  // Dragging is enabled only once the spoon has arrived. The spoon gets the same time limit that
  // the bar is measured against, so the two stay in step.
  dropStirTool->OnEnterTween(pos_StirTarget, Guard([this] {
    dropStirTool->StartDrop(strilLimitTimer, kBowlTag, trans_Bowl->position());
  }));
}

void ManualStirViewComponent::ChangeBowlSpriteByFoodItem(const StepData& stepData, Vec3) {
  if (bowl) bowl->AddFood(stepData);
}

void ManualStirViewComponent::OnRelishEffectStart(const StepData& stepData) {
  Log::LogErr(stepData.StepName + "  的特效开始播放");
  if (bowl) bowl->ShowPourEffect(kPourEffectLife);
}

void ManualStirViewComponent::OnRelishEffectFinsh(const StepData& stepData) {
  Log::LogErr(stepData.StepName + "  的特效播放完");
  // Other relishes show their pour but leave the pieces as they are.
  if (bowl && (stepData.StepFoodId == GameConst::FenMiId || stepData.StepFoodId == GameConst::ShalajiangId))
    bowl->CoatPieces(stepData);
}

bool ManualStirViewComponent::tipsShow() const { return img_Tips && img_Tips->gameObject()->activeSelf(); }

void ManualStirViewComponent::OnTipsTween() {
  if (!img_Tips) return;
  GameObject* tips = img_Tips->gameObject();
  tips->SetActive(true);
  // A second tween left running would turn the hint twice as fast.
  if (tween_Tips) tween_Tips->Kill();
  // The tweened value is ignored; the endless tween serves only as a call per frame. The turn
  // itself comes from the frame time, so a frame of 0.02 s turns the hint by 10 degrees, and it
  // goes on until OnTipsTweenClose kills it.
  tween_Tips = Tweens::Value<Vec3>({0, 0, 0}, eu_TipsTarget, 1.0f, [tips](Vec3) {
                 Vec3 e = tips->localEulerAngles();
                 tips->SetLocalEulerAngles({e.x, e.y, e.z - kTipsTurnPerSecond * FrameSeconds()});
               })
                   ->SetLoops(-1, LoopType::Restart)
                   ->SetTarget(tips);
}

void ManualStirViewComponent::OnTipsTweenClose() {
  if (tween_Tips) tween_Tips->Kill();
  tween_Tips = nullptr;
  if (img_Tips) img_Tips->gameObject()->SetActive(false);
}

// Runs once per stirring frame and adds the frame time to both timers. With a limit of 5 s, 2.5 s
// of stirring puts the bar at 50. The timer here feeds only the bar; the end of the stirring comes
// from the spoon's Event_Finsh.
void ManualStirViewComponent::OnStirTipsTweenEnter() {
  const float dt = FrameSeconds();
  if (tipsShow()) OnTipsTweenClose();
  if (bowl) bowl->StirFrame(dt);
  currentStrilTimer += dt;
  if (strilProgess) strilProgess->SetValueWithoutNotify(std::min(100.0f, currentStrilTimer / strilLimitTimer * 100));
  soundTimer += dt;
  // soundTimer starts at 0 and is not reset between drags, so the first sound comes after 1.2 s of
  // stirring in all, and short drags add up towards the next one.
  if (soundTimer >= kSoundEvery) {
    soundTimer = 0;
    if (auto* sound = SoundComponent::Instan)
      sound->PlaySound_Loop(bowl && bowl->isPushEgg ? kEggStirSound : kStirSound, 1);
  }
}

void ManualStirViewComponent::StirFinsh() {
  // Set first, so that picking up the spoon again no longer brings up the hint.
  isFinsh = true;
  if (auto* sound = SoundComponent::Instan) sound->StopPlaySound_Loop();
  OnTipsTweenClose();
  if (dropStirTool) dropStirTool->OnLevelTween(pos_StirInit, nullptr);
  // Sets the bar to exactly full, since the summed frame times may stop a little short of the
  // limit.
  if (strilProgess) strilProgess->SetValueWithoutNotify(100);
  currentStrilTimer = 0;
  OnFinsh();
}

// Only the first call gets through. With a bowl the step ends when the star is over; without one
// it ends immediately.
void ManualStirViewComponent::OnFinsh() {
  if (finishing_) return;
  finishing_ = true;
  Log::LogErr("搅拌完成....");
  if (bowl) bowl->ShowEffect(EffectType::Effect_Star, kStarLife, Guard([this] { FinishStep(); }));
  else FinishStep();
}

void ManualStirViewComponent::OnClose() {
  StepViewBase::OnClose();
  finishing_ = false;
  // The view may close during a relish run, which hides the bar, so it is shown again for the next
  // round.
  if (strilProgess) strilProgess->gameObject()->SetActive(true);
  OnTipsTweenClose();
  if (dropStirTool) {
    dropStirTool->OnClose();
    // Closing can happen while the spoon is over the bowl, so it is put back directly, without a
    // tween.
    dropStirTool->gameObject()->SetLocalPosition(pos_StirInit);
  }
  if (dropPlateFoodItem) dropPlateFoodItem->OnClose();
  if (bowl) bowl->OnClose();
}

}  // namespace lp
