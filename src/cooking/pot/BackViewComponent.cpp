/*
 * Runs a bake from the drop on the tray to the star, with isCooking, finsh and the door's state
 * deciding what the single button does. SetData resets the oven and, after a delay, leads to
 * StepMove, which works from the first record alone: its Num picks the tray layout and its food
 * comes on the plate. Landings fill that layout, and the last one leads by timer to the closed
 * door and the hint. After the first press Update drives the bar; the second press goes to
 * OnFinsh. OnClose restores what the next SetData expects, pushNum included.
 */
#include "cooking/pot/BackViewComponent.h"

#include <fmt/format.h>

#include "cooking/toolkit/DropPlateFoodItem.h"
#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/TweenEffect.h"
#include "shell/UIType.h"

namespace lp {
namespace {

constexpr const char* kTrayTag = "Tray";

void StopLoop() {
  if (SoundComponent::Instan) SoundComponent::Instan->StopPlaySound_Loop();
}

// The tray layout for a record's Num: 2, 3 and 5 have their own, anything else one piece.
const char* LayoutName(int num) {
  switch (num) {
    case 2: return "ShowTwo";
    case 3: return "ShowThree";
    case 5: return "ShowFive";
    default: return "ShowOne";
  }
}

}  // namespace

const std::string& BackViewComponent::StepViewKey() const { return UIType::BackView; }

void BackViewComponent::InitViewInfo() {
  StepViewBase::InitViewInfo();
  trans_Oven = Child("Bg/Oven");
  btn_Back = Child("Bg/Btn_Back");
  slider_Progess = ChildComponent<Slider>("Bg/Slider");
  if (slider_Progess) slider_Progess->interactable = false;  // the bar only shows the baking
  if (GameObject* food = Child("Bg/Plate/Img_Food")) dropPlateFoodItem = food->GetOrAddComponent<DropPlateFoodItem>();
  if (GameObject* target = Child("Bg/Pos_PlateTarget")) vec_PlateTarget = target->localPosition();
  trans_Tray = Child("Bg/Oven/Tray");
  if (trans_Tray) trans_Tray->SetTag(kTrayTag);
  trans_EffectPos = Child("Bg/Oven/Tray/EffectPos");
  trans_DoorOpen = Child("Bg/Oven/Door_Open");
  trans_DoorClose = Child("Bg/Oven/Door_Close");
  trans_Unlock = Child("Bg/Oven/Door_Close/UnLock");
  btn_Unlock = Child("Bg/Oven/Door_Close/UnLock/Btn_Unlock");
  img_Glow = Child("Bg/Oven/Img_Glow");
  if (!trans_Tray || !trans_DoorOpen || !trans_DoorClose || !btn_Unlock || !dropPlateFoodItem)
    Log::LogErr("烤箱界面缺少子物体");
  if (Button* b = btn_Unlock ? btn_Unlock->GetComponent<Button>() : nullptr) b->AddListener([this] { OnUnlockClick(); });
  HideLayouts();
}

bool BackViewComponent::IsOpenDoor() const { return trans_DoorOpen && trans_DoorOpen->activeSelf(); }

// The button lies under the closed door's object, so it disappears with it while the oven stands
// open.
void BackViewComponent::SetOpenDoor(bool open) {
  if (trans_DoorOpen) trans_DoorOpen->SetActive(open);
  if (trans_DoorClose) trans_DoorClose->SetActive(!open);
}

void BackViewComponent::SetShowFingerTips(bool show) {
  // Hiding keeps the finger for the next hint; only OnClose lets go of it.
  if (!show) {
    if (fingerComponent) fingerComponent->HidleTips();
    return;
  }
  if (!fingerComponent) fingerComponent = FingerComponent::TakeFromPool();
  if (fingerComponent && btn_Unlock) fingerComponent->ShowClickTips(gameObject(), btn_Unlock->position(), kFingerDelay);
}

void BackViewComponent::SetData(const std::vector<StepData>& records, bool hasEndRecord, const StepEndData& endData) {
  stepDatas = records;
  isCooking = false;
  finsh = false;
  bar.Reset();
  if (slider_Progess) slider_Progess->SetValueWithoutNotify(0);
  SetOpenDoor(true);
  if (img_Glow) img_Glow->SetActive(false);
  hasEnd = hasEndRecord;
  stepEndData = endData;
  EnterAfter(kEnterDelay, [this] { OnEnter(); });
}

// The start, kEnterDelay after the data (the base shows the banner with it).
void BackViewComponent::OnEnter() { StepMove(); }

void BackViewComponent::ChooseLayout(int num) {
  foodItemList.clear();
  trans_TrayShowNum = trans_Tray ? trans_Tray->Find(LayoutName(num)) : nullptr;
  if (!trans_TrayShowNum) return;
  // Pieces are looked up by number, so the list runs in the order Img_Food1, Img_Food2 and so on,
  // whatever the order of the children; numbers without a piece are skipped.
  for (int i = 1; i <= trans_TrayShowNum->childCount(); ++i)
    if (GameObject* o = trans_TrayShowNum->Find(fmt::format("Img_Food{}", i)))
      if (Image* image = o->GetComponent<Image>()) foodItemList.push_back(image);
  Log::LogInfo(fmt::format("烤盘上的食物数量: {}", foodItemList.size()));
}

void BackViewComponent::StepMove() {
  if (stepDatas.empty() || !dropPlateFoodItem) {
    Log::LogErr("烤箱没有可烤的食物");
    return;
  }
  foodItemNum = stepDatas.front().Num;
  ChooseLayout(foodItemNum);
  // The stage is filled once here, before the first Play; BringPlate may play the record again
  // without setting it anew.
  StepPlayStage& stage = records.stage;
  stage.plateFood = dropPlateFoodItem;
  stage.plateTarget = vec_PlateTarget;
  stage.targetTag = kTrayTag;
  stage.hidePlateFood = true;
  stage.fingerTarget = trans_Tray ? trans_Tray->position() : Vec3{};
  stage.onLanded = [this](const StepData& s, Vec3 p) { OnPushTrayFootItem(s, p); };
  BringPlate();
}

// The plate brings the food; once it has left after a drop, the toast egg brings its next piece.
void BackViewComponent::BringPlate() {
  records.Play(stepDatas.front(), Guard([this] {
    // With Num 3 the toast egg's pushNum is 1, then 2, and the plate returns; at 3 it stays away.
    // Other food never raises pushNum, so the id check is what ends it after one drop.
    if (pushNum < foodItemNum && stepDatas.front().StepFoodId == kToastEggId) BringPlate();
  }));
}

void BackViewComponent::OnPushTrayFootItem(const StepData& stepData, Vec3) {
  if (trans_TrayShowNum) trans_TrayShowNum->SetActive(true);
  const Sprite* sprite = ToolkitSprites::ChopFoodItem(stepData.AfterPic != 0 ? stepData.AfterPic : stepData.StepFoodId);
  if (stepData.StepFoodId == kToastEggId) {
    // pushNum before the increment is the index of the next piece. It also counts when the layout
    // has no such piece, so the count can still reach foodItemNum.
    if (pushNum < static_cast<int>(foodItemList.size())) {
      Image* piece = foodItemList[static_cast<size_t>(pushNum)];
      piece->SetSprite(sprite);
      piece->SetNativeSize();
      piece->gameObject()->SetActive(true);
    }
    ++pushNum;
    SoundSystem::PlaySound(kPlaceSound);
    if (pushNum < foodItemNum) return;
  } else {
    // Other food fills the whole layout in one drop: with Num 5 every listed image of ShowFive
    // appears at once.
    for (Image* piece : foodItemList) {
      piece->SetSprite(sprite);
      piece->SetNativeSize();
      piece->gameObject()->SetActive(true);
    }
    SoundSystem::PlaySound(kPlaceSound);
  }
  AllPlaced();
}

void BackViewComponent::AllPlaced() {
  After(kCloseDoorDelay, [this] { OnCloseDoor(); });
}

void BackViewComponent::OnCloseDoor() {
  SetOpenDoor(false);
  SoundSystem::PlaySound(SoundId::OvenDoor);
  OnStartTips();
}

void BackViewComponent::OnStartTips() {
  SetShowFingerTips(true);
  if (!trans_Unlock || (btn_TipsTween && btn_TipsTween->IsPlaying())) return;
  btn_TipsTween = TweenEffect::BreatheLoopTweenEffect(trans_Unlock, TweenEffect::kStepHintBreathe);
}

void BackViewComponent::CloseStartTips() {
  SetShowFingerTips(false);
  if (btn_TipsTween && btn_TipsTween->IsPlaying()) btn_TipsTween->Kill();
  btn_TipsTween.reset();
  // Stopping in the middle of a breath can leave the button at an in-between size, so its scale is
  // set back.
  if (trans_Unlock) trans_Unlock->SetLocalScale(Vec3::One());
}

void BackViewComponent::OnUnlockClick() {
  // The open door also blocks presses after the second one, so OnFinsh runs once per bake.
  if (!StepRunning() || isCooking || IsOpenDoor()) return;
  if (finsh) {
    SoundSystem::PlaySound(SoundId::OvenDoor);
    CloseStartTips();
    SetOpenDoor(true);
    OnFinsh();
    return;
  }
  SoundSystem::PlaySound(kStartSound);
  CloseStartTips();
  isCooking = true;
  if (img_Glow) img_Glow->SetActive(true);
  if (SoundComponent::Instan) SoundComponent::Instan->PlaySound_Loop(kHumLoopSound, 1);
}

void BackViewComponent::OnBackPressed() { StopLoop(); }

void BackViewComponent::Update(float dt) {
  if (!InShow() || finsh || !isCooking) return;
  const BakeBar::Reached reached = bar.Advance(dt);
  if (slider_Progess) slider_Progess->SetValueWithoutNotify(static_cast<float>(bar.value));
  // baked is true only in the step that brings the bar to 80, the eighth second, so the pictures
  // change once; done follows at 100, the tenth.
  if (reached.baked) ShowBaked();
  if (!reached.done) return;
  // Both flags change together: from here the button opens the door instead of starting a bake.
  isCooking = false;
  finsh = true;
  if (img_Glow) img_Glow->SetActive(false);
  OnStartTips();
  SoundSystem::PlaySound(kDoneSound);
  StopLoop();
}

void BackViewComponent::ShowBaked() {
  const Sprite* baked = hasEnd ? ToolkitSprites::ChopFoodItem(stepEndData.EndId) : nullptr;
  if (!baked) {
    // Without an end picture the food keeps its look and the bake goes on to its end.
    Log::LogErr("最终的图集为空............");
    return;
  }
  for (Image* piece : foodItemList) {
    piece->SetSprite(baked);
    piece->SetNativeSize();
  }
}

void BackViewComponent::OnFinsh() {
  Log::LogInfo("烤好了");
  EffectComponent* effects = EffectComponent::Instan;
  if (!effects) {
    FinishStep();
    return;
  }
  GameObject* at = trans_EffectPos ? trans_EffectPos : gameObject();
  effects->ShowEffect_ByDic(&effectDic, EffectType::Effect_Youyan, at, 2, 2);
  // Only the star carries the callback, so the step ends with it and the smoke just plays
  // alongside.
  effects->ShowEffect_ByDic(&effectDic, EffectType::Effect_Star, at, 1, 2, Guard([this] { FinishStep(); }));
}

void BackViewComponent::HideLayouts() {
  if (!trans_Tray) return;
  for (const char* name : {"ShowOne", "ShowTwo", "ShowThree", "ShowFive"}) {
    GameObject* layout = trans_Tray->Find(name);
    if (!layout) continue;
    // The pieces are switched off one by one because showing the layout again would otherwise
    // bring back those of the last bake.
    for (int i = 0; i < layout->childCount(); ++i) layout->GetChild(i)->SetActive(false);
    layout->SetActive(false);
  }
}

void BackViewComponent::OnClose() {
  StopLoop();
  StepViewBase::OnClose();
  records.CloseAll();
  // Comes before the finger is given up, because hiding the hint still uses it.
  CloseStartTips();
  if (fingerComponent) fingerComponent->OnClose();
  fingerComponent = nullptr;
  pushNum = 0;
  isCooking = false;
  finsh = false;
  SetOpenDoor(true);
  if (img_Glow) img_Glow->SetActive(false);
  HideLayouts();
  if (EffectComponent::Instan) EffectComponent::Instan->InputPool(&effectDic);
  effectDic.clear();
  trans_TrayShowNum = nullptr;
}

}  // namespace lp
