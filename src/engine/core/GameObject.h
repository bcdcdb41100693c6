// A scene object: name, active flag, parent and ordered children, and its components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
 public:
  // Creates an object under parent, or at the root of the scene being built (else the active scene).
  // Without a transform the object gets the plain Transform.
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr,
                            std::unique_ptr<Transform> transform = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Raised when the object's own active flag is switched off, by whoever does it: a pool learns
  // that a copy it handed out is free again without looking at all its copies.
  Event<GameObject*>& OnActiveSelfOff() { return onActiveSelfOff_; }

  Transform* transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  size_t ChildCount() const { return children_.size(); }
  GameObject* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Moves this object under newParent (null: the root of its scene) at the end of its children.
  void SetParent(GameObject* newParent, int siblingIndex = -1);
  // First descendant (depth first, this object included) with the given name.
  GameObject* FindDescendant(const std::string& name, bool includeInactive = true);
  bool IsDescendantOf(const GameObject* ancestor) const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  Component* AddComponentCopy(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  bool IsDestroyQueued() const { return destroyQueued_; }

  // Grows whenever the trees change shape or state: an object made, destroyed, moved, reordered,
  // activated or deactivated, a component added, removed, enabled or disabled. What is cached
  // about the trees (the groups over an element, a looked-up manager) stays good while it holds.
  static uint64_t HierarchyVersion() { return hierarchyVersion_; }
  static void MarkHierarchyChanged() { ++hierarchyVersion_; }

 private:
  friend class Scene;
  friend class Engine;
  friend class Component;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (auto& child : children_) child->CollectInChildren(out, includeInactive);
  }
  std::unique_ptr<GameObject> Detach();

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  Event<GameObject*> onActiveSelfOff_;
  static inline uint64_t hierarchyVersion_ = 1;
};

}  // namespace engine
