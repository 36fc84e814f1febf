/*
 * Holds a tree of game objects and drives it one frame at a time through Step. Components are
 * called from a flat list gathered from the tree and reused until the hierarchy version changes,
 * so the add and remove paths here report each change. Work that would disturb a running pass is
 * put off: queued objects stay until after the late pass, and timed calls wait in a list checked
 * against the scene clock. Lookups walk the live tree and hold no index.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Component.h"

namespace lp {
namespace {
Scene* g_current = nullptr;

// Compares this whole level before going deeper, so a root named "A" wins over a child "A" of an
// earlier root.
GameObject* FindByNameIn(const std::vector<GameObject::Ptr>& list, std::string_view name) {
  for (auto& o : list)
    if (o->name() == name) return o.get();
  for (auto& o : list)
    if (auto* f = o->FindDeep(name)) return f;
  return nullptr;
}

GameObject* FindTagIn(const GameObject* o, std::string_view tag) {
  if (o->CompareTag(tag)) return const_cast<GameObject*>(o);
  for (auto& ch : o->children())
    if (auto* f = FindTagIn(ch.get(), tag)) return f;
  return nullptr;
}

// An inactive object ends the descent, which leaves its whole subtree out. An object's own
// components go in before those of its children, and this becomes the update order.
void Gather(GameObject* o, std::vector<Component*>& out) {
  if (!o->activeInHierarchy()) return;
  for (auto& c : o->components())
    if (c->enabled()) out.push_back(c.get());
  for (auto& ch : o->children()) Gather(ch.get(), out);
}
}  // namespace

Scene::Scene() {
  updateList_.reserve(4096);
  invokes_.reserve(64);
}

Scene::~Scene() {
  // Runs in the destructor body, while the members that object teardown may reach still exist.
  DestroyAll();
  if (g_current == this) g_current = nullptr;
}

void Scene::DestroyAll() {
  // Walks a copy, so roots_ may change during destruction without upsetting the loop, and the
  // copied pointers hold each root until the loop ends.
  auto roots = roots_;
  for (auto& r : roots) r->DestroyNow();
  roots_.clear();
  destroyQueue_.clear();
  invokes_.clear();
}

Scene* Scene::Current() { return g_current; }
void Scene::SetCurrent(Scene* scene) { g_current = scene; }

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  return Adopt(GameObject::Create(std::move(name)), parent);
}

GameObject* Scene::Adopt(GameObject::Ptr object, GameObject* parent) {
  // Taken first because the root branch moves the pointer away before the return.
  GameObject* raw = object.get();
  if (parent) {
    raw->scene_ = this;  // so SetParent treats it as scene-owned
    raw->SetParent(parent, false);
  } else {
    AddRoot(std::move(object));
  }
  return raw;
}

void Scene::AddRoot(GameObject::Ptr object) {
  // The tree knows its scene and is listed as a root before activation is refreshed, so anything
  // that reacts to activation finds it in place.
  object->SetSceneRecursive(this);
  roots_.push_back(object);
  GameObject::HierarchyChanged();
  object->RefreshActiveInHierarchy(true);
}

void Scene::RemoveRoot(GameObject* object) {
  roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [object](auto& r) { return r.get() == object; }),
               roots_.end());
  GameObject::HierarchyChanged();
}

GameObject* Scene::FindByName(std::string_view name) const { return FindByNameIn(roots_, name); }

GameObject* Scene::FindByPath(std::string_view path) const {
  size_t slash = path.find('/');
  // For "Canvas/Menu" the head is "Canvas" and the rest "Menu"; with no slash the head is the
  // whole path. Roots may share a name, so a failed lookup under one moves on to the next.
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != head) continue;
    if (slash == std::string_view::npos) return r.get();
    if (auto* f = r->Find(path.substr(slash + 1))) return f;
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (auto& r : roots_)
    if (auto* f = FindTagIn(r.get(), tag)) return f;
  return nullptr;
}

void Scene::AddService(FrameService* service) {
  // A service runs once a frame, however often it is added.
  if (std::find(services_.begin(), services_.end(), service) != services_.end()) return;
  services_.push_back(service);
  // The stable sort keeps services of equal order in the sequence they were added.
  std::stable_sort(services_.begin(), services_.end(),
                   [](FrameService* a, FrameService* b) { return a->Order() < b->Order(); });
}

void Scene::RemoveService(FrameService* service) {
  services_.erase(std::remove(services_.begin(), services_.end(), service), services_.end());
}

void Scene::AtEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

namespace {
// Every name ever invoked, kept for the run (a handful of operation names).
const std::string* InternedName(std::string_view name) {
  struct Hash {
    using is_transparent = void;
    // Hashing a view, together with the transparent equality, lets find run without building a
    // string.
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  static std::unordered_set<std::string, Hash, std::equal_to<>> names;
  auto it = names.find(name);
  // Set elements keep their address when the table grows, so pending calls can hold this pointer.
  if (it == names.end()) it = names.emplace(name).first;
  return &*it;
}
}  // namespace

void Scene::ScheduleInvoke(std::weak_ptr<Component> target, std::string_view method, float delay) {
  // A negative delay counts as zero. At time 2.0 a delay of 0.5 is due at 2.5; a zero delay
  // requested in an Update still runs later in that frame.
  invokes_.push_back({std::move(target), InternedName(method), time_.time + std::max(0.0f, delay), invokeSeq_++});
}

void Scene::QueueDestroy(GameObject::Ptr object) {
  if (std::find(destroyQueue_.begin(), destroyQueue_.end(), object) == destroyQueue_.end())
    destroyQueue_.push_back(std::move(object));
}

void Scene::RefreshUpdateList() {
  // The list is kept while the tree stays as it is; most frames change nothing in it.
  if (updateListVersion_ == GameObject::HierarchyVersion() && updateListValid_) return;
  updateList_.clear();
  for (size_t i = 0; i < roots_.size(); ++i) Gather(roots_[i].get(), updateList_);
  updateListVersion_ = GameObject::HierarchyVersion();
  // Covers the first pass, when the initial version 0 could match although no list was built.
  updateListValid_ = true;
}

void Scene::UpdateComponents(float dt, bool late) {
  RefreshUpdateList();
  for (Component* c : updateList_) {
    // A callback earlier in the frame may have switched this one off.
    if (!c->enabled() || !c->gameObject() || !c->gameObject()->activeInHierarchy()) continue;
    if (late) {
      // A component added during this frame's updates starts next frame, before any LateUpdate.
      if (c->started_) Guarded("LateUpdate", [&] { c->LateUpdate(dt); });
      continue;
    }
    if (!c->started_) {
      // Set before the call, so a Start that fails is not tried again.
      c->started_ = true;
      Guarded("Start", [&] { c->Start(); });
    }
    Guarded("Update", [&] { c->Update(dt); });
  }
}

void Scene::RunDueInvokes() {
  if (invokes_.empty()) return;
  // Due calls run in the order they were scheduled; calls scheduled by them wait a frame.
  size_t n = invokes_.size();
  // Only calls pending on entry count. With A, B, C waiting, n is 3; running A leaves B, C and n
  // at 2, so a D that A schedules lands at index 2 and is not reached. The size check covers a
  // callback that empties the list.
  for (size_t i = 0; i < n && i < invokes_.size();) {
    if (invokes_[i].due > time_.time + 1e-9) { ++i; continue; }
    // Taken out before it runs, because the operation may schedule more and move the list's
    // storage.
    PendingInvoke call = std::move(invokes_[i]);
    invokes_.erase(invokes_.begin() + i);
    --n;
    if (auto target = call.target.lock()) {
      if (target->gameObject() && !target->gameObject()->destroyed()) {
        // Starts true so that a call which never returns a result is not reported as a missing
        // operation.
        bool found = true;
        Guarded(call.method->c_str(), [&] { found = target->SendMessage(*call.method); });
        if (!found) log::Warn("Invoke: {} has no operation named {}", target->gameObject()->name(), *call.method);
      }
    }
  }
}

void Scene::Step(float dt) {
  Scene* prev = g_current;
  g_current = this;
  time_.deltaTime = dt;
  time_.time += dt;
  time_.frameCount++;
  if (inputDispatch_) Guarded("input", inputDispatch_);
  UpdateComponents(dt, false);
  RunDueInvokes();
  for (size_t i = 0; i < services_.size(); ++i) Guarded("service", [&] { services_[i]->Tick(dt); });
  UpdateComponents(dt, true);
  if (!destroyQueue_.empty()) {
    // Moved out first, so objects queued by these destroys wait for the end of the next frame.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& o : queue) o->DestroyNow();
  }
  for (size_t i = 0; i < endOfFrame_.size(); ++i) endOfFrame_[i]();
  // Gives the place back to an outer scene; if there was none, this scene stays current between
  // frames.
  g_current = prev ? prev : this;
}

}  // namespace lp
