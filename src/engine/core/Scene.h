// A scene: the root objects it owns. Loaded scenes take part in the lifecycle; the resource
// store's scene holds templates that never wake.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Owns a list of root objects and answers lookups by walking their trees in stored order. It has
// no public way to add or remove a root; GameObject and Engine are friends and can reach roots_
// directly. The pointers it returns are borrowed, and the roots are destroyed with the scene.
class Scene {
 public:
  Scene(std::string name, bool loaded) : name_(std::move(name)), loaded_(loaded) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  size_t RootCount() const { return roots_.size(); }
  GameObject* Root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& root : roots_) {
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  // Appends to out without clearing it, so results of several scenes can be gathered in one list.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& root : roots_) {
      auto found = root->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), found.begin(), found.end());
    }
  }
  GameObject* Find(const std::string& objectName, bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class Engine;
  std::string name_;
  bool loaded_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
