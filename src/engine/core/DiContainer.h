// Dependency injection for a scene: a type, or an interface a lower layer owns, is bound to the
// single component of the scene that implements it, and every component of the scene is handed
// the container before any of them wakes.
//
//   class GameInstaller : public engine::Installer {          // on the scene context's object
//     void InstallBindings(engine::DiContainer& c) override {
//       c.Bind<Vellum::GameController>();                      // the one GameController
//       c.Bind<Vellum::ISpinnerController, NoSpinner>();       // the interface, to the one NoSpinner
//     }
//   };
//   void Inject(engine::DiContainer& c) override { _spinnerController = c.Resolve<ISpinnerController>(); }
//
// Inactive objects count. None, or more than one, is an error line naming the type and the scene,
// and the type stays unbound; resolving an unbound type is an error line and null. Services that
// live outside a scene's objects register in a slot instead (Slot.h).
#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

namespace engine {

class DiContainer {
 public:
  DiContainer() = default;
  explicit DiContainer(Scene& scene) : scene_(&scene) {}

  // Binds I to the one component of type Impl in the container's scene; false (with an error
  // line) when there is none or more than one.
  template <class I, class Impl = I>
  bool Bind() {
    static_assert(std::is_base_of_v<Component, Impl>, "a binding is found among the scene's components");
    static_assert(std::is_base_of_v<I, Impl>, "the bound component must implement the type it is bound to");
    std::vector<Impl*> found;
    if (scene_) scene_->FindObjectsOfType(found, true);
    if (found.size() != 1) {
      std::string what = TypeName<I>();
      if (!std::is_same_v<I, Impl>) what += " to " + TypeName<Impl>();
      Log::Error("Cannot bind " + what + ": " + std::to_string(found.size()) + " instances in scene " +
                 (scene_ ? scene_->name() : std::string("(none)")) + ".");
      return false;
    }
    bindings_[std::type_index(typeid(I))] = Ref<Component>(found.front());
    return true;
  }

  // The component bound to T, or null (with an error line) when nothing is.
  template <class T>
  T* Resolve() const {
    Component* bound = Bound(typeid(T));
    if (!bound) {
      Log::Error("Nothing bound for " + TypeName<T>() + ".");
      return nullptr;
    }
    return dynamic_cast<T*>(bound);
  }
  template <class T>
  bool Has() const {
    return Bound(typeid(T)) != nullptr;
  }

  // Hands the container to every component of its scene.
  void InjectScene();

 private:
  Component* Bound(const std::type_info& type) const {
    auto it = bindings_.find(std::type_index(type));
    return it == bindings_.end() ? nullptr : it->second.Get();
  }

  Scene* scene_ = nullptr;
  std::unordered_map<std::type_index, Ref<Component>> bindings_;
};

// A component on a scene context's object that declares the scene's bindings.
class Installer : public Component {
 public:
  virtual void InstallBindings(DiContainer& container) = 0;

 protected:
  Installer() = default;
  Installer(const Installer&) = default;
};

// The scene's container: when the scene builder returns, the installers on this object run in
// their order, then every component of the scene gets Inject, all before any of them wakes.
class SceneContext : public Component {
  ENGINE_COMPONENT(SceneContext)
 public:
  SceneContext() = default;
  SceneContext(const SceneContext&) = default;

  void InstallAndInject(Scene& scene);
  DiContainer& Container() { return container_; }

 private:
  DiContainer container_;
};

}  // namespace engine
