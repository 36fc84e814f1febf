/*
 * Runs a tray of relish dishes through one group of records. SetData places the tray, loads the
 * dishes and slides it in; a dish's drag locks the others, and its departure reaches the derived
 * class through OnItemLevel, which decides what follows. LeaveAndFinish slides the tray out, pools
 * it and reports the finish, while OnClose cuts the run short without that report. Delayed
 * callbacks carry the round they were made in and do nothing once round_ has moved on.
 */
#include "cooking/toolkit/RelishDishHolder.h"

#include <fmt/format.h>

#include "cooking/toolkit/DropRelishDishItem.h"
#include "cooking/toolkit/FingerComponent.h"
#include "cooking/toolkit/StepRecordPlayer.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/UIType.h"

namespace lp {

void RelishDishHolder::Awake() {
  // Children are built before their parent's components, so the dishes are there.
  for (int i = 1; i <= dishCount_; ++i) {
    GameObject* slot = gameObject()->Find(fmt::format("Relish_Pos{}", i));
    auto* dish = slot ? slot->GetComponent<DropRelishDishItem>() : nullptr;
    if (!dish) {
      Log::LogErr(fmt::format("调料碟缺少 Relish_Pos{}", i));
      // The dishes found close up the gap, so records fill them in order and none is assigned to
      // the missing slot.
      continue;
    }
    dish->Evetn_HidleFingerTips = [this] { HideFinger(); };
    dish->Event_ShowFingerTips = [this] { ShowFinger(); };
    dish->Prepare();
    dishes_.push_back(dish);
  }
  gameObject()->SetActive(false);
}

void RelishDishHolder::SetData(const std::vector<StepData>& stepdatas, Vec3 targetpos, Vec3 fingertargetPos,
                               const std::string& targettag, GameObject* tweenstaytrans, GameObject* initTransfrom,
                               GameObject* parent) {
  // Raised before anything else so that slides and dishes of the previous group can no longer act
  // on this one.
  ++round_;
  records_ = stepdatas;
  pos_FingerTarget = fingertargetPos;
  GameObject* self = gameObject();
  if (parent) self->SetParent(parent, false);
  if (initTransfrom) {
    self->SetLocalPosition(initTransfrom->localPosition());
    // A sibling index means something only under the same parent; one more than the start object's
    // draws the tray just above it.
    if (initTransfrom->parent() == self->parent()) self->SetSiblingIndex(initTransfrom->GetSiblingIndex() + 1);
  }
  self->SetLocalScale(Vec3::One());
  // Read after the parent and start position are set, as Leave slides back to this local place.
  posInit_ = self->localPosition();
  pos_Target = targetpos;
  tag_Target = targettag;
  trans_Tweenstay = tweenstaytrans;
  used_ = 0;
  LoadDishes(0);
  Enter(moveSeconds_, dragsDuringEntry_);
}

void RelishDishHolder::LoadDishes(size_t first) {
  for (size_t i = 0; i < dishes_.size(); ++i) {
    DropRelishDishItem* dish = dishes_[i];
    dish->CanDrop = false;
    // With 5 dishes, 3 records and first = 0, dishes 0 to 2 are loaded and dishes 3 and 4 are
    // hidden.
    if (first + i >= records_.size()) {
      dish->gameObject()->SetActive(false);
      continue;
    }
    // The pour end looks up Event_EffectFinsh when it fires, whereas effectStart_ is handed over
    // now and must be bound beforehand.
    dish->SetData(
        records_[first + i], trans_Tweenstay, tag_Target, [this, dish] { OnDishDragBegan(dish); },
        effectStart_, [this](const StepData& s) { Raise(Event_EffectFinsh, s); },
        [this, round = round_](const StepData&) {
          if (round == round_) OnItemLevel();
        });
    dish->gameObject()->SetActive(true);
  }
}

void RelishDishHolder::OnDishDragBegan(DropRelishDishItem* dragged) {
  // One dish at a time.
  for (DropRelishDishItem* dish : dishes_)
    if (dish != dragged && dish->gameObject()->activeSelf() && !dish->InDrop) dish->CanDrop = false;
}

// A dish in a drag keeps its own state, so neither locking nor unlocking the tray disturbs it.
void RelishDishHolder::AllowDrags(bool allow) {
  for (DropRelishDishItem* dish : dishes_)
    if (dish->gameObject()->activeSelf() && !dish->InDrop) dish->CanDrop = allow;
}

void RelishDishHolder::ShowFinger() {
  if (!gameObject()->activeInHierarchy()) return;
  // The finger is borrowed on first use and kept until BackToPool, so hiding and showing it reuses
  // the same one.
  if (!fingerComponent) fingerComponent = FingerComponent::TakeFromPool();
  if (fingerComponent)
    fingerComponent->ShowDropTips(gameObject(), gameObject()->position(), pos_FingerTarget, kFingerDelay);
}

void RelishDishHolder::HideFinger() {
  if (fingerComponent) fingerComponent->HidleTips();
}

void RelishDishHolder::Enter(float seconds, bool dragsDuringEntry) {
  gameObject()->SetActive(true);
  if (dragsDuringEntry) AllowDrags(true);
  DOLocalMove(gameObject(), pos_Target, seconds)->OnComplete([this, dragsDuringEntry, round = round_] {
    // The tray may have been closed or reloaded during the slide; a late arrival must not unlock
    // the new dishes.
    if (round != round_) return;
    ShowFinger();
    if (!dragsDuringEntry) AllowDrags(true);
  });
}

// Drags are locked before the slide starts, so no dish can be picked up from a departing tray.
void RelishDishHolder::Leave(float seconds, Action done) {
  AllowDrags(false);
  HideFinger();
  DOLocalMove(gameObject(), posInit_, seconds)->OnComplete([this, round = round_, done = std::move(done)] {
    if (round == round_) Raise(done);
  });
}

void RelishDishHolder::LeaveAndFinish() {
  Leave(moveSeconds_, [this] {
    // Copied first and raised last: the callback may take this same tray from the pool and bind a
    // new finished_ at once.
    Action finished = finished_;
    BackToPool();
    records_.clear();
    Raise(finished);
  });
}

// Shared by the normal finish and the early close. The new round silences callbacks that killing
// the tray's own tweens does not reach, such as those held by dishes.
void RelishDishHolder::BackToPool() {
  ++round_;
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  if (fingerComponent) fingerComponent->OnClose();
  fingerComponent = nullptr;
  ItemPool::InputPool(gameObject());
}

void RelishDishHolder::OnClose() {
  AllowDrags(false);
  // AllowDrags skips dishes in a drag, so these are locked here too.
  for (DropRelishDishItem* dish : dishes_) dish->CanDrop = false;
  records_.clear();
  HideFinger();
  for (DropRelishDishItem* dish : dishes_) dish->OnClsoe();
  BackToPool();
}

// The station's tray with every record of the run: the stage's pour
// reactions for each dish, `done` once the tray is back in the pool.
void RelishDishHolder::RegisterPlayer() {
  StepRecordPlayer::Register(FoodType::Relish, [](const std::vector<StepData>& records, const StepPlayStage& stage,
                                                  StepRecordPlayer::Done done) -> StepRecordPlayer::Closer {
    const std::string& path =
        stage.relishTray == RelishTray::Three ? UIItemType::Three_RelishDish : UIItemType::Five_RelishDish;
    auto* tray = TakePooled<RelishDishHolder>(path);
    if (!tray) {
      // With no tray to play, the step is reported done at once and there is nothing to close.
      done();
      return nullptr;
    }
    // The callbacks are bound before SetData because it loads the dishes and starts the entry.
    tray->effectStart_ = stage.onPourStart;
    tray->Event_EffectFinsh = stage.onPourEnd;
    tray->finished_ = done;
    tray->SetData(records, stage.relishTarget, stage.fingerTarget, stage.targetTag, stage.relishStay,
                  stage.relishStart, stage.parent);
    return StepRecordPlayer::OfferPooled(stage, tray);
  });
}

}  // namespace lp
