/*
 * Keeps a component's enable callbacks paired, and runs its operations by name, either at once or
 * through the scene's timer. The owning object and the component share the delivered flag, so
 * whichever of them changes the state sends the callback once. Registered functions live in one
 * map, where a repeated name replaces the earlier entry.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace lp {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GameObject::HierarchyChanged();
  // The flag flips before each callback, so a nested SetEnabled sees the state already delivered.
  // On an inactive object only the wish is stored; OnEnable follows on activation.
  bool live = object_ && object_->activeInHierarchy();
  if (enabled && live && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::RegisterMethod(std::string name, std::function<void()> fn) {
  RegisterMethod(std::move(name), [fn = std::move(fn)](const std::string&) { fn(); });
}

void Component::RegisterMethod(std::string name, std::function<void(const std::string&)> fn) {
  methods_[std::move(name)] = std::make_shared<const std::function<void(const std::string&)>>(std::move(fn));
}

bool Component::HasMethod(std::string_view name) const {
  return methods_.find(name) != methods_.end();
}

bool Component::SendMessage(std::string_view name, const std::string& arg) {
  auto it = methods_.find(name);
  if (it == methods_.end()) return false;
  Method fn = it->second;  // the call may re-register
  if (*fn) (*fn)(arg);
  return true;
}

void Component::Invoke(std::string_view name, float delaySeconds) {
  Scene* scene = object_ ? object_->scene() : nullptr;
  if (!scene) scene = Scene::Current();
  if (!scene) {
    log::Warn("Invoke {} without a scene", name);
    return;
  }
  // The scene gets a weak pointer, so a waiting call does not keep the component alive.
  scene->ScheduleInvoke(object_ ? object_->WeakComponent(this) : std::weak_ptr<Component>{},
                        name, delaySeconds);
}

GameObject* Component::Child(std::string_view path) const {
  GameObject* o = object_ ? object_->Find(path) : nullptr;
  if (!o) log::Warn("{} has no child {}", object_ ? object_->name() : "(detached)", path);
  return o;
}

void Component::MissingChildComponent(std::string_view path, const char* type) const {
  log::Warn("{}: child {} has no {}", object_->name(), path, type);
}

}  // namespace lp
