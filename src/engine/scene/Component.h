#pragma once
// Behaviour attached to a GameObject. One life cycle, in this order:
//   Awake      once, when the component is added
//   OnEnable   whenever it becomes enabled and its object active in the hierarchy
//   Start      once, before its first Update
//   Update     every frame while enabled and active
//   OnDisable  whenever it stops being enabled-and-active
//   OnDestroy  once, when its object is destroyed
// A component may schedule one of its own registered operations by name after a
// delay (Invoke). Nothing cancels such a call; it is dropped only when the
// component's object has been destroyed.
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lp {

class GameObject;
struct PointerEvent;

// Which pointer events a component wants; see input/PointerEvent.h.
enum PointerHandlerBits : unsigned {
  kHandlesDown = 1u << 0,
  kHandlesUp = 1u << 1,
  kHandlesClick = 1u << 2,
  kHandlesBeginDrag = 1u << 3,
  kHandlesDrag = 1u << 4,
  kHandlesEndDrag = 1u << 5,
  kHandlesEnter = 1u << 6,
  kHandlesExit = 1u << 7,
};

class Component {
 public:
  virtual ~Component();
  GameObject* gameObject() const { return object_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float dt) {}
  virtual void LateUpdate(float dt) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Pointer events (delivered by the event system to the element under the
  // pointer, or its nearest ancestor that handles the event).
  virtual unsigned PointerHandlers() const { return 0; }
  virtual void OnPointerDown(PointerEvent&) {}
  virtual void OnPointerUp(PointerEvent&) {}
  virtual void OnPointerClick(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}

  // A host or a timer may call a registered operation by name.
  void RegisterMethod(std::string name, std::function<void()> fn);
  void RegisterMethod(std::string name, std::function<void(const std::string&)> fn);
  bool HasMethod(std::string_view name) const;
  // Calls the operation now; returns false when no such operation is registered.
  bool SendMessage(std::string_view name, const std::string& arg = {});
  // Calls the operation `name` after `delaySeconds` of scene time.
  void Invoke(std::string_view name, float delaySeconds);

  // The object at `path` ("a/b/c") under this component's object; logged when missing.
  GameObject* Child(std::string_view path) const;
  // The T on the object at `path`; nullptr (logged) when the object or its T is missing.
  template <typename T>
  T* ChildComponent(std::string_view path) const;

 private:
  friend class GameObject;
  friend class Scene;
  void MissingChildComponent(std::string_view path, const char* type) const;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered, OnDisable pending
  // Shared, so a call holds its function while it runs (it may re-register
  // itself) without copying it; found by string_view without a temporary.
  using Method = std::shared_ptr<const std::function<void(const std::string&)>>;
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Method, NameHash, std::equal_to<>> methods_;
};

// Calls a callback field when it is set: Raise(Event_OnDropEnd, step). The
// callback runs from a copy, so it may replace or clear its own field.
template <typename Fn, typename... Args>
void Raise(const Fn& fn, Args&&... args) {
  if (!fn) return;
  Fn copy = fn;
  copy(std::forward<Args>(args)...);
}

}  // namespace lp

#include "engine/scene/GameObject.h"

namespace lp {

template <typename T>
T* Component::ChildComponent(std::string_view path) const {
  GameObject* o = Child(path);
  T* t = o ? o->GetComponent<T>() : nullptr;
  if (o && !t) MissingChildComponent(path, typeid(T).name());
  return t;
}

}  // namespace lp
