/*
 * Picks the prep board for a step kind and links it with the shared plate. InitViewInfo gathers
 * the boards and must run before SetData, which shows one board and hands it the records and the
 * plate's target point. OnPlateEnter and OnPlateLevel pass plate moves on to ChopPlate, and
 * OnFinsh ends the step through FinishStep. CurrentViewType, set by SetData, later tells OnClose
 * which board to shut down.
 */
#include "cooking/prep/ChopVegetablesComponent.h"

#include "cooking/prep/ChopPlate.h"
#include "cooking/prep/ChoppingComponent.h"
#include "cooking/prep/GratringComponent.h"
#include "cooking/prep/PeelingComponent.h"
#include "data/CookFoodStepType.h"
#include "engine/scene/GameObject.h"
#include "shell/GameError.h"
#include "shell/Log.h"
#include "shell/UIType.h"

namespace lp {

namespace {
// Plain ints, because SetData compares them with an int kind and OnClose uses them as case labels.
constexpr int kChop = static_cast<int>(CookFoodStepType::Chop);
constexpr int kGrater = static_cast<int>(CookFoodStepType::Grater);
constexpr int kPeel = static_cast<int>(CookFoodStepType::Peel);

// The board already on `o`, or a new board of kind T.
template <typename T>
PrepBoard* BoardOn(GameObject* o) {
  // The lookup goes by the base class, so a board of another kind already on the object is kept
  // and T is not added.
  if (PrepBoard* board = o->GetComponent<PrepBoard>()) return board;
  return o->AddComponent<T>();
}
}  // namespace

const std::string& ChopVegetablesComponent::StepViewKey() const { return UIType::ChopVegetablesView; }

void ChopVegetablesComponent::InitViewInfo() {
  StepViewBase::InitViewInfo();
  btn_Back = backButton();
  trans_Blue_Bg = Child("Blue_Bg");
  trans_PlateTargetPos = Child("Blue_Bg/Btn_PlateTargetPos");
  if (trans_PlateTargetPos) vec_PlateTargetPos = trans_PlateTargetPos->localPosition();
  chopPlate = ChildComponent<ChopPlate>("Blue_Bg/Btn_Plate");
  chop_ = Child("Blue_Bg/Chop");
  grater_ = Child("Blue_Bg/Grater");
  peel_ = Child("Blue_Bg/Peel");
  // The chopping board is only looked up here, not added when absent, unlike the other two.
  if (chop_) choppingComponent = chop_->GetComponent<ChoppingComponent>();
  if (grater_) gratringComponent = BoardOn<GratringComponent>(grater_);
  if (peel_) peelingComponent = BoardOn<PeelingComponent>(peel_);
}

// Passing null matches no board and so hides all three.
void ChopVegetablesComponent::ShowOnly(GameObject* board) {
  for (GameObject* b : {chop_, grater_, peel_})
    if (b) b->SetActive(b == board);
}

void ChopVegetablesComponent::SetData(int stepTypeId, const FoodData& foodData,
                                      const std::vector<StepData>* stepDatas) {
  if (!stepDatas) throw GameError("切菜界面传入的菜品数据为空.........");
  CurrentViewType = stepTypeId;
  // World position for the boards; the plate's own slide uses the local vec_PlateTargetPos
  // instead.
  const Vec3 plateTarget = trans_PlateTargetPos ? trans_PlateTargetPos->position() : Vec3{};
  if (stepTypeId == kPeel) {
    ShowOnly(peel_);
    StartOtherBoard(peelingComponent, peel_, *stepDatas, plateTarget);
  } else if (stepTypeId == kGrater) {
    ShowOnly(grater_);
    StartOtherBoard(gratringComponent, grater_, *stepDatas, plateTarget);
  } else if (stepTypeId == kChop) {
    ShowOnly(chop_);
    if (choppingComponent) choppingComponent->SetData(*stepDatas, foodData, plateTarget);
  } else {
    ShowOnly(nullptr);
    Log::LogErr(fmt::format("切菜界面不支持的步骤类型: {}", stepTypeId));
  }
}

void ChopVegetablesComponent::StartOtherBoard(PrepBoard*& board, GameObject* boardObject,
                                              const std::vector<StepData>& steps, Vec3 plateTarget) {
  // board is a reference to the member, so one found this late is kept for OnClose as well.
  if (!board && boardObject) board = boardObject->GetComponent<PrepBoard>();
  if (board) {
    board->SetData(steps, plateTarget);
    return;
  }
  // No such board in this build: the dish goes on rather than stalling here.
  Log::LogErr(fmt::format("切菜界面缺少步骤 {} 的操作台, 直接完成", CurrentViewType));
  After(DelayTimer, [this] { OnFinsh(); });
}

void ChopVegetablesComponent::OnPlateEnter(Action complete) {
  // Without a plate the callback runs at once, so a board waiting for it can still go on.
  if (chopPlate) chopPlate->OnEnterTween(vec_PlateTargetPos, std::move(complete));
  else if (complete) complete();
}

void ChopVegetablesComponent::OnPlateLevel(const StepData& stepData, Action complete) {
  if (chopPlate) chopPlate->OnSetPlateFoodItemData(stepData, std::move(complete));
  else if (complete) complete();
}

void ChopVegetablesComponent::OnFinsh() {
  Log::LogInfo("切菜完成........");
  FinishStep();
}

void ChopVegetablesComponent::OnClose() {
  StepViewBase::OnClose();
  if (chopPlate) chopPlate->OnClose();
  switch (CurrentViewType) {
    case kPeel:
      if (peelingComponent) peelingComponent->OnClose();
      break;
    case kGrater:
      if (gratringComponent) gratringComponent->OnClose();
      break;
    case kChop:
      if (choppingComponent) choppingComponent->OnClose();
      break;
    default:
      // No known kind was opened, for example 0 before the first SetData, so each board that
      // exists is closed.
      if (peelingComponent) peelingComponent->OnClose();
      if (gratringComponent) gratringComponent->OnClose();
      if (choppingComponent) choppingComponent->OnClose();
      break;
  }
}

}  // namespace lp
