/*
 * Plays one press step: the first record is offered as dough on a plate, and dropping it loads the
 * press. Data goes from OnStepViewData to SetData, and after the entry delay StepMove sets up the
 * drag with a callback that ends in NoodlePress::OnPushPaste. The press reports back through
 * Event_Finsh, which ends the step.
 */
#include "cooking/stove/PressureNoodleViewComponent.h"

#include <fmt/format.h>

#include "cooking/stove/NoodlePress.h"
#include "cooking/toolkit/DropPlateFoodItem.h"
#include "engine/scene/GameObject.h"
#include "shell/Log.h"
#include "shell/UIType.h"

namespace lp {
namespace {

constexpr const char* kPressTag = "NoodlePress";

}  // namespace

const std::string& PressureNoodleViewComponent::StepViewKey() const { return UIType::PressureNoodleView; }

void PressureNoodleViewComponent::OnStepViewData(const StepViewArgs& args) { SetData(args.steps); }

void PressureNoodleViewComponent::InitViewInfo() {
  StepViewBase::InitViewInfo();
  trans_RedBg = gameObject()->Find("Red_Bg");
  // Without Red_Bg the parts are looked up directly under the view's own object.
  GameObject* bg = trans_RedBg ? trans_RedBg : gameObject();
  if (GameObject* target = bg->Find("Pos_PlateTarget")) pos_PlateTarget = target->localPosition();
  GameObject* plate = bg->Find("NoodlePlate");
  if (GameObject* food = plate ? plate->Find("Img_Food") : nullptr) dropPlateFoodItem = food->GetComponent<DropPlateFoodItem>();
  if (GameObject* press = bg->Find("NoodlePress")) noodlePress = press->GetComponent<NoodlePress>();
  // With either part missing no callback is attached, and StepMove later makes the same test and
  // stops.
  if (!dropPlateFoodItem || !noodlePress) {
    Log::LogErr("压面界面缺少场景物体");
    return;
  }
  noodlePress->Init();
  noodlePress->Event_Finsh = [this] { FinishStep(); };
  dropPlateFoodItem->Event_OnDropStart = [this] { noodlePress->SetShowTip(true); };
  dropPlateFoodItem->Event_OnDropEnd = [this] { noodlePress->SetShowTip(false); };
}

void PressureNoodleViewComponent::SetData(const std::vector<StepData>& records) {
  stepDatas = records;
  if (stepDatas.empty()) Log::LogErr("压面界面没有步骤数据");
  EnterAfter(kEnterDelay, [this] { OnEnter(); });
}

void PressureNoodleViewComponent::OnEnter() { StepMove(); }

void PressureNoodleViewComponent::StepMove() {
  if (stepDatas.empty() || !dropPlateFoodItem || !noodlePress) return;
  dropPlateFoodItem->SetData(
      stepDatas.front(), pos_PlateTarget, kPressTag, nullptr,
      Guard([this](const StepData& s, Vec3 at) { OnPushPasteToNoodlePress(s, at); }), true, true);
  dropPlateFoodItem->OnPlateEnterTween(noodlePress->gameObject()->position(), nullptr);
}

// For example, a Num of 0 gives 4, 3 gives 3, and 7 is logged and cut to 5.
int PressureNoodleViewComponent::PortionsOf(const StepData& record) {
  if (record.Num <= 0) return kPortionsPerDough;
  if (record.Num > kMostPortions) {
    Log::LogErr(fmt::format("压面步骤 {} 的份数 {} 太多，只压 {} 份", record.Id, record.Num, kMostPortions));
    return kMostPortions;
  }
  return record.Num;
}

void PressureNoodleViewComponent::OnPushPasteToNoodlePress(const StepData& stepData, Vec3) {
  // The count is settled before the press is loaded, since the press compares its landed portions
  // with it.
  limitCount = PortionsOf(stepData);
  noodlePress->OnPushPaste(stepData, limitCount);
  noodlePress->SetShowTip(false);
}

void PressureNoodleViewComponent::OnClose() {
  StepViewBase::OnClose();
  if (noodlePress) noodlePress->OnClose();
  if (dropPlateFoodItem) dropPlateFoodItem->OnClose();
}

}  // namespace lp
