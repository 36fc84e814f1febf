/*
 * Runs the grating records one after another as a chain of tween callbacks and child events.
 * StepMove brings in the grater and then the food; each shred the food reports goes to the pile,
 * and a full pile sends both away and is offered for dragging. Dropping it serves the plate, whose
 * callback enters StepMove again. index_CurStep moves on once the food has arrived, so from then
 * on CurentData, not the index, tells which item is in work.
 */
#include "cooking/prep/GratringComponent.h"

#include "cooking/prep/ChopVegetablesComponent.h"
#include "cooking/prep/GraterDropFood.h"
#include "cooking/prep/GraterFoodChildComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"

namespace lp {
namespace {

// Awake puts the first two tags on the grater and the pile, and StepMove hands the same names to
// the food, whose trigger callbacks compare against them.
constexpr const char* kGraterTag = "ChopGrater";
constexpr const char* kPileTag = "ChopGraterFoodChild";
constexpr const char* kPlateTag = "Plate";

Vec3 LocalOf(GameObject* o) { return o ? o->localPosition() : Vec3{}; }

}  // namespace

void GratringComponent::Awake() {
  GameObject* self = gameObject();
  trans_Tips = self->FindDeep("Img_Tips");
  trans_Grater = self->FindDeep("Img_Grater");
  trans_GraterTarget = self->FindDeep("Pos_GraterTarget");
  trans_GraterDropFoodTarget = self->FindDeep("Pos_GraterDropFoodTarget");
  GameObject* pile = self->FindDeep("Img_GraterFoodChild");
  GameObject* food = self->FindDeep("Img_GraterDropFood");
  if (!trans_Grater || !pile || !food) Log::LogErr("刨丝板缺少刨子、食材或丝堆");
  // The pile's own "Img_Tips" is its drop highlight; the board's hint is a direct child.
  if (GameObject* tips = self->Find("Img_Tips")) trans_Tips = tips;
  if (pile) graterFoodChildComponent = pile->GetOrAddComponent<GraterFoodChildComponent>();
  if (food) graterDropFood = food->GetOrAddComponent<GraterDropFood>();
  // Marker positions are read as local ones and used as tween targets for the grater, the food and
  // the hint, so each marker must share the parent space of what it steers.
  pos_GraterInit = LocalOf(trans_Grater);
  pos_GraterTarget = LocalOf(trans_GraterTarget);
  pos_GraterDropFoodTarget = LocalOf(trans_GraterDropFoodTarget);
  pos_TipsInit = LocalOf(trans_Tips);
  pos_TipsTarget = LocalOf(self->FindDeep("Pos_TipsTarget"));
  if (trans_Grater) trans_Grater->SetTag(kGraterTag);
  if (pile) pile->SetTag(kPileTag);
  if (graterDropFood) {
    graterDropFood->Event_CreateSignChild = [this](const StepData& s) { OnGraterSignChild(s); };
    graterDropFood->Event_OnDropStart = [this] { OnTipsTween(); };
    graterDropFood->Event_OnCloseTips = [this] { OnCloseTipsTween(); };
  }
  if (graterFoodChildComponent) {
    graterFoodChildComponent->Event_SignStepEnd = [this](const StepData& s) { OnSignStepEnd(s); };
    graterFoodChildComponent->Event_DropEnd = [this] { OnGrarerFoodChildDropEnd(); };
  }
  if (trans_Tips) trans_Tips->SetActive(false);
}

void GratringComponent::SetData(const std::vector<StepData>& stepDatas, Vec3 fingertargetPos) {
  currentStepDatas = stepDatas;
  pos_PlatePos = fingertargetPos;
  index_CurStep = 0;
  if (graterFoodChildComponent) pos_FingerInit = graterFoodChildComponent->gameObject()->position();
  OnCloseTipsTween();
  EnterAfterDelay([this] { OnEnter(); });
}

// The board's start, DelayTimer after the data (the view shows the banner with it).
void GratringComponent::OnEnter() { StepMove(); }

void GratringComponent::StepMove() {
  if (!graterDropFood) return;
  // Past the last record, or with an empty list, the food leaves first, then the grater, and the
  // view is told last. With two records this branch runs when the index is 2.
  if (index_CurStep >= static_cast<int>(currentStepDatas.size())) {
    graterDropFood->OnLevelTween(Guard([this] {
      OnGraterLevelTween(Guard([this] {
        if (ChopVegetablesComponent* view = View()) view->OnFinsh();
      }));
    }));
    return;
  }
  CurentData = currentStepDatas[static_cast<size_t>(index_CurStep)];
  OnGraterEnterTween(Guard([this] {
    Vec3 graterWorld = trans_Grater ? trans_Grater->position() : Vec3{};
    graterDropFood->OnEnterTween(CurentData, kGraterTag, kPileTag, pos_GraterDropFoodTarget, graterWorld,
                                 Guard([this] { ++index_CurStep; }));
  }));
}

void GratringComponent::OnGraterEnterTween(Action callback) {
  if (!trans_Grater) {
    if (callback) callback();
    return;
  }
  DOLocalMove(trans_Grater, pos_GraterTarget, kGraterSeconds)->OnComplete(std::move(callback));
}

void GratringComponent::OnGraterLevelTween(Action callback) {
  if (!trans_Grater) {
    if (callback) callback();
    return;
  }
  DOLocalMove(trans_Grater, pos_GraterInit, kGraterSeconds)->OnComplete(std::move(callback));
}

void GratringComponent::OnGraterSignChild(const StepData& stepData) {
  if (!graterFoodChildComponent) return;
  SoundSystem::PlaySound(kShredSound);
  // Passing the settings again for each shred does not restart the count, since SetData leaves the
  // stored pieces alone.
  graterFoodChildComponent->SetData(true, kPlateTag, limitCount, kPieceMinX, kPieceMaxX, kPieceMinY, kPieceMaxY,
                                    kPieceMinZ, kPieceMaxZ);
  graterFoodChildComponent->OnCreateChild(stepData);
}

void GratringComponent::OnSignStepEnd(const StepData&) {
  OnCloseTipsTween();
  // Neither slide gets a callback and both start together; the step goes on through the pile, not
  // through them.
  if (graterDropFood) graterDropFood->OnLevelTween(nullptr);
  OnGraterLevelTween(nullptr);
  OfferPile(graterFoodChildComponent, pos_PlatePos);
}

void GratringComponent::OnGrarerFoodChildDropEnd() {
  // The index already points past the served record, so StepMove picks up the next one or
  // finishes.
  ServeOnPlate(CurentData, [this] { StepMove(); });
}

void GratringComponent::OnTipsTween() {
  if (!trans_Tips) return;
  OnCloseTipsTween();
  trans_Tips->SetLocalPosition(pos_TipsInit);
  trans_Tips->SetActive(true);
  GameObject* tips = trans_Tips;
  Vec3 start = pos_TipsInit;
  // The hint glides for one second, jumps back to its start and repeats without end, so
  // OnCloseTipsTween has to kill it.
  tips_Tween = Sequence::Create()
                   ->Append(DOLocalMove(tips, pos_TipsTarget, kTipsSeconds))
                   ->AppendCallback([tips, start] { tips->SetLocalPosition(start); })
                   ->SetLoops(-1)
                   ->SetTarget(tips);
}

// May be called with no hint running. It leaves the hint where it stopped; OnTipsTween and OnClose
// put it back at its start.
void GratringComponent::OnCloseTipsTween() {
  if (tips_Tween && tips_Tween->IsPlaying()) tips_Tween->Kill();
  tips_Tween.reset();
  if (trans_Tips) trans_Tips->SetActive(false);
}

void GratringComponent::OnClose() {
  OnCloseTipsTween();
  if (trans_Tips) trans_Tips->SetLocalPosition(pos_TipsInit);
  if (trans_Grater) {
    // Killing the slide first keeps it from moving the grater off the position set next.
    if (auto* tweens = TweenManager::Current()) tweens->Kill(trans_Grater);
    trans_Grater->SetLocalPosition(pos_GraterInit);
  }
  if (graterFoodChildComponent) graterFoodChildComponent->OnClose();
  if (graterDropFood) graterDropFood->OnClose();
}

}  // namespace lp
