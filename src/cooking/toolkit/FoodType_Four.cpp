/*
 * Offers one portion of food from a tray: SetData places the tray, wires the food source's events
 * to its own and slides it in, and a good drop leads through OnGoodDrop to the slide out and
 * OnClose. round_ ties the closing callback to the use it was made for, since the tray is pooled
 * and may be in use again when it fires. RegisterPlayer makes this the playback of FoodType::Four.
 */
#include "cooking/toolkit/FoodType_Four.h"

#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "cooking/toolkit/StepRecordPlayer.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/UIType.h"

namespace lp {

void FoodType_Four::Awake() {
  GameObject* food = gameObject()->Find("Img_Food");
  dropFoodNeedCreateItem = food ? food->GetComponent<DropFoodNeedCreateItem>() : nullptr;
  if (food && !dropFoodNeedCreateItem) dropFoodNeedCreateItem = food->AddComponent<DropFoodNeedCreateItem>();
  if (!dropFoodNeedCreateItem) Log::LogErr("托盘缺少 Img_Food");
}

void FoodType_Four::SetData(const StepData& stepData, GameObject* parent, const std::string& targetTag,
                            Vec3 initPos, Vec3 targetPos, Vec3 fingerTargetPos) {
  ++round_;
  pos_Init = initPos;
  pos_End = targetPos;
  pos_FingerTarget = fingerTargetPos;
  GameObject* self = gameObject();
  PlaceItem(self, parent, initPos);
  if (!dropFoodNeedCreateItem) return;
  DropFoodNeedCreateItem* source = dropFoodNeedCreateItem;
  // These wrappers read the tray's own events when they fire, so a handler bound after SetData
  // still counts.
  source->Event_OnDropStart = [this](const StepData& s) { Raise(Event_DropStart, s); };
  source->Event_OnDropEnd = [this] { Raise(Event_DropEnd); };
  source->Event_OnCollision = [this](const StepData& s, Vec3 at) { OnGoodDrop(s, at); };
  source->SetData(stepData, targetTag, true);
  self->SetActive(true);
  source->OnMoveTween(true, targetPos, fingerTargetPos, nullptr);
}

void FoodType_Four::OnGoodDrop(const StepData& step, Vec3 at) {
  DropFoodNeedCreateItem* source = dropFoodNeedCreateItem;
  source->Candrop = false;  // one portion only
  source->ShowFingerTips(false);
  Raise(Event_OnCollision, step, at);
  // If the tray is closed or set up again during the slide, round_ has moved on, say from 3 to 4,
  // and this late completion must not close the new use.
  source->OnMoveTween(false, pos_Init, pos_FingerTarget, [this, round = round_] {
    if (round == round_) OnClose();
  });
}

void FoodType_Four::OnClose() {
  ++round_;
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  if (dropFoodNeedCreateItem) dropFoodNeedCreateItem->OnClose();
  ItemPool::InputPool(gameObject());
}

// One portion pulled onto the target: onLanded, then `done`.
void FoodType_Four::RegisterPlayer() {
  StepRecordPlayer::Register(FoodType::Four, [](const std::vector<StepData>& records, const StepPlayStage& stage,
                                                StepRecordPlayer::Done done) -> StepRecordPlayer::Closer {
    auto* tray = TakePooled<FoodType_Four>(UIItemType::FoodType_Four);
    if (!tray) {
      done();
      return nullptr;
    }
    // A pooled tray still carries the handlers of its last use, as OnClose does not clear them.
    tray->Event_DropStart = nullptr;
    tray->Event_DropEnd = nullptr;
    tray->Event_OnCollision = [landed = stage.onLanded, done](const StepData& s, Vec3 at) {
      if (landed) landed(s, at);
      // The step counts as done at the landing, before the tray has slid out.
      done();
    };
    tray->SetData(records.front(), stage.parent, stage.targetTag, stage.start, stage.target, stage.fingerTarget);
    return StepRecordPlayer::OfferPooled(stage, tray);
  });
}

}  // namespace lp
