/*
 * Plays the game by feeding pointer events into the engine's event system, at most one per frame.
 * Tick tries three things in order: send the next queued step, count down a pause, or call Decide.
 * Decide walks the active views from the front and hands one to its registered skill, which queues
 * a gesture through Tap or DragPath. Those calls only fill steps_, so nothing reaches the game
 * before a later Tick. The skill table is shared by the whole process, while steps, pause and
 * memory belong to one bot.
 */
#include "app/Autoplay.h"

#include <cmath>

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "shell/GameConst.h"
#include "shell/UIBaseComponent.h"

namespace lp::app {
namespace {

std::map<std::string, BotSkill>& Skills() {
  static std::map<std::string, BotSkill> skills;
  return skills;
}

std::string BaseName(const std::string& name) {
  const std::string suffix = "(Clone)";
  // The name must be longer than the suffix, so an object called just "(Clone)" keeps its name
  // instead of becoming empty.
  if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    return name.substr(0, name.size() - suffix.size());
  return name;
}

// Live views in drawing order, front last: the children of each layer under the canvas.
void LiveViews(GameObject* canvas, std::vector<GameObject*>& out) {
  for (auto& layer : canvas->children()) {
    if (!layer->activeInHierarchy()) continue;
    for (auto& view : layer->children())
      if (view->activeInHierarchy() && view->GetComponent<UIBaseComponent>()) out.push_back(view.get());
  }
}

}  // namespace

Autoplay::Autoplay(Engine& engine, unsigned seed) : engine_(engine), rng_(seed) {}

void Autoplay::RegisterSkill(const std::string& viewName, BotSkill skill) { Skills()[viewName] = std::move(skill); }

std::optional<Vec2> Autoplay::CenterOf(const GameObject* o) {
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  Vec2 c[4];
  o->WorldCorners(c);
  Vec2 p = Renderer::WorldToDesign((c[0] + c[2]) * 0.5f);
  if (p.x < 0 || p.y < 0 || p.x > kDesignWidth || p.y > kDesignHeight) return std::nullopt;
  return p;
}

bool Autoplay::TapObject(const GameObject* o) {
  auto p = CenterOf(o);
  if (!p) return false;
  Tap(*p);
  return true;
}

bool Autoplay::Touchable(const GameObject* o) {
  auto p = CenterOf(o);
  if (!p) return false;
  GameObject* hit = engine_.events().ObjectUnder(*p);
  // The topmost hit is often an icon or label inside a button, so a hit below the object in the
  // hierarchy counts too.
  return hit && hit->IsChildOf(o);
}

bool Autoplay::Settled(const GameObject* body) {
  return !body || std::fabs(body->localScale().x - 1.0f) < 1e-3f;
}

void Autoplay::Tap(Vec2 p) {
  steps_.push_back({0, p});
  steps_.push_back({2, p});
  ++actions_;
}

void Autoplay::Drag(Vec2 from, Vec2 to, float seconds) { DragPath({from, to}, seconds); }

void Autoplay::DragPath(const std::vector<Vec2>& points, float secondsPerLeg) {
  if (points.empty()) return;
  // Sixty steps per second of leg: 0.1 s gives 6 moves, and very short or zero times still give 2.
  // Each leg ends exactly on its point, because the last i equals frames.
  int frames = std::max(2, static_cast<int>(secondsPerLeg * 60));
  steps_.push_back({0, points.front()});
  for (size_t leg = 1; leg < points.size(); ++leg)
    for (int i = 1; i <= frames; ++i)
      steps_.push_back({1, Vec2::Lerp(points[leg - 1], points[leg], static_cast<float>(i) / frames)});
  steps_.push_back({2, points.back()});
  ++actions_;
}

void Autoplay::Tick(float dt) {
  playTime_ += dt;
  EventSystem& events = engine_.events();
  if (next_ < steps_.size()) {
    const Step& s = steps_[next_++];
    if (s.kind == 0) events.PointerDown(s.pos);
    else if (s.kind == 1) events.PointerMove(s.pos);
    else events.PointerUp(s.pos);
    if (next_ >= steps_.size()) {
      steps_.clear();
      next_ = 0;
      // The pause starts only after the final step has gone out, so Decide never runs in the
      // middle of a gesture.
      Wait(0.35f);  // let the game answer before looking again
    }
    return;
  }
  if (waitLeft_ > 0) {
    waitLeft_ -= dt;
    return;
  }
  Decide();
  // A decision that queued no gesture and set no pause is retried after a quarter second, not on
  // the next frame.
  if (steps_.empty() && waitLeft_ <= 0) Wait(0.25f);
}

void Autoplay::Decide() {
  std::vector<GameObject*> views;
  LiveViews(engine_.canvas(), views);
  // The frontmost view with a skill decides; a view without one above it (an
  // overlay, a card) means the bot waits.
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    auto skill = Skills().find(BaseName((*it)->name()));
    if (skill == Skills().end()) return;
    if (skill->second(*this, **it)) return;
    // A skill that has nothing to do lets the view beneath act only for popups over it.
    if (BaseName((*it)->name()) != "UIGuide_Panel") return;
  }
}

std::string Autoplay::Summary() const { return "bot actions: " + std::to_string(actions_); }

}  // namespace lp::app
