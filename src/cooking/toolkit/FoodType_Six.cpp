/*
 * Plays one brushing step with a pot and the brush it carries. SetData hands the callbacks and the
 * brushing time to the brush, activates the pot and lets the brush slide its parent in. When the
 * brush reports that it is finished, the pot passes this on first, then slides back to its start
 * and closes itself. OnClose stops the pot's tweens, closes the brush and returns the pot to the
 * pool.
 */
#include "cooking/toolkit/FoodType_Six.h"

#include "cooking/toolkit/DropBabecueBrush.h"
#include "cooking/toolkit/StepRecordPlayer.h"
#include "cooking/toolkit/ToolkitEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/UIType.h"

namespace lp {

void FoodType_Six::Awake() {
  GameObject* brush = gameObject()->Find("Brush");
  dropBabecueBrush = brush ? brush->GetComponent<DropBabecueBrush>() : nullptr;
  if (brush && !dropBabecueBrush) dropBabecueBrush = brush->AddComponent<DropBabecueBrush>();
  if (!dropBabecueBrush) Log::LogErr("刷子酱料缺少 Brush");
}

void FoodType_Six::SetData(const StepData& stepData, GameObject* parent, const std::string& tartaget, Vec3 initpos,
                           Vec3 targetpos, Vec3 fingettargetpos, float timer) {
  ++round_;
  pos_Init = initpos;
  pos_Tagrget = targetpos;
  GameObject* self = gameObject();
  PlaceItem(self, parent, initpos);
  if (!dropBabecueBrush) return;
  DropBabecueBrush* brush = dropBabecueBrush;
  // Copied by value, so a handler changed later takes effect at the next SetData;
  // Event_FinshComplete alone is read when it fires.
  brush->Event_DropStart = Event_DropStart;
  brush->Event_DropEnd = Event_DropEnd;
  brush->Event_OnBrush = Event_OnBrush;
  brush->Event_FinshComplete = [this, brush](const StepData& s) {
    Raise(Event_FinshComplete, s);
    // The round is captured when the brushing ends, not in SetData; closing or reusing the pot
    // during the slide out changes round_ and voids this closing call.
    brush->OnParentMoveTween(false, pos_Init, {}, [this, round = round_] {
      if (round == round_) OnClose();
    });
  };
  brush->SetData(stepData, tartaget, timer);
  self->SetActive(true);
  brush->OnParentMoveTween(true, targetpos, fingettargetpos, nullptr);
}

void FoodType_Six::OnClose() {
  ++round_;
  if (auto* tweens = TweenManager::Current()) tweens->Kill(gameObject());
  if (dropBabecueBrush) dropBabecueBrush->OnClose();
  ItemPool::InputPool(gameObject());
}

// The brush works over the target for the stage's brushing time: onBrush for
// each object it passes, `done` when the brushing is through.
void FoodType_Six::RegisterPlayer() {
  StepRecordPlayer::Register(FoodType::Six, [](const std::vector<StepData>& records, const StepPlayStage& stage,
                                               StepRecordPlayer::Done done) -> StepRecordPlayer::Closer {
    auto* pot = TakePooled<FoodType_Six>(UIItemType::FoodType_Six);
    if (!pot) {
      done();
      return nullptr;
    }
    pot->Event_DropStart = nullptr;
    pot->Event_DropEnd = nullptr;
    pot->Event_OnBrush = stage.onBrush;
    // This runs before the slide out begins, so the next step may start while the pot is still
    // leaving.
    pot->Event_FinshComplete = [done](const StepData&) { done(); };
    pot->SetData(records.front(), stage.parent, stage.targetTag, stage.start, stage.target, stage.fingerTarget,
                 stage.brushSeconds);
    return StepRecordPlayer::OfferPooled(stage, pot);
  });
}

}  // namespace lp
