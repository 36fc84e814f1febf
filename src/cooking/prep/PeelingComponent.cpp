/*
 * Runs the peeling records one after another: the food slides in, each collision it reports adds a
 * piece to the pile, and the full pile goes to the plate before the next record starts. Two counts
 * run side by side against peelCount: the pile's own decides when it is full, while currentCount
 * decides whether the food comes back or shows its hint.
 */
#include "cooking/prep/PeelingComponent.h"

#include "cooking/prep/ChopVegetablesComponent.h"
#include "cooking/prep/GraterFoodChildComponent.h"
#include "cooking/toolkit/DropFoodNeedCreateItem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"

namespace lp {
namespace {

constexpr const char* kPeelTag = "ChopPeel";
constexpr const char* kPlateTag = "Plate";

}  // namespace

void PeelingComponent::Awake() {
  GameObject* self = gameObject();
  trans_PeelFood = self->FindDeep("Img_Peel");
  GameObject* pile = self->FindDeep("Img_PeelFoodChild");
  GameObject* food = trans_PeelFood ? trans_PeelFood->Find("FoodItem") : nullptr;
  if (!pile || !food) Log::LogErr("削皮板缺少食材或皮堆");
  if (trans_PeelFood) pos_PeelFoodInit = trans_PeelFood->localPosition();
  if (GameObject* target = self->FindDeep("Pos_ImgPeelTarget")) pos_PeelFoodTarget = target->localPosition();
  // The food looks for this tag, handed to it in StepMove; the pile's own drag looks for the
  // plate.
  if (pile) pile->SetTag(kPeelTag);
  if (pile) graterFoodChildComponent = pile->GetOrAddComponent<GraterFoodChildComponent>();
  if (food) dropFoodNeedCreateItem = food->GetOrAddComponent<DropFoodNeedCreateItem>();
  if (dropFoodNeedCreateItem) {
    dropFoodNeedCreateItem->Event_OnDropStart = [this](const StepData&) {
      SoundSystem::PlaySound(kPickSound);
      if (graterFoodChildComponent) graterFoodChildComponent->SetShowTips(true);
    };
    dropFoodNeedCreateItem->Event_OnDropEnd = [this] {
      if (graterFoodChildComponent) graterFoodChildComponent->SetShowTips(false);
    };
    dropFoodNeedCreateItem->Event_OnCollision = [this](const StepData& s, Vec3 p) { OnPeelFoodCollision(s, p); };
  }
  if (graterFoodChildComponent) {
    graterFoodChildComponent->Event_SignStepEnd = [this](const StepData& s) { OnPeelSignStepFinsh(s); };
    graterFoodChildComponent->Event_DropEnd = [this] { OnFoodChildPushPlate(); };
  }
}

Vec3 PeelingComponent::PileWorld() const {
  return graterFoodChildComponent ? graterFoodChildComponent->gameObject()->position() : Vec3{};
}

void PeelingComponent::SetData(const std::vector<StepData>& stepDatas, Vec3 fingertargetPos) {
  currentStepDatas = stepDatas;
  pos_Plate = fingertargetPos;
  index_CurStep = 0;
  currentCount = 0;
  EnterAfterDelay([this] { OnEnter(); });
}

// The board's start, DelayTimer after the data (the view shows the banner with it).
void PeelingComponent::OnEnter() { StepMove(); }

void PeelingComponent::SlideFood(bool isEnter, Vec3 target, Action complete) {
  if (dropFoodNeedCreateItem) dropFoodNeedCreateItem->OnMoveTween(isEnter, target, PileWorld(), Guard(std::move(complete)));
}

void PeelingComponent::StepMove() {
  if (index_CurStep >= static_cast<int>(currentStepDatas.size())) {
    if (ChopVegetablesComponent* view = View()) view->OnFinsh();
    return;
  }
  CurrentStepData = currentStepDatas[static_cast<size_t>(index_CurStep)];
  peelCount = kPeelPieces;
  currentCount = 0;
  if (!dropFoodNeedCreateItem) return;
  dropFoodNeedCreateItem->SetData(CurrentStepData, kPeelTag, false);
  // The index moves on only when the food has arrived, while CurrentStepData stays the record in
  // work until StepMove runs again.
  SlideFood(true, pos_PeelFoodTarget, [this] { ++index_CurStep; });
}

void PeelingComponent::OnPeelFoodCollision(const StepData& stepData, Vec3) {
  if (!graterFoodChildComponent || !dropFoodNeedCreateItem) return;
  graterFoodChildComponent->SetShowTips(false);
  // The zero rotation range leaves each piece unturned, and false makes the picture come from the
  // record instead of the pile's prefab sprite.
  graterFoodChildComponent->SetData(false, kPlateTag, peelCount, kPieceMinX, kPieceMaxX, kPieceMinY, kPieceMaxY, 0, 0);
  // For the last piece this call raises Event_SignStepEnd, so OnPeelSignStepFinsh has already
  // closed the food and offered the pile when the lines below run.
  graterFoodChildComponent->OnCreateChild(stepData);
  if (stepData.StepFoodId == kShrimpId) {
    // The shrimp is turned over off the board between its pieces of shell.
    SlideFood(false, pos_PeelFoodInit, [this] {
      // Counted only once the food is off the board. If peelCount were 3, the first two trips
      // would bring it back and the third would leave it off.
      ++currentCount;
      if (currentCount < peelCount) SlideFood(true, pos_PeelFoodTarget, nullptr);
    });
    return;
  }
  ++currentCount;
  // The hint is shown while pieces are still due and hidden after the last one.
  dropFoodNeedCreateItem->ShowFingerTips(currentCount < peelCount);
}

void PeelingComponent::OnPeelSignStepFinsh(const StepData&) {
  if (dropFoodNeedCreateItem) dropFoodNeedCreateItem->OnClose();
  OfferPile(graterFoodChildComponent, pos_Plate);
}

// The food is sent off while the plate is served; StepMove runs from the serving callback, not
// from the slide.
void PeelingComponent::OnFoodChildPushPlate() {
  SlideFood(false, pos_PeelFoodInit, nullptr);
  ServeOnPlate(CurrentStepData, [this] {
    Log::LogInfo("切菜下一步骤");
    StepMove();
  });
}

void PeelingComponent::OnClose() {
  index_CurStep = 0;
  if (trans_PeelFood) {
    // Stopped first, so that no running slide moves the food away from the position set next.
    if (auto* tweens = TweenManager::Current()) tweens->Kill(trans_PeelFood);
    trans_PeelFood->SetLocalPosition(pos_PeelFoodInit);
  }
  if (graterFoodChildComponent) graterFoodChildComponent->OnClose();
  if (dropFoodNeedCreateItem) dropFoodNeedCreateItem->OnClose();
}

}  // namespace lp
