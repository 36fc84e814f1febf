/*
 * Leads the freezer step through two inputs: swiping the tray in, then turning the crank. The
 * visible tray hint marks the first phase and canDropHandle opens the second, so Update can ask
 * both on each frame. The crank reports back through four events bound in InitViewInfo, and
 * OnFrozen plays the closing moves in reverse and ends the step. Positions read from the scene at
 * the start serve as the open layout, which OnClose restores.
 */
#include "cooking/pot/FrozenViewComponent.h"

#include "cooking/pot/FreezerHandle.h"
#include "cooking/toolkit/GesturesTool.h"
#include "cooking/toolkit/ToolkitSprites.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "shell/GameConst.h"
#include "shell/Log.h"
#include "shell/SoundComponent.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/UIType.h"

namespace lp {
namespace {

Vec3 LocalOf(GameObject* o) { return o ? o->localPosition() : Vec3{}; }
Image* ImageOf(GameObject* o) { return o ? o->GetComponent<Image>() : nullptr; }

// Takes the pointer by reference so that the member itself is cleared; calling it on an empty
// pointer does nothing.
void KillTween(TweenPtr& t) {
  if (t && t->IsPlaying()) t->Kill();
  t = nullptr;
}

}  // namespace

const std::string& FrozenViewComponent::StepViewKey() const { return UIType::FrozenView; }

void FrozenViewComponent::OnStepViewData(const StepViewArgs& args) {
  // The pointer leads into args, so SetData copies the record and does not keep the address.
  SetData(args.steps, args.hasEnd ? &args.end : nullptr);
}

void FrozenViewComponent::InitViewInfo() {
  StepViewBase::InitViewInfo();
  GameObject* fridge = gameObject()->FindDeep("Refrigerator");
  if (!fridge) {
    Log::LogErr("冷冻界面缺少 Refrigerator");
    // Leaves all the fridge's objects null; the setters, OnEnter and TrayPhase test for that.
    return;
  }
  trans_Handle = fridge->Find("Handle");
  handle = trans_Handle ? trans_Handle->GetComponent<FreezerHandle>() : nullptr;
  trans_EffectIce = fridge->Find("IceEffectPos");
  trans_Tray = fridge->Find("Tray");
  trans_EffectTray = fridge->Find("Tray/EffectPos");
  trans_Door = fridge->Find("Door");
  trans_Progess = fridge->Find("Door/ProgessHandle");
  trans_TipsTary = fridge->Find("Tips");
  trans_TipsHandle = fridge->Find("RotateTips");
  vec_DoorClosePos = LocalOf(fridge->Find("DoorClosePos"));
  vec_TrayClosePos = LocalOf(fridge->Find("TrayClosePos"));
  vec_TipsTargetPos = LocalOf(fridge->Find("TipsTargetPos"));
  // The open positions come from where the door and tray stand now, while the closed ones come
  // from marker objects. The scene must therefore be laid out open, and this must run before
  // anything moves.
  vec_DoorOpenPos = LocalOf(trans_Door);
  vec_TrayOpenPos = LocalOf(trans_Tray);
  vec_TipsInitPos = LocalOf(trans_TipsTary);
  potObject = fridge->Find("Tray/Pot");
  img_PotFoodItem = ImageOf(fridge->Find("Tray/Pot/FoodImg"));
  img_Ice_FoodItem = ImageOf(fridge->Find("Tray/Ice_FoodItem"));
  if (!handle || !trans_Tray || !trans_Door || !trans_Progess || !img_PotFoodItem || !img_Ice_FoodItem)
    Log::LogErr("冷冻界面缺少场景物体");
  if (!handle) return;
  handle->trans_Progess = trans_Progess;
  handle->Event_Press = [this] { OnPress(); };
  handle->Event_TurnClockwise = [this] { OnTurnClockwise(); };
  handle->Event_Release = [this] { OnRelease(); };
  handle->Event_Frozen = [this] { OnFrozen(); };
}

bool FrozenViewComponent::tipsTrayShow() const { return trans_TipsTary && trans_TipsTary->activeSelf(); }
void FrozenViewComponent::SetTipsTrayShow(bool on) {
  if (trans_TipsTary) trans_TipsTary->SetActive(on);
}
bool FrozenViewComponent::TipsHandleShow() const { return trans_TipsHandle && trans_TipsHandle->activeSelf(); }
void FrozenViewComponent::SetTipsHandleShow(bool on) {
  if (trans_TipsHandle) trans_TipsHandle->SetActive(on);
}

bool FrozenViewComponent::showIce() const { return img_Ice_FoodItem && img_Ice_FoodItem->gameObject()->activeSelf(); }

// Shows either the ice mould or the pot, and gives the sprite only to the one shown. sp_FoodItem
// must be set beforehand, as SetData does.
void FrozenViewComponent::SetShowIce(bool on) {
  if (img_Ice_FoodItem) img_Ice_FoodItem->gameObject()->SetActive(on);
  if (potObject) potObject->SetActive(!on);
  Image* shown = on ? img_Ice_FoodItem : img_PotFoodItem;
  if (!shown) return;
  shown->SetSprite(sp_FoodItem);
  shown->SetNativeSize();
}

// Resets the flags of the last run, finsh among them, which OnClose leaves as it is. hasEndData
// tells whether stepEndData belongs to this run, since without a new record the old contents stay
// in it.
void FrozenViewComponent::SetData(const std::vector<StepData>& stepDatas, const StepEndData* endData) {
  finsh = false;
  isIceShowEffect = true;
  canDropHandle = false;
  trayMoving = false;
  hasEndData = endData != nullptr;
  if (endData) stepEndData = *endData;
  if (handle) handle->Reset();
  if (stepDatas.empty()) {
    Log::LogErr("冷冻界面没有步骤数据");
  } else {
    const StepData& first = stepDatas.front();
    // AfterPic wins when it is set, and 0 means none: with AfterPic 0 and StepFoodId 7 the picture
    // of 7 is taken. The mould test below looks at both ids, so either one can choose the ice.
    sp_FoodItem = ToolkitSprites::ChopFoodItem(first.AfterPic != 0 ? first.AfterPic : first.StepFoodId);
    SetShowIce(first.StepFoodId == GameConst::IceId || first.AfterPic == GameConst::IceId);
  }
  EnterAfter(kEnterDelay, [this] { OnEnter(); });
}

void FrozenViewComponent::OnEnter() {
  if (!trans_TipsTary) return;
  SetTipsTrayShow(true);
  // Put back to the start first, so that the loop runs the whole way from there to the target.
  trans_TipsTary->SetLocalPosition(vec_TipsInitPos);
  KillTween(tween_Tips);
  tween_Tips = DOLocalMove(trans_TipsTary, vec_TipsTargetPos, kTipsSeconds)->SetLoops(-1)->SetTarget(trans_TipsTary);
}

void FrozenViewComponent::Update(float) {
  // finsh shuts out input while the door opens and the tray comes out.
  if (!gameObject()->activeInHierarchy() || finsh || !StepRunning()) return;
  EventSystem* events = EventSystem::Current();
  if (!events) return;
  TrayPhase();
  if (canDropHandle && handle) handle->Feel(events->pointerDown(), Renderer::DesignToWorld(events->pointerPosition()));
}

// Waits for an upward swipe that is made over the tray. Update has already checked the event
// system, so it is used here without a test.
void FrozenViewComponent::TrayPhase() {
  EventSystem* events = EventSystem::Current();
  if (trayMoving || !tipsTrayShow() || !events->pointerDown() || !trans_Tray) return;
  if (!trans_Tray->ContainsWorldPoint(Renderer::DesignToWorld(events->pointerPosition()))) return;
  if (!GesturesTool::Instan || GesturesTool::Instan->ButtomToTop() != 1) return;
  PushTrayIn();
}

void FrozenViewComponent::PushTrayIn() {
  // Stays set after the tray has arrived; only SetData and OnClose clear it, so one run pushes the
  // tray in once.
  trayMoving = true;
  KillTween(tween_Tips);
  SetTipsTrayShow(false);
  DOScale(trans_Tray, size_TrayCloseSize, kMoveSeconds)->SetTarget(trans_Tray);
  // The door waits for the tray and the crank waits for the door. At 0.65 seconds a move, the
  // crank starts to answer about 1.3 seconds after the swipe.
  DOLocalMove(trans_Tray, vec_TrayClosePos, kMoveSeconds)->SetTarget(trans_Tray)->OnComplete(Guard([this] {
    SoundSystem::PlaySound(SoundId::OvenDoor);
    DOLocalMove(trans_Door, vec_DoorClosePos, kMoveSeconds)->SetTarget(trans_Door)->OnComplete(Guard([this] {
      StartTurnHint();
      canDropHandle = true;
    }));
  }));
}

void FrozenViewComponent::StartTurnHint() {
  if (!trans_TipsHandle) return;
  SetTipsHandleShow(true);
  // Starts from zero so that the turn to -360 about z is one full clockwise circle.
  trans_TipsHandle->SetLocalEulerAngles({0, 0, 0});
  KillTween(tween_RotateTips);
  tween_RotateTips =
      DOLocalRotate(trans_TipsHandle, {0, 0, -360}, kTipsSeconds)->SetLoops(-1)->SetTarget(trans_TipsHandle);
}

// Shows the steam once per press; OnRelease sets the flag again. The effect is kept in effectDic,
// which is how HideSteam finds it.
void FrozenViewComponent::OnPress() {
  if (!isIceShowEffect) return;
  isIceShowEffect = false;
  if (auto* effects = EffectComponent::Instan)
    effects->ShowEffect_ByDic(&effectDic, EffectType::Effect_Zhengqi, trans_EffectIce ? trans_EffectIce : gameObject(),
                              1, 2);
}

// The first clockwise turn removes the hint. soundIsPlayer keeps later turn events from starting
// the loop again while it plays.
void FrozenViewComponent::OnTurnClockwise() {
  if (TipsHandleShow()) {
    KillTween(tween_RotateTips);
    SetTipsHandleShow(false);
  }
  if (soundIsPlayer) return;
  soundIsPlayer = true;
  if (auto* sound = SoundComponent::Instan) sound->PlaySound_Loop(kCrankLoopSound, 1);
}

void FrozenViewComponent::OnRelease() {
  isIceShowEffect = true;
  HideSteam();
  StopCrankSound();
}

void FrozenViewComponent::StopCrankSound() {
  // Cleared along with the sound, so that the next turn after a release starts the loop afresh.
  soundIsPlayer = false;
  if (auto* sound = SoundComponent::Instan) sound->StopPlaySound_Loop();
}

void FrozenViewComponent::HideSteam() {
  if (auto* effects = EffectComponent::Instan) effects->HidleEffect(&effectDic, EffectType::Effect_Zhengqi);
}

// The end picture is set while the door is still shut, so the food comes out already changed.
void FrozenViewComponent::OnFrozen() {
  if (hasEndData) {
    Image* shown = showIce() ? img_Ice_FoodItem : img_PotFoodItem;
    if (shown) {
      shown->SetSprite(ToolkitSprites::ChopFoodItem(stepEndData.EndId));
      shown->SetNativeSize();
    }
  }
  canDropHandle = false;
  // Set before the moves start, so Update passes no more pointer input to the crank.
  finsh = true;
  StopCrankSound();
  SoundSystem::PlaySound(kFrozenSound);
  HideSteam();
  SoundSystem::PlaySound(SoundId::OvenDoor);
  DOLocalMove(trans_Door, vec_DoorOpenPos, kMoveSeconds)->SetTarget(trans_Door)->OnComplete(Guard([this] {
    DOScale(trans_Tray, 1.0f, kMoveSeconds)->SetTarget(trans_Tray);
    DOLocalMove(trans_Tray, vec_TrayOpenPos, kMoveSeconds)->SetTarget(trans_Tray)->OnComplete(Guard([this] {
      Log::LogErr("冷冻结束.........");
      auto* effects = EffectComponent::Instan;
      // The star's callback normally ends the step; with no effect component there is nothing to
      // wait for, so it ends at once.
      if (!effects) {
        FinishStep();
        return;
      }
      effects->ShowEffect(EffectType::Effect_Star, trans_EffectTray ? trans_EffectTray : trans_Tray, 2,
                          Guard([this] { FinishStep(); }));
    }));
  }));
}

// Puts the door, tray, hints and crank back to the open layout for the next opening.
void FrozenViewComponent::OnClose() {
  StepViewBase::OnClose();
  if (EffectComponent::Instan) EffectComponent::Instan->InputPool(&effectDic);
  // The effects have gone back to the pool, so the view must not keep its entries for them.
  effectDic.clear();
  // The hint loops are stopped before their objects are moved back, or they would overwrite the
  // reset positions.
  KillTween(tween_Tips);
  KillTween(tween_RotateTips);
  if (trans_Door) trans_Door->SetLocalPosition(vec_DoorOpenPos);
  if (trans_Tray) {
    trans_Tray->SetLocalPosition(vec_TrayOpenPos);
    trans_Tray->SetLocalScale({1, 1, 1});
  }
  if (trans_TipsTary) trans_TipsTary->SetLocalPosition(vec_TipsInitPos);
  if (handle) handle->Reset();
  if (trans_TipsHandle) trans_TipsHandle->SetLocalEulerAngles({0, 0, 0});
  SetTipsTrayShow(false);
  SetTipsHandleShow(false);
  StopCrankSound();
  canDropHandle = false;
  trayMoving = false;
}

}  // namespace lp
