#pragma once
// A scene object: a node with a name, a tag, an active flag, ordered children,
// a transform and a layout rectangle, carrying components.
//
// Ownership: a parent owns its children (shared_ptr); everything else refers to
// objects by raw pointer for the duration of a call, or by weak_ptr when it may
// outlive them (tweens, timed invocations, pools).
//
// Transform: local position is in the parent's local space (design pixels under
// the canvas), y up; z only orders drawing among siblings. Local euler angles in
// degrees: z rotates counter-clockwise, y turns the object like a page (it narrows
// with cos y and shows its mirrored back past 90), x folds it vertically likewise.
//
// Layout rectangle (every object has one): the size follows the parent's size
// between the anchors plus sizeDelta; the pivot sits at anchoredPosition from the
// anchor reference point. Local position and anchored position are two views of
// one value.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"

namespace lp {

class Component;
class Scene;

struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
};

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  using Ptr = std::shared_ptr<GameObject>;
  static Ptr Create(std::string name = "GameObject");
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // --- identity
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Free-form integer layer (the "UI" layer and so on).
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // --- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // --- hierarchy
  GameObject* parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: a scene root when in a scene).
  // With worldPositionStays the world position, z rotation and scale are kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  const std::vector<Ptr>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Direct child by name, or a path of child names "a/b/c".
  GameObject* Find(std::string_view path) const;
  // Depth-first search of the whole subtree (excluding this object).
  GameObject* FindDeep(std::string_view name) const;
  bool IsChildOf(const GameObject* ancestor) const;  // true for itself too
  Scene* scene() const { return scene_; }
  Ptr shared() { return shared_from_this(); }
  std::weak_ptr<GameObject> weak() { return weak_from_this(); }
  // Full path from the top: "Canvas/Mediu/UIMain_Panel(Clone)".
  std::string Path() const;

  // --- transform
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const { return euler_; }
  void SetLocalEulerAngles(Vec3 e) { euler_ = e; }
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 s) { scale_ = s; }
  // World space: the canvas maps design pixels to world units (100 px each).
  Vec3 position() const;
  void SetPosition(Vec3 world);
  float worldRotationZ() const;
  void SetWorldRotationZ(float degrees);
  Affine LocalMatrix() const;   // local space -> parent space
  Affine WorldMatrix() const;   // local space -> world space
  // World z: the sum of z along the parent chain (draw ordering only).
  float worldZ() const;

  // --- layout rectangle
  const RectLayout& layout() const { return layout_; }
  Vec2 anchorMin() const { return layout_.anchorMin; }
  Vec2 anchorMax() const { return layout_.anchorMax; }
  Vec2 pivot() const { return layout_.pivot; }
  Vec2 sizeDelta() const { return layout_.sizeDelta; }
  Vec2 anchoredPosition() const { return anchored_; }
  void SetAnchors(Vec2 min, Vec2 max);  // keeps anchoredPosition and sizeDelta
  void SetPivot(Vec2 pivot) { layout_.pivot = pivot; }
  void SetSizeDelta(Vec2 size) { layout_.sizeDelta = size; }
  void SetAnchoredPosition(Vec2 p) { anchored_ = p; }
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Size of the rectangle in local units.
  Vec2 size() const;
  void SetSize(Vec2 size);  // sets sizeDelta so that size() becomes `size`
  // The rectangle in this object's own local space (pivot at the origin).
  Rect localRect() const;
  // World-space corners: lower-left, upper-left, upper-right, lower-right.
  void WorldCorners(Vec2 out[4]) const;
  // Converts a world point into this object's local space; false when degenerate.
  bool WorldToLocal(Vec2 world, Vec2& local) const;
  bool ContainsWorldPoint(Vec2 world) const;

  // --- components
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // The object's T, added first when it has none.
  template <typename T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
      if (!includeInactive && !ch->activeSelf()) continue;
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf()) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  std::weak_ptr<Component> WeakComponent(const Component* c) const;

  // Destroys the object at the end of the frame (immediately when not in a scene).
  static void Destroy(GameObject* object);
  bool destroyed() const { return destroyed_; }

  // Counts the changes that reshape what is updated, drawn and hit: objects
  // coming, going, moving in the tree or between siblings, turning active or
  // inactive, changing z, and components coming or being switched on or off.
  // Lists made from the tree keep the count they were made at and are made
  // again when it has moved (any object of any scene moves it).
  static unsigned long long HierarchyVersion() { return hierarchyVersion_; }
  static void HierarchyChanged() { ++hierarchyVersion_; }

 private:
  friend class Scene;
  explicit GameObject(std::string name);
  void AttachComponent(std::shared_ptr<Component> c);
  void RefreshActiveInHierarchy(bool parentActive);
  void RefreshChildren(bool parentActive);
  void SetSceneRecursive(Scene* scene);
  void DestroyNow();
  Vec2 AnchorReference() const;  // anchor reference point in the parent's local space
  Vec2 ParentSize() const;
  Vec2 ParentPivotOffset() const;

  static inline unsigned long long hierarchyVersion_ = 0;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<Ptr> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Vec2 anchored_{};
  float z_ = 0;
  Vec3 euler_{};
  Vec3 scale_{1, 1, 1};
  RectLayout layout_;
  // The rotation and scale part of the local matrix, kept with the angles and
  // scale it was made from: matrices are asked for far more often than the
  // angles change, and the sines and cosines dominated the frame.
  struct LinearCache {
    Vec3 euler{};
    Vec2 scale{1, 1};
    float a = 1, b = 0, c = 0, d = 1;
  };
  mutable LinearCache linear_;
  const LinearCache& Linear() const;
};

}  // namespace lp
