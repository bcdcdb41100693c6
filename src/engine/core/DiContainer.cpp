// Installing a scene's bindings and the injection pass over it.
#include "engine/core/DiContainer.h"

#include "engine/core/GameObject.h"

namespace engine {

void DiContainer::InjectScene() {
  if (!scene_) return;
  std::vector<Component*> all;
  scene_->FindObjectsOfType(all, true);
  // One component's failed injection must not leave the rest of the scene uninjected.
  for (Component* c : all) Log::Guarded("Injecting into " + c->name(), [&] { c->Inject(*this); });
}

void SceneContext::InstallAndInject(Scene& scene) {
  container_ = DiContainer(scene);
  std::vector<Installer*> installers;
  gameObject()->GetComponents(installers);
  for (Installer* installer : installers) {
    try {
      installer->InstallBindings(container_);
    } catch (const std::exception& e) {
      Log::Exception("Installing the bindings of " + installer->name() + " threw: " + e.what());
    }
  }
  container_.InjectScene();
}

}  // namespace engine
