// Scene object hierarchy and activation.
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// Builds and edits a tree in which a parent's child list, or the scene's root list, owns each
// object, while the parent and scene pointers only look back. Create, SetActive and SetParent
// change the links or flags first, then refresh the cached active state down the subtree and raise
// the hierarchy version. Component and engine callbacks that report the change come after that, so
// they see the finished tree. The engine hears of an activation or deactivation only when the
// effective state differs, not merely the object's own flag.
GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then components, the transform last so components may still read it.
  children_.clear();
  while (components_.size() > 1) components_.pop_back();
  // Create puts the transform in slot 0, so it is the one entry left here. Popping from the back
  // fixes the order, which a plain clear of the vector would not promise.
  components_.clear();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent, std::unique_ptr<Transform> transform) {
  auto object = std::unique_ptr<GameObject>(new GameObject(name));
  GameObject* raw = object.get();
  if (!transform) transform = std::make_unique<Transform>();
  transform->run_.owner = raw;
  raw->transform_ = transform.get();
  raw->components_.push_back(std::move(transform));
  Engine& engine = Engine::Current();
  if (parent) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    parent->children_.push_back(std::move(object));
  } else {
    // A root goes to the scene under construction when there is one, so objects made while a scene
    // is being built do not land in the active scene.
    Scene* scene = engine.BuildingScene() ? engine.BuildingScene() : &engine.ActiveScene();
    raw->scene_ = scene;
    scene->roots_.push_back(std::move(object));
  }
  // Needs parent_ and scene_ already set, since the effective state is worked out from them; a
  // root in a scene that is not loaded stays inactive and the engine is not told of it below.
  raw->RefreshActiveInHierarchy();
  MarkHierarchyChanged();
  if (raw->activeInHierarchy_) engine.OnObjectActivated(raw);
  if (parent) {
    for (auto& c : parent->components_) c->OnTransformChildrenChanged();
  }
  return raw;
}

// Goes top down, because each child reads its parent's freshly stored result. An object whose own
// flag is on still becomes inactive under an inactive parent, and a root takes the loaded state of
// its scene instead.
void GameObject::RefreshActiveInHierarchy() {
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->isLoaded());
  activeInHierarchy_ = activeSelf_ && parentActive;
  for (auto& child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy_;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  MarkHierarchyChanged();
  // Raised even when the object was already inactive through its parent, so it must stay ahead of
  // the early return below, which skips the engine in that case.
  if (!active) onActiveSelfOff_.Invoke(this);
  if (was == activeInHierarchy_ || !Engine::HasCurrent()) return;
  if (activeInHierarchy_) {
    Engine::Current().OnObjectActivated(this);
  } else {
    Engine::Current().OnObjectDeactivated(this);
  }
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int current = SiblingIndex();
  if (current < 0) return;
  // The index is the final position, counted after removal: in A B C D, moving A to 2 leaves B C D
  // and then gives B C A D. The list holds at least this object, so the upper bound is never
  // negative.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == current) return;
  auto self = std::move(list[current]);
  list.erase(list.begin() + current);
  list.insert(list.begin() + index, std::move(self));
  MarkHierarchyChanged();
  if (parent_) {
    for (auto& c : parent_->components_) c->OnTransformChildrenChanged();
  }
}

// Hands ownership to the caller and leaves parent_ and scene_ as they were; dropping the result
// destroys the object. Returns null when the owning list does not hold it.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  // From the back: the child most often taken out is the last one added (a pool's container hands
  // out its copies from the end), and removing it there moves no other entry.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->get() == this) {
      auto self = std::move(*it);
      // A reverse iterator's base lies one place after its element, so the step forward is needed
      // to erase the right one: for the last of four entries, this yields begin + 3.
      list.erase(std::next(it).base());
      MarkHierarchyChanged();
      return self;
    }
  }
  return nullptr;
}

// An object counts as its own descendant, which lets SetParent refuse both a cycle and an object
// placed under itself.
bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

void GameObject::SetParent(GameObject* newParent, int siblingIndex) {
  // With the same parent, a negative index means nothing to do, while an explicit index goes on
  // and reorders the children.
  if (newParent == parent_ && siblingIndex < 0) return;
  if (newParent && newParent->IsDescendantOf(this)) {
    Log::Error("Cannot move " + name_ + " under its own descendant " + newParent->name_ + ".");
    return;
  }
  bool was = activeInHierarchy_;
  GameObject* oldParent = parent_;
  auto self = Detach();
  if (!self) return;
  parent_ = newParent;
  if (newParent) scene_ = newParent->scene_;
  auto& list = newParent ? newParent->children_ : scene_->roots_;
  // Measured after Detach, so within the same parent the index is again the final position. A
  // negative or too large index appends.
  if (siblingIndex < 0 || siblingIndex > static_cast<int>(list.size())) siblingIndex = static_cast<int>(list.size());
  list.insert(list.begin() + siblingIndex, std::move(self));
  // Children of a moved object belong to the new scene too.
  std::function<void(GameObject*)> setScene = [&](GameObject* o) {
    for (auto& child : o->children_) {
      child->scene_ = scene_;
      setScene(child.get());
    }
  };
  setScene(this);
  RefreshActiveInHierarchy();
  MarkHierarchyChanged();
  for (auto& c : components_) c->OnTransformParentChanged();
  if (oldParent && oldParent != newParent) {
    for (auto& c : oldParent->components_) c->OnTransformChildrenChanged();
  }
  if (newParent) {
    for (auto& c : newParent->components_) c->OnTransformChildrenChanged();
  }
  if (was != activeInHierarchy_ && Engine::HasCurrent()) {
    if (activeInHierarchy_) Engine::Current().OnObjectActivated(this);
    else Engine::Current().OnObjectDeactivated(this);
  }
}

GameObject* GameObject::FindDescendant(const std::string& name, bool includeInactive) {
  // An inactive object ends the search for its whole subtree, as nothing below it can be active.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (name_ == name) return this;
  for (auto& child : children_) {
    if (GameObject* found = child->FindDescendant(name, includeInactive)) return found;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->run_.owner = this;
  components_.push_back(std::move(component));
  MarkHierarchyChanged();
  if (Engine::HasCurrent()) Engine::Current().OnComponentAdded(raw);
}

Component* GameObject::AddComponentCopy(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  Attach(std::move(component));
  return raw;
}

}  // namespace engine
