/*
 * Implements the tree node: its links to parent, children and scene, its effective activity, its
 * rectangle and transform, and its components' life cycle. Changes of activity run down the tree
 * from the changed node, while world matrices, z and rotation are computed on demand by walking up
 * to the root; only the rotation and scale part of the local matrix is cached. Position is stored
 * relative to the anchors, so a parent's resize moves its children without touching them.
 * Structural changes bump a shared counter that tells holders of derived lists to rebuild.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace lp {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::Ptr GameObject::Create(std::string name) {
  return Ptr(new GameObject(std::move(name)));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // An object without a parent counts as being under an active one.
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Turning off tells this object's components before its descendants; turning on does the same,
// except that children are refreshed before the own OnEnable calls. The new state is stored before
// any callback runs, and enabledCalled_ keeps a component from getting the same callback twice in
// a row.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyed_;
  bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  if (changed) HierarchyChanged();
  if (changed && !now) {
    for (auto& c : components_)
      if (c->enabledCalled_) { c->enabledCalled_ = false; c->OnDisable(); }
  }
  RefreshChildren(now);
  if (changed && now) {
    for (auto& c : components_)
      if (c->enabled_ && !c->enabledCalled_) { c->enabledCalled_ = true; c->OnEnable(); }
  }
}

// The callbacks below may reparent or destroy children, so the list is walked
// by index without a copy: after each child the walk finds its place again
// when the list moved under it. No child still here is skipped; one may be
// refreshed twice, which changes nothing the second time.
void GameObject::RefreshChildren(bool parentActive) {
  for (size_t i = 0; i < children_.size();) {
    Ptr child = children_[i];  // kept alive through its callbacks
    child->RefreshActiveInHierarchy(parentActive);
    if (i < children_.size() && children_[i] == child) {
      ++i;
      continue;
    }
    auto at = std::find(children_.begin(), children_.end(), child);
    // Gone: whatever slid into its slot comes next.
    if (at != children_.end()) i = static_cast<size_t>(at - children_.begin()) + 1;
  }
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  // Nothing to do under the same parent. With no parent old or new, it is a no-op only if there is
  // no scene or the object is already among its roots; otherwise it goes on to be listed there.
  if (newParent == parent_ && (newParent || !scene_ || std::any_of(scene_->roots_.begin(), scene_->roots_.end(), [this](auto& r) { return r.get() == this; })))
    return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // World values depend on the old parent chain, so they are read before the links change.
  Vec3 worldPos = position();
  float worldRot = worldRotationZ();
  Vec2 worldScale = WorldMatrix().AxisScale();
  // The lists below hold owning pointers; this one keeps the object alive between leaving one and
  // entering the other.
  Ptr self = shared_from_this();
  Scene* scene = newParent ? newParent->scene_ : scene_;
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
  } else if (scene_) {
    scene_->RemoveRoot(this);
  }
  parent_ = newParent;
  HierarchyChanged();
  if (newParent) {
    newParent->children_.push_back(self);
  } else if (scene) {
    scene->roots_.push_back(self);
  }
  SetSceneRecursive(scene);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetWorldRotationZ(worldRot);
    // Divides out the new parent's scale: a world scale of 2 under a parent scale of 0.5 becomes a
    // local 4. The local sign is carried over separately, and a nearly flat parent leaves the
    // local scale as it was.
    Vec2 parentScale = parent_ ? parent_->WorldMatrix().AxisScale() : Vec2{1, 1};
    if (parentScale.x > 1e-9f && parentScale.y > 1e-9f)
      scale_ = {worldScale.x / parentScale.x * (scale_.x < 0 ? -1.f : 1.f),
                worldScale.y / parentScale.y * (scale_.y < 0 ? -1.f : 1.f), scale_.z};
  }
  // Comes last, so that callbacks see the final parent, scene and transform.
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

int GameObject::GetSiblingIndex() const {
  const std::vector<Ptr>* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  std::vector<Ptr>* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  int cur = GetSiblingIndex();
  Ptr self = (*list)[cur];
  list->erase(list->begin() + cur);
  // Clamped after the removal, so the index counts the other siblings: of three objects two
  // remain, and any index of 2 or more puts this one at the end.
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, self);
  if (index != cur) HierarchyChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->name_ == part) { next = ch.get(); break; }
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // An empty path never leaves this object and so yields nullptr rather than the object itself.
  return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

// Checks the direct children before descending, so a direct child wins over a deeper match under
// an earlier sibling.
GameObject* GameObject::FindDeep(std::string_view name) const {
  for (auto& ch : children_)
    if (ch->name_ == name) return ch.get();
  for (auto& ch : children_)
    if (auto* f = ch->FindDeep(name)) return f;
  return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// ---------------------------------------------------------------- layout

Vec2 GameObject::ParentSize() const {
  return parent_ ? parent_->size() : Vec2{kDesignWidth, kDesignHeight};
}

// Equal anchors give a fixed size without asking the parent. Stretched ones add to the parent's
// share: anchors 0 to 1 in a parent 800 wide with a sizeDelta of -20 give 780.
Vec2 GameObject::size() const {
  Vec2 span = layout_.anchorMax - layout_.anchorMin;
  if (span.x == 0 && span.y == 0) return layout_.sizeDelta;
  Vec2 ps = ParentSize();
  return {ps.x * span.x + layout_.sizeDelta.x, ps.y * span.y + layout_.sizeDelta.y};
}

void GameObject::SetSize(Vec2 s) {
  Vec2 span = layout_.anchorMax - layout_.anchorMin;
  Vec2 ps = (span.x == 0 && span.y == 0) ? Vec2{} : ParentSize();
  layout_.sizeDelta = {s.x - ps.x * span.x, s.y - ps.y * span.y};
}

// Measured from the parent's pivot, which is its local origin. With both anchors at x 0 in a
// parent 800 wide with pivot 0.5, the reference is 800 * (0 - 0.5) = -400. The own pivot picks the
// point between separated anchors.
Vec2 GameObject::AnchorReference() const {
  if (!parent_) return {};
  Vec2 ps = parent_->size();
  Vec2 ppivot = parent_->layout_.pivot;
  Vec2 a{Lerp(layout_.anchorMin.x, layout_.anchorMax.x, layout_.pivot.x),
         Lerp(layout_.anchorMin.y, layout_.anchorMax.y, layout_.pivot.y)};
  return {ps.x * (a.x - ppivot.x), ps.y * (a.y - ppivot.y)};
}

Vec3 GameObject::localPosition() const {
  Vec2 p = AnchorReference() + anchored_;
  return {p.x, p.y, z_};
}

void GameObject::SetLocalPosition(Vec3 p) {
  anchored_ = p.xy() - AnchorReference();
  // Must compare before z_ is overwritten.
  if (z_ != p.z) HierarchyChanged();  // z orders the drawing among siblings
  z_ = p.z;
}

void GameObject::SetAnchors(Vec2 min, Vec2 max) {
  layout_.anchorMin = min;
  layout_.anchorMax = max;
}

// Offset of the lower-left corner from its anchor: anchored at 10 with sizeDelta 100 and pivot
// 0.5, it is 10 - 50 = -40, and offsetMax is 60.
Vec2 GameObject::offsetMin() const {
  Vec2 s = layout_.sizeDelta;
  return {anchored_.x - s.x * layout_.pivot.x, anchored_.y - s.y * layout_.pivot.y};
}

Vec2 GameObject::offsetMax() const {
  Vec2 s = layout_.sizeDelta;
  return {anchored_.x + s.x * (1 - layout_.pivot.x), anchored_.y + s.y * (1 - layout_.pivot.y)};
}

void GameObject::SetOffsetMin(Vec2 v) {
  // The opposite edge is read first and stays put. With edges at -40 and 60, moving the lower one
  // to -60 makes sizeDelta 120 and the anchored position -60 + 60 = 0.
  Vec2 max = offsetMax();
  layout_.sizeDelta = max - v;
  anchored_ = {v.x + layout_.sizeDelta.x * layout_.pivot.x, v.y + layout_.sizeDelta.y * layout_.pivot.y};
}

void GameObject::SetOffsetMax(Vec2 v) {
  Vec2 min = offsetMin();
  layout_.sizeDelta = v - min;
  anchored_ = {min.x + layout_.sizeDelta.x * layout_.pivot.x, min.y + layout_.sizeDelta.y * layout_.pivot.y};
}

Rect GameObject::localRect() const {
  Vec2 s = size();
  return {-s.x * layout_.pivot.x, -s.y * layout_.pivot.y, s.x, s.y};
}

// ---------------------------------------------------------------- transform

const GameObject::LinearCache& GameObject::Linear() const {
  // The cache is checked against the current angles and scale, so setters need not invalidate it.
  // Its initial values describe the identity and match a new object.
  LinearCache& l = linear_;
  if (l.euler.x == euler_.x && l.euler.y == euler_.y && l.euler.z == euler_.z && l.scale.x == scale_.x &&
      l.scale.y == scale_.y)
    return l;
  // y and x rotations flatten the picture like a page turned about that axis.
  auto fold = [](float degrees) {
    // A y angle of 60 halves the width; 180 gives -1, the mirrored back.
    float c = std::cos(degrees * kDeg2Rad);
    return std::fabs(c) < 1e-5f ? 0.0f : c;  // edge-on is exactly flat
  };
  const Affine m = Affine::Rotate(euler_.z) * Affine::Scale({scale_.x * fold(euler_.y), scale_.y * fold(euler_.x)});
  l = {euler_, scale_.xy(), m.a, m.b, m.c, m.d};
  return l;
}

Affine GameObject::LocalMatrix() const {
  const Vec3 p = localPosition();
  const LinearCache& l = Linear();
  return {l.a, l.b, l.c, l.d, p.x, p.y};  // Translate(p) * Rotate * Scale
}

Affine GameObject::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

float GameObject::worldZ() const { return parent_ ? parent_->worldZ() + z_ : z_; }

// The local position is already in the parent's space, so only the parent's matrix applies, not
// this object's own rotation and scale.
Vec3 GameObject::position() const {
  Vec2 origin = parent_ ? parent_->WorldMatrix().Apply(localPosition().xy()) : localPosition().xy();
  return {origin.x, origin.y, worldZ()};
}

void GameObject::SetPosition(Vec3 world) {
  Vec2 local = world.xy();
  float z = world.z - (parent_ ? parent_->worldZ() : 0.0f);
  if (parent_) {
    Affine inv;
    // A parent flattened to no area has no inverse; the old position, z included, is then kept.
    if (!parent_->WorldMatrix().Invert(inv)) return;
    local = inv.Apply(world.xy());
  }
  SetLocalPosition({local.x, local.y, z});
}

float GameObject::worldRotationZ() const {
  return parent_ ? WrapDegrees(parent_->worldRotationZ() + euler_.z) : euler_.z;
}

void GameObject::SetWorldRotationZ(float degrees) {
  // Under a parent turned by 30, a world angle of 90 is stored as 60.
  euler_.z = WrapDegrees(degrees - (parent_ ? parent_->worldRotationZ() : 0.0f));
}

void GameObject::WorldCorners(Vec2 out[4]) const {
  Rect r = localRect();
  Affine m = WorldMatrix();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.h});
  out[2] = m.Apply({r.x + r.w, r.y + r.h});
  out[3] = m.Apply({r.x + r.w, r.y});
}

bool GameObject::WorldToLocal(Vec2 world, Vec2& local) const {
  Affine inv;
  if (!WorldMatrix().Invert(inv)) return false;
  local = inv.Apply(world);
  return true;
}

bool GameObject::ContainsWorldPoint(Vec2 world) const {
  Vec2 local;
  return WorldToLocal(world, local) && localRect().Contains(local);
}

// ---------------------------------------------------------------- components

void GameObject::AttachComponent(std::shared_ptr<Component> c) {
  c->object_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  HierarchyChanged();
  raw->Awake();
  // Awake may already have switched the component off, or off and on again with OnEnable
  // delivered, so the flags are read afresh here.
  if (activeInHierarchy_ && raw->enabled_ && !raw->enabledCalled_) {
    raw->enabledCalled_ = true;
    raw->OnEnable();
  }
}

std::weak_ptr<Component> GameObject::WeakComponent(const Component* c) const {
  for (auto& p : components_)
    if (p.get() == c) return p;
  return {};
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  Ptr self = object->shared_from_this();
  if (object->scene_) {
    // Queued, so code still running this frame can go on using the object; without a scene there
    // is no queue to wait in.
    object->scene_->QueueDestroy(self);
  } else {
    object->DestroyNow();
  }
}

// Tears down the subtree. The mark is set first, which stops a nested call and forces the activity
// refresh to inactive, so a live subtree gets its OnDisable calls before any OnDestroy. Children
// are destroyed before this object's own components hear OnDestroy, while their parent link still
// stands.
void GameObject::DestroyNow() {
  if (destroyed_) return;
  // Leaving the parent's or the scene's list may drop the last other owner, yet members are still
  // used below.
  Ptr keep = shared_from_this();
  bool wasActive = activeInHierarchy_;
  destroyed_ = true;
  HierarchyChanged();
  if (wasActive) RefreshActiveInHierarchy(false);
  // Copied because each child erases itself from children_ as it goes.
  auto kids = children_;
  for (auto& ch : kids) ch->DestroyNow();
  for (auto& c : components_) c->OnDestroy();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), keep), sib.end());
    parent_ = nullptr;
  } else if (scene_) {
    scene_->RemoveRoot(this);
  }
  children_.clear();
  components_.clear();
  scene_ = nullptr;
}

}  // namespace lp
