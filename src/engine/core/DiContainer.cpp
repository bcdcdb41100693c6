// Injection pass over a scene.
#include "engine/core/DiContainer.h"

namespace engine {

void DiContainer::InjectScene(Scene& scene) {
  std::vector<Component*> all;
  scene.FindObjectsOfType(all, true);
  for (Component* c : all) {
    try {
      c->Inject(*this);
    } catch (const std::exception& e) {
      Log::Exception("Injecting into " + c->name() + " threw: " + e.what());
    } catch (...) {
      // One component's failed injection must not leave the rest of the scene uninjected.
      Log::Exception("Injecting into " + c->name() + " threw an unknown exception");
    }
  }
}

void SceneContext::InstallAndInject(Scene& scene) {
  for (auto& installer : installers_) installer(container_, scene);
  container_.InjectScene(scene);
}

}  // namespace engine
