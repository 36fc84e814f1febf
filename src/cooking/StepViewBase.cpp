#include "cooking/StepViewBase.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "platform/ChinaBannerControl.h"
#include "shell/Log.h"

namespace lp {

StepViewBase* StepViewBase::Of(const GameObject* object) {
  return object ? object->GetComponentInParent<StepViewBase>() : nullptr;
}

void StepViewBase::InitViewInfo() {
  UIBaseComponent::InitViewInfo();
  LocalizeTitle();
  GameObject* back = gameObject()->FindDeep("Btn_Back");
  backButton_ = back ? back->GetComponent<Button>() : nullptr;
  if (!backButton_) {
    Log::LogErr("步骤界面的返回按钮为空: " + StepViewKey());
    return;
  }
  backButton_->AddListener([this] { OnBackBtnClick(); });
}

// The shared step panel's ribbon is localized like the view's own texts (its
// row in the language table is "<view>&txt_Title"), whether or not the
// station's prefab lists it.
void StepViewBase::LocalizeTitle() {
  GameObject* ribbon = gameObject()->FindDeep("TitleBg");
  GameObject* title = ribbon ? ribbon->Find("txt_Title") : nullptr;
  if (!title) {
    Log::LogErr("步骤界面没有标题: " + StepViewKey());
    return;
  }
  LocalizeText(title);
}

bool StepViewBase::PlayIngredients(const std::vector<StepData>& records, std::function<void()> done) {
  StepPlayStage guarded = ingredients_.stage;
  auto guard = [this](auto& reaction) {
    if (!reaction) return;
    reaction = Guard([this, reaction](auto&&... args) {
      ++ingredientsIn_;
      reaction(std::forward<decltype(args)>(args)...);
    });
  };
  guard(guarded.onPourStart);
  guard(guarded.onPourEnd);
  guard(guarded.onLanded);
  guard(guarded.onBrush);
  if (!done) done = [] {};
  return ingredients_.Play(records, guarded, Guard(std::move(done)));
}

bool StepViewBase::UnderWay() const {
  if (!stepRunning_ || startPending_) return false;
  const StepPlayStage& stage = ingredients_.stage;
  const bool takesIngredients = stage.parent || stage.plateFood;
  return !takesIngredients || ingredientsIn_ > 0;
}

void StepViewBase::ReceiveStepData(const StepViewArgs& args) {
  args_ = args;
  ++round_;
  stepRunning_ = true;
  startPending_ = false;
  ingredientsIn_ = 0;
  OnStepViewData(args_);
  StepViewProtocol::Ready(StepViewProtocol::ReadyDelayOfView(StepViewKey()));
}

void StepViewBase::EndRound() {
  ++round_;
  stepRunning_ = false;
}

// The round ends here once; a second finish or abort of the same round is logged and dropped.
bool StepViewBase::EndRoundOnce(const char* what) {
  if (!stepRunning_) {
    Log::LogErr(fmt::format("步骤界面已经结束, 忽略重复的{}: {}", what, StepViewKey()));
    return false;
  }
  EndRound();
  return true;
}

void StepViewBase::FinishStep() {
  if (EndRoundOnce("完成")) StepViewProtocol::Finish(StepViewKey());
}

void StepViewBase::AbortStep() {
  if (EndRoundOnce("退出")) StepViewProtocol::Abort(StepViewKey());
}

void StepViewBase::OnBackBtnClick() {
  OnBackPressed();
  StepViewProtocol::AskAbort(backButton_->gameObject(), Guard([this] { AbortStep(); }));
}

void StepViewBase::After(float seconds, std::function<void()> fn) {
  Tweens::DelayedCall(seconds, Guard(std::move(fn)))->SetTarget(gameObject());
}

void StepViewBase::EnterAfter(float seconds, std::function<void()> enter) {
  startPending_ = true;
  After(seconds, [this, enter = std::move(enter)] {
    startPending_ = false;
    enter();
    if (ChinaBannerControl::Instance) ChinaBannerControl::Instance->ShowBanner();
  });
}

// Any close ends the round: a late finish of a view the player left (by the
// back button or the device back key) must not cook the abandoned dish.
void StepViewBase::OnClose() {
  if (ChinaBannerControl::Instance) ChinaBannerControl::Instance->HidleBanner(true);
  UIBaseComponent::OnClose();
  EndRound();
  ingredients_.CloseAll();
}

}  // namespace lp
