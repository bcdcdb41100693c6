// Scene lookups.
#include "engine/core/Scene.h"

namespace engine {

// Looks an object up by name, root by root in stored order; the first match wins.
Scene::~Scene() = default;

GameObject* Scene::Find(const std::string& objectName, bool includeInactive) const {
  for (auto& root : roots_) {
    if (GameObject* found = root->FindDescendant(objectName, includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace engine
