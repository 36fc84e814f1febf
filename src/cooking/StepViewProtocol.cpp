#include "cooking/StepViewProtocol.h"

#include <map>

#include "cooking/toolkit/TweenEffect.h"
#include "data/CookFoodStepType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "restaurant/StepMoveComponent.h"
#include "shell/LoadingViewComponent.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

namespace {

struct KindEntry {
  const std::string* key;
  std::string word;
};

const std::map<int32_t, KindEntry>& KindTable() {
  using K = CookFoodStepType;
  static const std::map<int32_t, KindEntry> table = {
      {int32_t(K::Chop), {&UIType::ChopVegetablesView, "切菜"}},
      {int32_t(K::Grater), {&UIType::ChopVegetablesView, "切菜"}},
      {int32_t(K::Peel), {&UIType::ChopVegetablesView, "切菜"}},
      {int32_t(K::StirFry), {&UIType::StirFryView, "炒"}},
      {int32_t(K::ManualStirring), {&UIType::ManualStirringView, "手工搅拌"}},
      {int32_t(K::kebab), {&UIType::KebabView, "串"}},
      {int32_t(K::Barbecue), {&UIType::BarbecueView, "烧烤"}},
      {int32_t(K::BlenderStirring), {&UIType::BlenderStirringView, "搅拌机搅拌"}},
      {int32_t(K::Bake), {&UIType::BackView, "烘焙"}},
      {int32_t(K::PacketStuffing), {&UIType::PacketStuffingView, "包馅料"}},
      {int32_t(K::Fried), {&UIType::FriedView, "炸"}},
      {int32_t(K::Cook), {&UIType::CookView, "煮"}},
      {int32_t(K::PressureNoodle), {&UIType::PressureNoodleView, "压面"}},
      {int32_t(K::Frozen), {&UIType::FrozenView, "冷冻"}},
  };
  return table;
}

const std::string kNone;

}  // namespace

const std::string& StepViewProtocol::ViewKeyOfKind(int32_t kind) {
  auto it = KindTable().find(kind);
  return it == KindTable().end() ? kNone : *it->second.key;
}

const std::string& StepViewProtocol::KindWord(int32_t kind) {
  auto it = KindTable().find(kind);
  return it == KindTable().end() ? kNone : it->second.word;
}

void StepViewProtocol::Ready(float delaySeconds) { LoadingSystem::CloseLoading(delaySeconds, 1); }

void StepViewProtocol::Finish(const std::string& ownKey) {
  UIComponent* ui = UIComponent::Instan;
  if (!ui) return;
  ui->Close(ownKey, false);
  ui->Show<StepMoveComponent>(UIType::StepMoveView);
  if (auto* sequencer = ui->GetView<StepMoveComponent>(UIType::StepMoveView)) sequencer->StepMoveNext();
}

void StepViewProtocol::Abort(const std::string& ownKey) {
  UIComponent* ui = UIComponent::Instan;
  if (!ui) return;
  LoadingSystem::ShowLoading(1, true);
  ui->Close(ownKey, true);
  ui->ShowByKey(UIType::MainView);
}

void StepViewProtocol::AskAbort(GameObject* button, const std::string& ownKey) {
  SoundSystem::PlaySound(kBackSound);
  TweenEffect::BtnClickEffect(button, true, [ownKey] { Abort(ownKey); });
}

void StepViewBase::ReceiveStepData(const StepViewArgs& args) {
  args_ = args;
  stepRunning_ = true;
  OnStepViewData(args_);
}

void StepViewBase::FinishStep() {
  if (!stepRunning_) {
    Log::LogErr("步骤界面已经结束, 忽略重复的完成: " + StepViewKey());
    return;
  }
  stepRunning_ = false;
  StepViewProtocol::Finish(StepViewKey());
}

void StepViewBase::AbortStep() {
  if (!stepRunning_) {
    Log::LogErr("步骤界面已经结束, 忽略重复的退出: " + StepViewKey());
    return;
  }
  stepRunning_ = false;
  StepViewProtocol::Abort(StepViewKey());
}

void StepViewBase::BindBackButton(GameObject* button) {
  auto* b = button ? button->GetComponent<Button>() : nullptr;
  if (!b) {
    Log::LogErr("步骤界面的返回按钮为空: " + StepViewKey());
    return;
  }
  b->AddListener([this, button] { OnBackBtnClick(button); });
}

void StepViewBase::OnBackBtnClick(GameObject* button) {
  SoundSystem::PlaySound(StepViewProtocol::kBackSound);
  TweenEffect::BtnClickEffect(button, true, [this] { AbortStep(); });
}

}  // namespace lp
