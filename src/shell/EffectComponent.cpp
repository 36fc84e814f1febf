/*
 * Takes effects from ItemPool, places them and, for one-shot effects, queues a return that a timed
 * invocation carries out later. New instances come only through ShowEffect; the set versions look
 * for a stored instance first and call it on a miss. Each queued return carries the id of its
 * showing, which is compared with the instance's latest id before the instance goes back to the
 * pool. Awake has to run before ShowEffect, as it registers the method name that Invoke uses.
 */
#include "shell/EffectComponent.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/GameError.h"
#include "shell/ItemPool.h"
#include "shell/Log.h"
#include "shell/SoundSystem.h"

namespace lp {

EffectComponent* EffectComponent::Instan = nullptr;

namespace {
constexpr int kStarSoundId = 15;
constexpr double kDueSlack = 1e-6;  // s; float delays against double scene time
}  // namespace

void EffectComponent::Awake() {
  Instan = this;
  RegisterMethod("ReturnDueEffects", [this] { ReturnDueEffects(); });
}

void EffectComponent::OnDestroy() {
  // Compared first, so destroying an older component does not clear a newer one that has since
  // taken the slot.
  if (Instan == this) Instan = nullptr;
}

double EffectComponent::Now() const {
  Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
  return scene ? scene->time().time : 0;
}

GameObject* EffectComponent::ShowEffect(const std::string& path, GameObject* parent, float lifetime,
                                        Action complete, float size, float offsetZ, bool isPlaySound) {
  GameObject* effect = nullptr;
  // A load failure is logged and then handled like a null effect, so complete still runs and a
  // caller waiting on it is not left hanging.
  try {
    effect = ItemPool::GetNewItem(path);
  } catch (const GameError& e) {
    Log::LogErr(fmt::format("特效加载失败: {}", e.what()));
  }
  if (!effect) {
    if (complete) complete();
    return nullptr;
  }
  if (parent) effect->SetParent(parent, false);
  effect->SetLocalPosition({0, 0, offsetZ});
  effect->SetLocalScale({size, size, size});
  effect->SetActive(true);
  // Looping effects are stamped too, so a return left over from an earlier one-shot showing cannot
  // take them away.
  unsigned long long showId = nextShowId_++;
  showIds_[effect] = showId;

  particleSystems.clear();
  effect->GetComponentsInChildren(particleSystems);
  // One looping system anywhere in the hierarchy makes the whole effect count as looping. Such an
  // effect gets no queued return, and complete is not called for it.
  isLoop = std::any_of(particleSystems.begin(), particleSystems.end(),
                       [](const ParticleSystem* p) { return p->isLooping(); });
  if (isLoop) return effect;  // stays until its owner hides it or gives it back

  if (isPlaySound && path == EffectType::Effect_Star) SoundSystem::PlaySound(kStarSoundId);
  // Held weakly: if the effect is destroyed before its time, the entry skips the pool and still
  // runs its completion.
  pending_.push_back({effect->weak(), showId, Now() + std::max(0.0f, lifetime), std::move(complete)});
  Invoke("ReturnDueEffects", std::max(0.0f, lifetime));
  return effect;
}

void EffectComponent::ReturnDueEffects() {
  double now = Now();
  // Taken out while the callbacks run (one of them may show or return effects).
  std::vector<PendingReturn> due = std::move(due_);
  due.clear();
  for (auto it = pending_.begin(); it != pending_.end();) {
    // Without the slack, a timer firing a hair early would leave its entry waiting until some
    // later effect's timer ran.
    if (it->due <= now + kDueSlack) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Entries falling due together complete in the order they were shown, not by due time.
  for (PendingReturn& p : due) {
    GameObject::Ptr effect = p.effect.lock();
    // Say an instance was shown as 5, given back and shown again as 8: entry 5 finds 8 here and
    // leaves it alone. The return comes before the completion, so the callback may draw the same
    // instance from the pool again.
    if (effect && showIds_[effect.get()] == p.showId) ItemPool::InputPool(effect.get());
    if (p.complete) p.complete();
  }
  due.clear();
  due_ = std::move(due);
}

GameObject* EffectComponent::ShowEffect_ByDic(EffectDic* dic, const std::string& path, GameObject* parent,
                                              float size, float lifetime, Action complete) {
  if (!dic) throw GameError("显示特效集合为空");
  auto it = dic->find(path);
  if (it != dic->end() && it->second) {
    // A hit only reactivates the instance: parent, size, lifetime and complete are ignored. A null
    // entry counts as a miss and is overwritten below.
    it->second->SetActive(true);
    return it->second;
  }
  GameObject* effect = ShowEffect(path, parent, lifetime, std::move(complete), size, kFrontZ, true);
  if (effect) (*dic)[path] = effect;
  return effect;
}

GameObject* EffectComponent::ShowEffect_ByList(EffectList* list, const std::string& path, GameObject* parent,
                                               float size, float lifetime, Action complete) {
  if (!list) throw GameError("显示特效集合为空");
  for (GameObject* effect : *list) {
    // A list has no keys, so the pool's own record of the path identifies the effect; the first
    // match wins.
    if (effect && ItemPool::PathOf(effect) == path) {
      effect->SetActive(true);
      return effect;
    }
  }
  GameObject* effect = ShowEffect(path, parent, lifetime, std::move(complete), size, kFrontZ, true);
  if (effect) list->push_back(effect);
  return effect;
}

void EffectComponent::HidleEffect(EffectDic* dic, const std::string& path) {
  if (!dic) throw GameError("隐藏特效集合为空");
  auto it = dic->find(path);
  if (it == dic->end() || !it->second) {
    Log::LogErr("隐藏特效,集合中不包含指定的特效类型;   " + path);
    return;
  }
  it->second->SetActive(false);
}

void EffectComponent::HidleEffect(EffectList* list, const std::string& path) {
  if (!list) throw GameError("隐藏特效集合为空");
  for (GameObject* effect : *list) {
    if (effect && ItemPool::PathOf(effect) == path) {
      effect->SetActive(false);
      return;
    }
  }
  Log::LogErr("隐藏特效,集合中不包含指定的特效类型;   " + path);
}

void EffectComponent::InputPool(GameObject* effect) { ItemPool::InputPool(effect); }

void EffectComponent::InputPool(EffectList* list) {
  if (!list) {
    // The cast selects the collection overload; a bare nullptr would fit the GameObject* one as
    // well.
    ItemPool::InputPool(static_cast<const std::vector<GameObject*>*>(nullptr));
    return;
  }
  // Emptied before the pool is called, so the caller's set no longer lists effects that are being
  // returned.
  EffectList effects = std::move(*list);
  list->clear();
  ItemPool::InputPool(effects);
}

void EffectComponent::InputPool(EffectDic* dic) {
  if (!dic) {
    ItemPool::InputPool(static_cast<const std::vector<GameObject*>*>(nullptr));
    return;
  }
  EffectDic effects = std::move(*dic);
  dic->clear();
  for (auto& [path, effect] : effects) ItemPool::InputPool(effect);
}

}  // namespace lp
