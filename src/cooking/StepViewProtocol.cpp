/*
 * Looks up the view key, log word and overlay delay of a cooking kind, and carries out the moves
 * that close the overlay, end a step or give up the dish. The lookups share one table, built on
 * first use and constant afterwards, so a new kind is added as one row. Finish and Abort work on
 * the current UIComponent and do nothing when there is none; the order of their calls decides what
 * the player sees next.
 */
#include "cooking/StepViewProtocol.h"

#include <algorithm>
#include <map>

#include "data/CookFoodStepType.h"
#include "engine/scene/GameObject.h"
#include "shell/LoadingViewComponent.h"
#include "shell/Log.h"
#include "shell/SoundId.h"
#include "shell/SoundSystem.h"
#include "shell/TweenEffect.h"
#include "shell/UIBaseComponent.h"
#include "shell/UIComponent.h"
#include "shell/UIType.h"

namespace lp {

namespace {

struct KindEntry {
  // Points at the UIType string instead of copying it, so that string has to live as long as the
  // table.
  const std::string* key;
  std::string word;
  float readyDelay;  // seconds from the data call to the overlay closing
};

const std::map<int32_t, KindEntry>& KindTable() {
  using K = CookFoodStepType;
  constexpr float kShort = StepViewProtocol::kReadyDelayShort;
  constexpr float kLong = StepViewProtocol::kReadyDelayLong;
  // Chop, Grater and Peel share one view, so their three rows must carry the same delay:
  // ReadyDelayOfView takes the first row that matches.
  static const std::map<int32_t, KindEntry> table = {
      {int32_t(K::Chop), {&UIType::ChopVegetablesView, "切菜", kLong}},
      {int32_t(K::StirFry), {&UIType::StirFryView, "炒", kLong}},
      {int32_t(K::ManualStirring), {&UIType::ManualStirringView, "手工搅拌", kLong}},
      {int32_t(K::kebab), {&UIType::KebabView, "串", kShort}},
      {int32_t(K::Barbecue), {&UIType::BarbecueView, "烧烤", kLong}},
      {int32_t(K::BlenderStirring), {&UIType::BlenderStirringView, "搅拌机搅拌", kShort}},
      {int32_t(K::Bake), {&UIType::BackView, "烘焙", kShort}},
      {int32_t(K::PacketStuffing), {&UIType::PacketStuffingView, "包馅料", kShort}},
      {int32_t(K::Fried), {&UIType::FriedView, "炸", kShort}},
      {int32_t(K::Cook), {&UIType::CookView, "煮", kLong}},
      {int32_t(K::PressureNoodle), {&UIType::PressureNoodleView, "压面", kShort}},
      {int32_t(K::Frozen), {&UIType::FrozenView, "冷冻", kShort}},
      {int32_t(K::Grater), {&UIType::ChopVegetablesView, "切菜", kLong}},
      {int32_t(K::Peel), {&UIType::ChopVegetablesView, "切菜", kLong}},
  };
  return table;
}

const KindEntry* EntryOfKind(int32_t kind) {
  auto it = KindTable().find(kind);
  return it == KindTable().end() ? nullptr : &it->second;
}

// Handed out by reference for unknown kinds, so it has to outlive the call; a local string would
// dangle.
const std::string kNone;

}  // namespace

const std::string& StepViewProtocol::ViewKeyOfKind(int32_t kind) {
  const KindEntry* e = EntryOfKind(kind);
  return e ? *e->key : kNone;
}

const std::string& StepViewProtocol::KindWord(int32_t kind) {
  const KindEntry* e = EntryOfKind(kind);
  return e ? e->word : kNone;
}

float StepViewProtocol::ReadyDelayOfKind(int32_t kind) {
  if (const KindEntry* e = EntryOfKind(kind)) return e->readyDelay;
  // An unknown kind still gets a usable delay, 2 s, so the caller can close the overlay as usual.
  Log::LogErr(fmt::format("没有这个步骤类型的加载延时: {}", kind));
  return kReadyDelayLong;
}

float StepViewProtocol::ReadyDelayOfView(const std::string& viewKey) {
  for (auto& [kind, entry] : KindTable())
    if (*entry.key == viewKey) return entry.readyDelay;
  Log::LogErr("不是步骤界面, 没有加载延时: " + viewKey);
  return kReadyDelayLong;
}

const std::vector<std::string>& StepViewProtocol::ViewKeys() {
  // Fourteen rows give twelve keys, as the chopping view stands in three of them. The linear find
  // keeps the first occurrence and with it the order of kinds, which a sorted set of strings would
  // lose.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (auto& [kind, entry] : KindTable())
      if (std::find(out.begin(), out.end(), *entry.key) == out.end()) out.push_back(*entry.key);
    return out;
  }();
  return keys;
}

void StepViewProtocol::Ready(float delaySeconds) {
  LoadingSystem::CloseLoading(delaySeconds, LoadingType::LoadingType1);
}

void StepViewProtocol::Finish(const std::string& ownKey) {
  UIComponent* ui = UIComponent::Instan;
  if (!ui) return;
  ui->Close(ownKey, false);
  // The sequencer is shown first and only then fetched and told to go on; a missing view and a
  // message nobody takes end in the same log line.
  ui->ShowByKey(UIType::StepMoveView);
  auto* sequencer = ui->GetView<UIBaseComponent>(UIType::StepMoveView);
  if (!sequencer || !sequencer->SendMessage("StepMoveNext"))
    Log::LogErr("步骤序列界面不能继续下一步: " + ownKey);
}

void StepViewProtocol::Abort(const std::string& ownKey) {
  UIComponent* ui = UIComponent::Instan;
  if (!ui) return;
  // The overlay goes up before the view closes, so the change to the main view happens behind it.
  LoadingSystem::ShowLoading(LoadingType::LoadingType1, true);
  ui->Close(ownKey, true);
  ui->ShowByKey(UIType::MainView);
}

// The click sounds at once, before the player has answered; `confirmed` is only moved on, not
// called here.
void StepViewProtocol::AskAbort(GameObject* button, std::function<void()> confirmed) {
  SoundSystem::PlaySound(SoundId::Click);
  TweenEffect::BtnClickEffect(button, true, std::move(confirmed));
}

}  // namespace lp
