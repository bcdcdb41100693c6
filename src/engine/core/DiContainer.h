// Dependency injection: scene components bound as single instances by type, handed to the
// components that ask for them before the scene wakes.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

class DiContainer {
 public:
  // Binds T to the one component of type T in the scene, inactive ones included.
  template <class T>
  bool BindFromScene(Scene& scene) {
    std::vector<T*> found;
    scene.FindObjectsOfType(found, true);
    if (found.size() != 1) {
      Log::Error("Cannot bind " + std::string(typeid(T).name()) + ": " + std::to_string(found.size()) +
                 " instances in scene " + scene.name() + ".");
      return false;
    }
    Bind<T>(found.front());
    return true;
  }
  template <class T>
  void Bind(T* instance) {
    bindings_[std::type_index(typeid(T))] = Ref<Component>(instance);
  }
  // Null (with an error line) when nothing is bound for T.
  template <class T>
  T* Resolve() const {
    auto it = bindings_.find(std::type_index(typeid(T)));
    if (it == bindings_.end() || !it->second) {
      Log::Error("Nothing bound for " + std::string(typeid(T).name()) + ".");
      return nullptr;
    }
    return dynamic_cast<T*>(it->second.Get());
  }
  template <class T>
  bool Has() const {
    auto it = bindings_.find(std::type_index(typeid(T)));
    return it != bindings_.end() && it->second;
  }
  // Hands the bindings to every component of the scene.
  void InjectScene(Scene& scene);

 private:
  std::unordered_map<std::type_index, Ref<Component>> bindings_;
};

// The scene's container: its installers run when the scene builder returns, then every component
// of the scene gets Inject, all before any of them wakes.
class SceneContext : public Component {
  ENGINE_COMPONENT(SceneContext)
 public:
  SceneContext() = default;
  SceneContext(const SceneContext&) = default;

  template <class T>
  void Bind() {
    installers_.push_back([](DiContainer& c, Scene& s) { c.BindFromScene<T>(s); });
  }
  void AddInstaller(std::function<void(DiContainer&, Scene&)> installer) { installers_.push_back(std::move(installer)); }
  void InstallAndInject(Scene& scene);
  DiContainer& Container() { return container_; }

 private:
  std::vector<std::function<void(DiContainer&, Scene&)>> installers_;
  DiContainer container_;
};

}  // namespace engine
