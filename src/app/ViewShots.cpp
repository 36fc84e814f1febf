/*
 * Counts how long the shown views have been in play and saves a screenshot of those that are due.
 * Each pass rebuilds the counts from the views shown at that moment, gathers the ready ones and
 * only then writes the pictures. The shot name keys both the counts and the set of finished names,
 * so a step view is counted anew for each kind.
 */
#include "app/ViewShots.h"

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Engine.h"
#include "cooking/StepViewBase.h"
#include "shell/UIComponent.h"
#include "shell/UIData.h"
#include "shell/UIType.h"

namespace lp::app {
namespace {

constexpr const char* kStepKind = "Step";

bool IsStepView(const std::string& key) { return UIData::Parse(key).FileName == kStepKind; }

bool StepUnderWay(const std::string& key) {
  auto* step = UIComponent::Instan ? UIComponent::Instan->GetView<StepViewBase>(key) : nullptr;
  return step && step->UnderWay();
}

}  // namespace

ViewShots::ViewShots(Engine& engine, std::string dir) : engine_(engine), dir_(std::move(dir)) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) log::Error("--shots: cannot make {}: {}", dir_, ec.message());
  listener_ = engine_.events().AddRawListener([this](int kind, Vec2) {
    if (kind == 0) pressed_ = true;
  });
}

// The listener holds a pointer to this object, so it has to be removed before the object goes
// away.
ViewShots::~ViewShots() { engine_.events().RemoveRawListener(listener_); }

std::string ViewShots::ShotName(const std::string& key) {
  std::string name = UIData::Parse(key).ViewName;
  if (!IsStepView(key)) return name;
  auto* step = UIComponent::Instan ? UIComponent::Instan->GetView<StepViewBase>(key) : nullptr;
  if (!step || !step->StepRunning()) return {};
  return name + "-" + std::to_string(step->stepArgs().kind);
}

bool ViewShots::Ready(const std::string& name, const Play& play, bool stepView) const {
  if (taken_.count(name)) return false;
  if (stepView)
    return (play.seconds >= kStepSettleSeconds && play.underWay >= kUnderWaySettleSeconds) ||
           play.seconds >= kStepGiveUpSeconds;
  // A view pressed at 0.4 s is taken in that frame. A press at 0.2 s comes too early and is
  // forgotten, so the view waits for 1 s or another press.
  return play.seconds >= kSettleSeconds || (pressed_ && play.seconds >= kOpenSeconds);
}

bool ViewShots::AfterFrame(float dt) {
  bool ok = true;
  UIComponent* ui = UIComponent::Instan;
  if (!ui) return ok;
  const bool overlayUp = ui->IsShown(UIType::LoadingView);
  std::map<std::string, Play> stillInPlay;
  std::vector<std::string> due;
  for (const std::string& key : ui->ShownViews()) {
    if (overlayUp && key != UIType::LoadingView) continue;
    std::string name = ShotName(key);
    if (name.empty() || taken_.count(name)) continue;
    const bool stepView = IsStepView(key);
    // A name not seen before starts from zero. Only entries copied into stillInPlay survive the
    // pass, which is how a view that left play loses its count.
    Play play = inPlay_[name];
    play.seconds += dt;
    if (stepView && StepUnderWay(key)) play.underWay += dt;
    stillInPlay[name] = play;
    if (Ready(name, play, stepView)) due.push_back(name);
  }
  inPlay_ = std::move(stillInPlay);
  pressed_ = false;
  for (const std::string& name : due) {
    std::string file = (std::filesystem::path(dir_) / (name + ".png")).string();
    if (!engine_.Screenshot(file)) {
      log::Error("--shots: cannot write {}", file);
      ok = false;
    }
    // A failed write marks the name as taken too, so it is reported once and not tried again every
    // frame.
    taken_.insert(name);
    inPlay_.erase(name);
  }
  return ok;
}

}  // namespace lp::app
