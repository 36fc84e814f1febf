#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace lp {
namespace {
TweenManager* g_current = nullptr;
}  // namespace

TweenManager::TweenManager() {
  Reserve(256);
  g_current = this;
}

TweenManager::~TweenManager() {
  if (g_current == this) g_current = nullptr;
  for (auto* list : {&running_, &pending_})
    for (auto& t : *list) {
      t->Die(false);
      t->ReleaseCallbacks();
    }
}

TweenManager* TweenManager::Current() { return g_current; }
void TweenManager::SetCurrent(TweenManager* manager) { g_current = manager; }

void TweenManager::Register(const TweenPtr& tween) {
  if (g_current) {
    g_current->Add(tween);
    return;
  }
  log::Warn("Tween: no TweenManager is current; the tween will not play");
}

void TweenManager::Reserve(size_t count) {
  running_.reserve(count);
  pending_.reserve(count);
}

void TweenManager::Add(TweenPtr tween) {
  if (tween && !tween->IsNested()) pending_.push_back(std::move(tween));
}

void TweenManager::MergePending() {
  for (auto& t : pending_) {
    if (t->alive_ && !t->IsNested())
      running_.push_back(std::move(t));
    else if (!t->alive_)
      t->ReleaseCallbacks();
  }
  pending_.clear();
}

void TweenManager::DropFinished() {
  // Nothing runs now, so releasing callbacks cannot destroy a function mid-call.
  for (auto& t : running_)
    if (!t->alive_) t->ReleaseCallbacks();
  running_.erase(std::remove_if(running_.begin(), running_.end(),
                                [](const TweenPtr& t) { return !t->alive_ || t->IsNested(); }),
                 running_.end());
}

void TweenManager::Tick(float dt) {
  if (ticking_) return;  // a callback stepping the scene again would re-enter
  ticking_ = true;
  MergePending();
  // running_ does not change size during the loop: new tweens go to pending_.
  for (size_t i = 0; i < running_.size(); ++i) {
    Tween* t = running_[i].get();
    if (t->alive_ && !t->IsNested()) t->Advance(dt);  // a dead binding dies silently here
  }
  DropFinished();
  ticking_ = false;
}

template <typename Pick>
int TweenManager::KillWhere(Pick pick, bool complete) {
  int killed = 0;
  // Only tweens that exist now: callbacks may append to pending_ (by index, so a
  // reallocation is harmless), and what they make is not killed with them.
  size_t counts[2] = {running_.size(), pending_.size()};
  int which = 0;
  for (auto* list : {&running_, &pending_})
    for (size_t i = 0, n = counts[which++]; i < n; ++i) {
      TweenPtr t = (*list)[i];
      if (!t->IsActive() || t->IsNested() || !pick(*t)) continue;
      t->Kill(complete);
      ++killed;
    }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  KillWhere([](const Tween&) { return true; }, complete);
}

int TweenManager::Kill(const GameObject* target, bool complete) {
  if (!target) return 0;
  // Compare the raw binding: a tween whose object already died is killed too.
  return KillWhere([target](const Tween& t) { return t.BoundTo(target); }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
  return KillWhere([id](const Tween& t) { return t.id() == id; }, complete);
}

int TweenManager::CountPlaying() const {
  int n = 0;
  for (auto* list : {&running_, &pending_})
    for (auto& t : *list) n += t->IsPlaying() && !t->IsNested();
  return n;
}

int TweenManager::CountActive() const {
  int n = 0;
  for (auto* list : {&running_, &pending_})
    for (auto& t : *list) n += t->IsActive() && !t->IsNested();
  return n;
}

}  // namespace lp
