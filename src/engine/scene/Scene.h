#pragma once
// The one scene: its root objects, its clock, and the frame update in a fixed order:
//   1. input events are dispatched (the event system)
//   2. Start for new components, then Update for every enabled, active component
//   3. timed invocations that fell due
//   4. frame services (tweens, skeletons, particles, physics, audio...) in their order
//   5. LateUpdate
//   6. end of frame: deferred destroys, then end-of-frame callbacks (store write-back)
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace lp {

class Component;

// Frame time. In headless mode the step is a fixed 1/60 s.
struct Time {
  float deltaTime = 0;      // seconds of this frame
  double time = 0;          // seconds since the scene started
  long long frameCount = 0;
};

// A per-frame engine service (tweens, physics, ...). Lower order runs first.
class FrameService {
 public:
  virtual ~FrameService() = default;
  virtual void Tick(float dt) = 0;
  virtual int Order() const { return 0; }
};

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene being updated; set by the Engine.
  static Scene* Current();
  static void SetCurrent(Scene* scene);

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Destroys every object now (shutdown).
  void DestroyAll();
  // Adopts an object tree built elsewhere (a prefab instance) as a root or under parent.
  GameObject* Adopt(GameObject::Ptr object, GameObject* parent = nullptr);
  const std::vector<GameObject::Ptr>& roots() const { return roots_; }
  // First object with that name anywhere in the scene, active or not.
  GameObject* FindByName(std::string_view name) const;
  // Path from a root, "Canvas/Mediu/UIMain_Panel(Clone)".
  GameObject* FindByPath(std::string_view path) const;
  GameObject* FindWithTag(std::string_view tag) const;

  const Time& time() const { return time_; }
  void Step(float dt);  // one frame

  void AddService(FrameService* service);  // not owned; must outlive the scene or be removed
  void RemoveService(FrameService* service);
  void AtEndOfFrame(std::function<void()> fn);  // every frame, after destroys

  // Used by Component::Invoke.
  void ScheduleInvoke(std::weak_ptr<Component> target, std::string_view method, float delay);
  size_t pendingInvokes() const { return invokes_.size(); }

  // Called by the event system and by GameObject.
  void QueueDestroy(GameObject::Ptr object);
  void SetInputDispatch(std::function<void()> dispatch) { inputDispatch_ = std::move(dispatch); }

 private:
  friend class GameObject;
  void AddRoot(GameObject::Ptr object);
  void RemoveRoot(GameObject* object);
  void UpdateComponents(float dt, bool late);
  void RefreshUpdateList();
  void RunDueInvokes();

  struct PendingInvoke {
    std::weak_ptr<Component> target;
    const std::string* method;  // interned: scheduling a call allocates no name
    double due;
    long long seq;
  };
  std::vector<GameObject::Ptr> roots_;
  std::vector<FrameService*> services_;
  std::vector<std::function<void()>> endOfFrame_;
  std::vector<PendingInvoke> invokes_;
  std::vector<GameObject::Ptr> destroyQueue_;
  // The enabled components of active objects in tree order, as the tree was at
  // updateListVersion_ (see GameObject::HierarchyVersion).
  std::vector<Component*> updateList_;
  unsigned long long updateListVersion_ = 0;
  bool updateListValid_ = false;
  std::function<void()> inputDispatch_;
  Time time_;
  long long invokeSeq_ = 0;
};

}  // namespace lp
